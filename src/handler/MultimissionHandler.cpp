#include "handler/MultimissionHandler.h"

#include "shell/GameConfig.h"
#include "shell/events/GroupBattleEvents.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"

void MultimissionHandler::GC_TEAM_PANNEL(const gc::GC_TEAM_PANNEL& message) {
    FaceManager* faces = FaceManager::getInstance();
    if (faces->currentShowFaceType() == FaceType::FACE_GROUP_BATTLE) return;
    if (!GameConfig::isPhone()) {
        PanelManager::getInstance()->showPanel(PanelType::PANEL_GROUP_BATTLE);
    } else if (faces->currentShowFaceType() != FaceType::FACE_GROUP_BATTLE_PHONE) {
        faces->showFace(FaceType::FACE_GROUP_BATTLE_PHONE, true, true);
    }
    NResponder::dispatch(ApplicationCMD::GROUP_BATTLE_TEAMS, message);
}

void MultimissionHandler::GC_CREATE_TEAM_PANNEL(const gc::GC_CREATE_TEAM_PANNEL& message) {
    NResponder::dispatch(ApplicationCMD::GROUP_BATTLE_CREATE_PANE, message);
}

void MultimissionHandler::GC_NO_MISSION_PANNEL(const gc::GC_NO_MISSION_PANNEL& message) {
    NResponder::dispatch(ApplicationCMD::GROUP_BATTLE_END_PANE, message);
}

void MultimissionHandler::GC_IN_TEAM_PANNEL(const gc::GC_IN_TEAM_PANNEL& message) {
    NResponder::dispatch(ApplicationCMD::GROUP_BATTLE_TEAM_PANE, message);
}
