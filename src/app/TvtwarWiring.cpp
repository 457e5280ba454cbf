#include "app/Feature.h"
#include "shell/NResponder.h"
#include "shell/events/ActivityEvents.h"

// The three-a-side war's face shows moving figures; its screens come with their feature.

namespace {

constexpr FaceScene scenes[] = {{FaceType::FACE_3V3_IN, UnitManager::Scene::Figures}};

/// The end of the three-a-side battles leads from the war's face back to the company map.
void followTheBattles() {
    NResponder::add(ApplicationCMD::ACTIVITY_CHANGED, forever, [](int activityId, int state) {
        FaceManager* faces = FaceManager::getInstance();
        if (activityId != ActivityId::TEAM_WAR || state != ActivityState::ENDED) return;
        if (faces->currentShowFaceType() == FaceType::FACE_3V3_OUT)
            faces->showFace(FaceType::FACE_SubCompanyMap, false, true);
    });
}

const Feature tvtwar{"tvtwar", {.faceScenes = scenes, .prepare = &followTheBattles}};

}  // namespace
