#include "handler/CampwarHandler.h"

#include "handler/ShownScreens.h"
#include "model/ActivityModelLocator.h"
#include "shell/GameConfig.h"
#include "view/contracts/ICampBattle.h"

namespace {

/// Made if need be, and not shown: the messages fill it in the background.
Ref<ICampBattle> screen() {
    if (GameConfig::isPhone())
        return FaceManager::getInstance()->getFaceByType<ICampBattle>(FaceType::FACE_CAMP_BATTLE);
    return PanelManager::getInstance()->getPanelByType<ICampBattle>(PanelType::PANEL_CAMP_BATTLE);
}

}  // namespace

/// The tablet's window does not come over the player's details or over a fight; it is filled all the same.
void CampwarHandler::GC_OPEN_CAMPWAR_PANEL(const gc::GC_OPEN_CAMPWAR_PANEL& message) {
    if (GameConfig::isPhone()) {
        FaceManager::getInstance()->showFace(FaceType::FACE_CAMP_BATTLE, true);
    } else {
        PanelManager* panels = PanelManager::getInstance();
        if (panels->currentShowPanelType() != PanelType::PANEL_FRIEND_CHECK &&
            FaceManager::getInstance()->currentShowFaceType() != FaceType::FACE_BATTLE)
            panels->showPanel(PanelType::PANEL_CAMP_BATTLE);
    }
    if (const auto camp = screen()) camp->setSelfMessage(message);
}

void CampwarHandler::GC_CAMPWAR_AUTO_JOIN(const gc::GC_CAMPWAR_AUTO_JOIN& message) {
    if (const auto camp = screen()) camp->setAutoBattleState(message.autoJoin);
    ActivityModelLocator::getInstance()->isAutoBattle = message.autoJoin;
}

void CampwarHandler::GC_CAMPWAR_ENCOURAGE(const gc::GC_CAMPWAR_ENCOURAGE& message) {
    if (const auto camp = screen()) camp->encourageEffectChange(message.encourageRate, message.diamondEncourageUsed);
}

void CampwarHandler::GC_CAMPWAR_USER_LIST(const gc::GC_CAMPWAR_USER_LIST& message) {
    if (GameConfig::isPhone()) return;
    if (const auto camp = screen()) camp->showMembers(message);
}

void CampwarHandler::GC_CAMPWAR_CONWIN_USER_LIST(const gc::GC_CAMPWAR_CONWIN_USER_LIST& message) {
    if (const auto camp = screen()) camp->refreshRankMsg(message.leaders);
}

void CampwarHandler::GC_CAMPWAR_FIGHT_RESULT(const gc::GC_CAMPWAR_FIGHT_RESULT& message) {
    if (const auto camp = screen()) camp->showCampBattleRecords(message);
}

/// Only while the camp war is on view.
void CampwarHandler::GC_CLOSE_CAMWAR_PANAL(const gc::GC_CLOSE_CAMWAR_PANAL&) {
    if (GameConfig::isPhone()) {
        const auto face = FaceManager::getInstance()->getFaceByType<BaseFace>(FaceType::FACE_CAMP_BATTLE);
        if (const auto camp = shownFace<ICampBattle>(FaceType::FACE_CAMP_BATTLE); camp && face && face->isShow())
            camp->closeWithServer();
        return;
    }
    const auto panel = shownPanel<BasePanel>(PanelType::PANEL_CAMP_BATTLE);
    if (const auto camp = shownPanel<ICampBattle>(PanelType::PANEL_CAMP_BATTLE); camp && panel && panel->inShow())
        camp->closeWithServer();
}
