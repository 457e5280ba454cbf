#include "handler/ActivityHandler.h"

#include "model/ActivityModelLocator.h"
#include "model/CampWarModel.h"
#include "shell/GameConfig.h"
#include "shell/NResponder.h"
#include "shell/events/BossEvents.h"
#include "shell/events/HudEvents.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/events/Activity1111Panel.h"

namespace {

constexpr int ended = 3;

PanelManager* panels() { return PanelManager::getInstance(); }

void backToMap() { FaceManager::getInstance()->showFace(FaceType::FACE_SubCompanyMap, false, true); }

/// What the end or the change of one event does to its own screens.
void applyToScreens(const ActivityInfoData& activity) {
    const bool over = activity.state == ended;
    switch (activity.activityId) {
        case 3:
        case 4:
        case 5:  // the boss battles, whose window follows
            return NResponder::dispatch(ApplicationCMD::BOSS_EVENT_CHANGED, activity.activityId, activity.state);
        case 6:  // the camp war
            if (!over) return;
            if (GameConfig::isPhone()) {
                backToMap();
            } else {
                panels()->closePanelByType(PanelType::PANEL_CAMP_BATTLE);
            }
            CampWarModel::getInstance()->clearAllInfo();
            return;
        case 7:  // the gem ore
            if (over) panels()->closePanelByType(PanelType::PANEL_RECEIVE_GEM_YUANSHI);
            return;
        case 9:
        case 10:  // the server-wide donation
            if (over) panels()->closePanelByType(PanelType::PANEL_COMMON_ACTIVE);
            return;
        case 11:  // the 3v3 battles
            if (over && FaceManager::getInstance()->currentShowFaceType() == FaceType::FACE_3V3_OUT) backToMap();
            return;
        default: return;
    }
}

}  // namespace

/// The HUD's events button glows while an event is open; the event list, when it is the current window, redraws.
void ActivityHandler::GC_ACTIVITY_LIST(const gc::GC_ACTIVITY_LIST& message) {
    ActivityModelLocator::getInstance()->setActivityArray(message.activities);
    NResponder::dispatch(ApplicationCMD::MAIN_SCENE_BUTTON_EFFECT);
}

void ActivityHandler::GC_ACTIVITY_UPDATE(const gc::GC_ACTIVITY_UPDATE& message) {
    if (!message.activity) return;
    ActivityModelLocator::getInstance()->updateOneActivity(message.activity);
    applyToScreens(*message.activity);
    NResponder::dispatch(ApplicationCMD::MAIN_SCENE_BUTTON_EFFECT);
}

void ActivityHandler::GC_DISCOUNTRATE_LIST(const gc::GC_DISCOUNTRATE_LIST& message) {
    if (const auto offers = panels()->showPanel<Activity1111PanelBase>(PanelType::PANEL_1111_ACTIVITY))
        offers->setData(message.title, message.entries);
}
