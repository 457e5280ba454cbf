#include "app/Feature.h"
#include "components/Button.h"
#include "handler/TrainingHandler.h"
#include "view/common/items/CDButton.h"
#include "view/training/SecretaryLearnFace.h"
#include "view/training/WebSecretaryLearn.h"
#include "view/training/zones/LearningZone.h"
#include "view/training/zones/PreLearnZone.h"

namespace {

void addScreens(const ScreenRows& add) {
    add.face<SecretaryLearnFace, void>(FaceType::FACE_SECRETARY_LEARN);
    add.panel<void, WebSecretaryLearn>(PanelType::PANEL_SECRETARY_LEARN);
}

void addAnchors() {
    anchor<SecretaryLearnFace>("SecretaryLearnFace").member("backBtn", &BaseFace::backBtn);
    anchor<WebSecretaryLearn>("WebSecretaryLearn");
    anchor<PreLearnZone>("PreLearnZone").member("learnBtn", &PreLearnZoneBase::learnBtn);
    anchor<WebPreLearnZone>("WebPreLearnZone").member("learnBtn", &PreLearnZoneBase::learnBtn);
    anchor<LearningZone>("LearningZone").member("tufeiBtn", &LearningZoneBase::tufeiBtn);
    anchor<WebLearningZone>("WebLearningZone").member("tufeiBtn", &LearningZoneBase::tufeiBtn);
}

const Feature training{"training",
                       {
                           .screens = &addScreens,
                           .anchors = &addAnchors,
                           .messages = [](const MessageRows& add) { add.family<TrainingGCMessage, TrainingHandler>(); },
                       }};

}  // namespace
