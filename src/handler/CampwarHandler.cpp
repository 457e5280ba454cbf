#include "handler/CampwarHandler.h"

#include "model/ActivityModelLocator.h"
#include "model/CampWarModel.h"
#include "shell/GameConfig.h"
#include "shell/NResponder.h"
#include "shell/events/CampEvents.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"

/// The standing, and the war's screen with it. The tablet's window does not come over the player's details or over a
/// fight; it takes the standing all the same, when it shows.
void CampwarHandler::GC_OPEN_CAMPWAR_PANEL(const gc::GC_OPEN_CAMPWAR_PANEL& message) {
    CampWarModel::getInstance()->setStanding(message);
    if (GameConfig::isPhone()) {
        FaceManager::getInstance()->showFace(FaceType::FACE_CAMP_BATTLE, true);
        return;
    }
    PanelManager* panels = PanelManager::getInstance();
    if (panels->currentShowPanelType() != PanelType::PANEL_FRIEND_CHECK &&
        FaceManager::getInstance()->currentShowFaceType() != FaceType::FACE_BATTLE)
        panels->showPanel(PanelType::PANEL_CAMP_BATTLE);
}

void CampwarHandler::GC_CAMPWAR_AUTO_JOIN(const gc::GC_CAMPWAR_AUTO_JOIN& message) {
    NResponder::dispatch(ApplicationCMD::CAMP_WAR_AUTO_JOIN, message.autoJoin);
    ActivityModelLocator::getInstance()->isAutoBattle = message.autoJoin;
}

void CampwarHandler::GC_CAMPWAR_ENCOURAGE(const gc::GC_CAMPWAR_ENCOURAGE& message) {
    NResponder::dispatch(ApplicationCMD::CAMP_WAR_INSPIRE, message);
}

/// Only the tablet's window shows the members.
void CampwarHandler::GC_CAMPWAR_USER_LIST(const gc::GC_CAMPWAR_USER_LIST& message) {
    if (!GameConfig::isPhone()) CampWarModel::getInstance()->setMembers(message);
}

void CampwarHandler::GC_CAMPWAR_CONWIN_USER_LIST(const gc::GC_CAMPWAR_CONWIN_USER_LIST& message) {
    CampWarModel::getInstance()->setLeaders(message);
}

void CampwarHandler::GC_CAMPWAR_FIGHT_RESULT(const gc::GC_CAMPWAR_FIGHT_RESULT& message) {
    CampWarModel::getInstance()->addRecord(message);
}

void CampwarHandler::GC_CLOSE_CAMWAR_PANAL(const gc::GC_CLOSE_CAMWAR_PANAL&) {
    NResponder::dispatch(ApplicationCMD::CAMP_WAR_CLOSED);
}
