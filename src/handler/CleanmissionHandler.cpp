#include "handler/CleanmissionHandler.h"

#include "model/CleanMissionModel.h"
#include "model/ModelWriter.h"
#include "shell/NResponder.h"
#include "shell/events/ContinuousBattleEvents.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/contracts/IContinuousBattlePanel.h"

namespace {

constexpr PanelType key = PanelType::PANEL_CONTINUOUS_BATTLE;

}  // namespace

/// The set-up of a run: the window comes up, again if it was closed.
void CleanmissionHandler::GC_OPEN_CLEAN_MISSION_DLG(const gc::GC_OPEN_CLEAN_MISSION_DLG& message) {
    CleanMissionModel::edit(ModelWriter())->progressShown = false;
    if (const auto window = Doors::shown<IContinuousBattlePanel>(key)) window->openCleanMissionDLG(message);
}

/// Each progress shows the window again if it was closed. The first of a run, whether it was started from a map or was
/// under way at login, comes over the home face.
void CleanmissionHandler::GC_DOING_CLEAN_MISSION_DLG(const gc::GC_DOING_CLEAN_MISSION_DLG& message) {
    if (!std::exchange(CleanMissionModel::edit(ModelWriter())->progressShown, true)) Doors::home();
    if (const auto window = Doors::shown<IContinuousBattlePanel>(key)) window->showDoingCleanMissionMsg(message);
}

void CleanmissionHandler::GC_STOP_CLEAN_MISSION(const gc::GC_STOP_CLEAN_MISSION&) {
    NResponder::dispatch(ApplicationCMD::CLEAN_MISSION_ENDED);
}

void CleanmissionHandler::GC_BENIFIT(const gc::GC_BENIFIT& message) {
    CleanMissionModel::edit(ModelWriter())->setBlessing(message);
}
