#include "handler/CampwarHandler.h"

#include "model/ActivityModelLocator.h"
#include "model/CampWarModel.h"
#include "model/ModelWriter.h"
#include "shell/NResponder.h"
#include "shell/events/CampEvents.h"
#include "view/common/frame/Screens.h"
#include "view/common/links/Doors.h"

/// The standing, and the war's screen with it (the tablet's window holds back at times: it takes the standing all the
/// same, when it shows).
void CampwarHandler::GC_OPEN_CAMPWAR_PANEL(const gc::GC_OPEN_CAMPWAR_PANEL& message) {
    CampWarModel::edit(ModelWriter())->setStanding(message);
    Doors::open(PanelType::PANEL_CAMP_BATTLE, Opening::answered());
}

void CampwarHandler::GC_CAMPWAR_AUTO_JOIN(const gc::GC_CAMPWAR_AUTO_JOIN& message) {
    NResponder::dispatch(ApplicationCMD::CAMP_WAR_AUTO_JOIN, message.autoJoin);
    ActivityModelLocator::edit(ModelWriter())->chooseAutoBattle(message.autoJoin == 1);
}

void CampwarHandler::GC_CAMPWAR_ENCOURAGE(const gc::GC_CAMPWAR_ENCOURAGE& message) {
    NResponder::dispatch(ApplicationCMD::CAMP_WAR_INSPIRE, message);
}

/// Only the tablet's window shows the members.
void CampwarHandler::GC_CAMPWAR_USER_LIST(const gc::GC_CAMPWAR_USER_LIST& message) {
    CampWarModel::edit(ModelWriter())->setMembers(message);
}

void CampwarHandler::GC_CAMPWAR_CONWIN_USER_LIST(const gc::GC_CAMPWAR_CONWIN_USER_LIST& message) {
    CampWarModel::edit(ModelWriter())->setLeaders(message);
}

void CampwarHandler::GC_CAMPWAR_FIGHT_RESULT(const gc::GC_CAMPWAR_FIGHT_RESULT& message) {
    CampWarModel::edit(ModelWriter())->addRecord(message);
}

void CampwarHandler::GC_CLOSE_CAMWAR_PANAL(const gc::GC_CLOSE_CAMWAR_PANAL&) {
    NResponder::dispatch(ApplicationCMD::CAMP_WAR_CLOSED);
}
