/*
 * Takes the CEO contest's messages to its screens. Most answers ask `Doors::shown` for their
 * window and fill it at once; when none is returned, the answer is dropped. The contest's state,
 * the two reward flags and the button's effect go into `CEOBattleModel` before a screen or the bus
 * hears of them, because what follows mostly carries no data and relies on the model. A successful
 * bet sends a new request instead of changing anything locally.
 */
#include "handler/CeowarHandler.h"

#include "model/CEOBattleModel.h"
#include "model/ModelWriter.h"
#include "net/MessageType.h"
#include "net/message/c2s/CeowarCGMessage.h"
#include "shell/NResponder.h"
#include "shell/events/ContestEvents.h"
#include "shell/events/HudEvents.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/frame/Screens.h"
#include "view/common/links/Doors.h"
#include "view/common/tips/AskedTips.h"
#include "view/contest/ContestTexts.h"
#include "view/contest/ICEOBattleAssetsRankPanel.h"
#include "view/contest/ICEOBattleDoBetPanel.h"
#include "view/contest/ICEOBattleFace.h"
#include "view/contest/ICEOBattleHaiXuanMyRecordPanel.h"
#include "view/contest/ICEOBattleMyBetPanel.h"
#include "view/contest/ICEOBattleRecordPanel.h"
#include "view/contest/ICEOBattleReportPanel.h"
#include "view/contest/ICEOBattleRigistrationPanel.h"
#include "view/contest/ICEOBattleRulesPanel.h"
#include "view/contracts/ContestScreens.h"

namespace {

// Width of the player's tooltip, handed to `AskedTips` with the other measures.
constexpr int playerTipsWidth = 210;

}  // namespace

void CeowarHandler::GC_CEOWAR_RULE_PANEL(const gc::GC_CEOWAR_RULE_PANEL& message) {
    // The door here is `ContestDoor`, not a `PanelType` as for the other windows, and it is told
    // that it opens on an answer from the server.
    if (const auto window = Doors::shown<ContestDoor, ICEOBattleRigistrationPanel>(ContestDoor::Way::Answered))
        window->setData(message);
}

void CeowarHandler::GC_CEOWAR_MY_REPORT_STAGE1(const gc::GC_CEOWAR_MY_REPORT_STAGE1& message) {
    // The first stage has its own record window and panel type, apart from the second stage's
    // below; the two messages are not interchangeable.
    if (const auto window = Doors::shown<ICEOBattleHaiXuanMyRecordPanel>(PanelType::PANEL_CEO_BATTLE_HAI_XUAN_RECORD))
        window->setData(message);
}

void CeowarHandler::GC_CEOWAR_MY_REPORT_STAGE2(const gc::GC_CEOWAR_MY_REPORT_STAGE2& message) {
    if (const auto window = Doors::shown<ICEOBattleRecordPanel>(PanelType::PANEL_CEO_BATTLE_MY_RECORD))
        window->setData(message);
}

/// The model takes the state; the main screen comes in from the left, or stays, and draws it.
void CeowarHandler::GC_OPEN_CEOWAR_PANEL(const gc::GC_OPEN_CEOWAR_PANEL& message) {
    // Must come before `setFaceData`, which gets no argument and so depends on the model. The
    // state is also kept when no face is returned.
    CEOBattleModel::edit(ModelWriter()).setBattleData(message);
    if (const auto face =
            Doors::shown<ICEOBattleFace>(FaceType::FACE_CEO_BATTLE, Opening::answered(Opening::Move::JumpBack)))
        face->setFaceData();
}

void CeowarHandler::GC_CEOWAR_USER_TIPS(const gc::GC_CEOWAR_USER_TIPS& message) {
    // Answers a tooltip rather than a window. The text is given under this message's type, so that
    // type has to match the one the tooltip was asked with.
    AskedTips::answer(MessageType::GC_CEOWAR_USER_TIPS,
                      ContestTexts::playerTip(message.level, message.price, message.secretaries),
                      {.width = playerTipsWidth, .margin = 10, .extraHeight = 10, .leading = 0});
}

void CeowarHandler::GC_CEOWAR_GET_REPORT_LIST(const gc::GC_CEOWAR_GET_REPORT_LIST& message) {
    if (const auto window = Doors::shown<ICEOBattleReportPanel>(PanelType::PANEL_CEO_BATTLE_REPORT))
        window->setData(message);
}

void CeowarHandler::GC_CEOWAR_GET_BET_PANEL(const gc::GC_CEOWAR_GET_BET_PANEL& message) {
    if (const auto window = Doors::shown<ICEOBattleDoBetPanel>(PanelType::PANEL_CEO_BATTLE_DO_BET))
        window->setData(message);
}

/// A bet placed draws the list shown again, with the bet.
void CeowarHandler::GC_CEOWAR_BET(const gc::GC_CEOWAR_BET& message) {
    // Any result but 1 ends here without a request. The war type comes from the panel data the
    // model holds, not from the message, so the list asked for is that of the contest last stored
    // there.
    if (message.result == 1) CeowarCGMessage::CG_OPEN_CEOWAR_PANEL(CEOBattleModel::mainPanelData.warType);
}

void CeowarHandler::GC_CEOWAR_MY_BET(const gc::GC_CEOWAR_MY_BET& message) {
    if (const auto window = Doors::shown<ICEOBattleMyBetPanel>(PanelType::PANEL_CEO_BATTLE_MY_BET))
        window->setData(message);
}

void CeowarHandler::GC_CEOWAR_PRICE_RANK(const gc::GC_CEOWAR_PRICE_RANK& message) {
    // The window takes only the ranking, not the message around it.
    if (const auto window = Doors::shown<ICEOBattleAssetsRankPanel>(PanelType::PANEL_CEO_BATTLE_ASSETS_RANK))
        window->setData(message.ranking);
}

void CeowarHandler::GC_CEOWAR_RULE_DETAIL(const gc::GC_CEOWAR_RULE_DETAIL& message) {
    if (const auto window = Doors::shown<ICEOBattleRulesPanel>(PanelType::PANEL_CEO_BATTLE_RULE))
        window->setData(message.rules);
}

void CeowarHandler::GC_IS_CEOWAR_RANK_REWARD(const gc::GC_IS_CEOWAR_RANK_REWARD& message) {
    // Stored first: the signal has no argument, so listeners look the flag up.
    CEOBattleModel::edit(ModelWriter()).canGetBattleReward = message.hasReward;
    NResponder::dispatch(ApplicationCMD::CEO_BATTLE_PRESENT_BUTTON);
}

void CeowarHandler::GC_CEOWAR_BTN_SHOW_EFFECT(const gc::GC_CEOWAR_BTN_SHOW_EFFECT& message) {
    // The model keeps the raw value, but the signal carries a bool that is true for exactly 1: a
    // value of 0 or 2 is stored as it is and sent as false.
    CEOBattleModel::edit(ModelWriter()).showCeoBattleBtnEffect = message.showEffect;
    NResponder::dispatch(ApplicationCMD::MAINSCENE_EFFECT_SHOW, MainSceneEffect::CeoBattle, message.showEffect == 1);
}

void CeowarHandler::GC_IS_CEOWAR_WORLD_RANK_REWARD(const gc::GC_IS_CEOWAR_WORLD_RANK_REWARD& message) {
    // A flag and a signal separate from those of `GC_IS_CEOWAR_RANK_REWARD`, so one reward can be
    // open while the other is not.
    CEOBattleModel::edit(ModelWriter()).canGetKuaFuBattleReward = message.hasReward;
    NResponder::dispatch(ApplicationCMD::CEO_BATTLE_KUA_FU_PRESENT_BUTTON);
}

/// Only the main screen that shows takes it.
void CeowarHandler::GC_CEOWAR_SERVER_LIST_STR(const gc::GC_CEOWAR_SERVER_LIST_STR& message) {
    // Goes out whole and is not stored in the model, so a screen opened later cannot find it
    // there.
    NResponder::dispatch(ApplicationCMD::CEO_BATTLE_SERVER_LIST, message);
}
