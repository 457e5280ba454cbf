#include "handler/CleanmissionHandler.h"

#include "model/CleanMissionModel.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/contracts/IContinuousBattlePanel.h"

namespace {

constexpr PanelType key = PanelType::PANEL_CONTINUOUS_BATTLE;

Ref<IContinuousBattlePanel> shown() { return PanelManager::getInstance()->showPanel<IContinuousBattlePanel>(key); }
Ref<IContinuousBattlePanel> made() { return PanelManager::getInstance()->getPanelByType<IContinuousBattlePanel>(key); }

}  // namespace

void CleanmissionHandler::GC_OPEN_CLEAN_MISSION_DLG(const gc::GC_OPEN_CLEAN_MISSION_DLG& message) {
    CleanMissionModel::getInstance()->progressShown = false;
    if (const auto window = shown()) window->openCleanMissionDLG(message);
}

/// The first progress of a run, whether it was started from a map or was under way at login, comes over the home face.
void CleanmissionHandler::GC_DOING_CLEAN_MISSION_DLG(const gc::GC_DOING_CLEAN_MISSION_DLG& message) {
    if (!std::exchange(CleanMissionModel::getInstance()->progressShown, true))
        FaceManager::getInstance()->showFace(FaceType::FACE_SubCompanyMap, false, true);
    if (const auto window = shown()) window->showDoingCleanMissionMsg(message);
}

void CleanmissionHandler::GC_STOP_CLEAN_MISSION(const gc::GC_STOP_CLEAN_MISSION&) {
    if (const auto window = made()) window->clearTimeEvent();
}

void CleanmissionHandler::GC_BENIFIT(const gc::GC_BENIFIT& message) {
    if (const auto window = made()) window->setZhuFuInfo(message);
}
