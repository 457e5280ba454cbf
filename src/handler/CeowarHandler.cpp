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
#include "view/contest/CEOBattleAssetsRankPanel.h"
#include "view/contest/CEOBattleDoBetPanel.h"
#include "view/contest/CEOBattleFace.h"
#include "view/contest/CEOBattleHaiXuanMyRecordPanel.h"
#include "view/contest/CEOBattleMyBetPanel.h"
#include "view/contest/CEOBattleRecordPanel.h"
#include "view/contest/CEOBattleReportPanel.h"
#include "view/contest/CEOBattleRigistrationPanel.h"
#include "view/contest/CEOBattleRulesPanel.h"
#include "view/contest/ContestTexts.h"
#include "view/contracts/ContestScreens.h"

namespace {

constexpr int playerTipsWidth = 210;

}  // namespace

void CeowarHandler::GC_CEOWAR_RULE_PANEL(const gc::GC_CEOWAR_RULE_PANEL& message) {
    if (const auto window = Doors::shown<ContestDoor, CEOBattleRigistrationPanelBase>(ContestDoor::Way::Answered))
        window->setData(message);
}

void CeowarHandler::GC_CEOWAR_MY_REPORT_STAGE1(const gc::GC_CEOWAR_MY_REPORT_STAGE1& message) {
    if (const auto window =
            Doors::shown<CEOBattleHaiXuanMyRecordPanelBase>(PanelType::PANEL_CEO_BATTLE_HAI_XUAN_RECORD))
        window->setData(message);
}

void CeowarHandler::GC_CEOWAR_MY_REPORT_STAGE2(const gc::GC_CEOWAR_MY_REPORT_STAGE2& message) {
    if (const auto window = Doors::shown<CEOBattleRecordPanelBase>(PanelType::PANEL_CEO_BATTLE_MY_RECORD))
        window->setData(message);
}

/// The model takes the state; the main screen comes in from the left, or stays, and draws it.
void CeowarHandler::GC_OPEN_CEOWAR_PANEL(const gc::GC_OPEN_CEOWAR_PANEL& message) {
    CEOBattleModel::edit(ModelWriter()).setBattleData(message);
    if (const auto face =
            Doors::shown<CEOBattleFaceBase>(FaceType::FACE_CEO_BATTLE, Opening::answered(Opening::Move::JumpBack)))
        face->setFaceData();
}

void CeowarHandler::GC_CEOWAR_USER_TIPS(const gc::GC_CEOWAR_USER_TIPS& message) {
    AskedTips::answer(MessageType::GC_CEOWAR_USER_TIPS,
                      ContestTexts::playerTip(message.level, message.price, message.secretaries),
                      {.width = playerTipsWidth, .margin = 10, .extraHeight = 10, .leading = 0});
}

void CeowarHandler::GC_CEOWAR_GET_REPORT_LIST(const gc::GC_CEOWAR_GET_REPORT_LIST& message) {
    if (const auto window = Doors::shown<CEOBattleReportPanelBase>(PanelType::PANEL_CEO_BATTLE_REPORT))
        window->setData(message);
}

void CeowarHandler::GC_CEOWAR_GET_BET_PANEL(const gc::GC_CEOWAR_GET_BET_PANEL& message) {
    if (const auto window = Doors::shown<CEOBattleDoBetPanelBase>(PanelType::PANEL_CEO_BATTLE_DO_BET))
        window->setData(message);
}

/// A bet placed draws the list shown again, with the bet.
void CeowarHandler::GC_CEOWAR_BET(const gc::GC_CEOWAR_BET& message) {
    if (message.result == 1) CeowarCGMessage::CG_OPEN_CEOWAR_PANEL(CEOBattleModel::mainPanelData.warType);
}

void CeowarHandler::GC_CEOWAR_MY_BET(const gc::GC_CEOWAR_MY_BET& message) {
    if (const auto window = Doors::shown<CEOBattleMyBetPanelBase>(PanelType::PANEL_CEO_BATTLE_MY_BET))
        window->setData(message);
}

void CeowarHandler::GC_CEOWAR_PRICE_RANK(const gc::GC_CEOWAR_PRICE_RANK& message) {
    if (const auto window = Doors::shown<CEOBattleAssetsRankPanelBase>(PanelType::PANEL_CEO_BATTLE_ASSETS_RANK))
        window->setData(message.ranking);
}

void CeowarHandler::GC_CEOWAR_RULE_DETAIL(const gc::GC_CEOWAR_RULE_DETAIL& message) {
    if (const auto window = Doors::shown<CEOBattleRulesPanelBase>(PanelType::PANEL_CEO_BATTLE_RULE))
        window->setData(message.rules);
}

void CeowarHandler::GC_IS_CEOWAR_RANK_REWARD(const gc::GC_IS_CEOWAR_RANK_REWARD& message) {
    CEOBattleModel::edit(ModelWriter()).canGetBattleReward = message.hasReward;
    NResponder::dispatch(ApplicationCMD::CEO_BATTLE_PRESENT_BUTTON);
}

void CeowarHandler::GC_CEOWAR_BTN_SHOW_EFFECT(const gc::GC_CEOWAR_BTN_SHOW_EFFECT& message) {
    CEOBattleModel::edit(ModelWriter()).showCeoBattleBtnEffect = message.showEffect;
    NResponder::dispatch(ApplicationCMD::MAINSCENE_EFFECT_SHOW, MainSceneEffect::CeoBattle, message.showEffect == 1);
}

void CeowarHandler::GC_IS_CEOWAR_WORLD_RANK_REWARD(const gc::GC_IS_CEOWAR_WORLD_RANK_REWARD& message) {
    CEOBattleModel::edit(ModelWriter()).canGetKuaFuBattleReward = message.hasReward;
    NResponder::dispatch(ApplicationCMD::CEO_BATTLE_KUA_FU_PRESENT_BUTTON);
}

/// Only the main screen that shows takes it.
void CeowarHandler::GC_CEOWAR_SERVER_LIST_STR(const gc::GC_CEOWAR_SERVER_LIST_STR& message) {
    NResponder::dispatch(ApplicationCMD::CEO_BATTLE_SERVER_LIST, message);
}
