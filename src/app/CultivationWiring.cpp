#include "app/Feature.h"
#include "components/Button.h"
#include "handler/TrainingHandler.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "view/common/items/CDButton.h"
#include "view/contracts/StaffScreens.h"
#include "view/cultivation/SecretaryLearnFace.h"
#include "view/cultivation/WebSecretaryLearn.h"
#include "view/cultivation/zones/LearningZone.h"
#include "view/cultivation/zones/PreLearnZone.h"

namespace {

void addScreens(const ScreenRows& add) {
    add.pair<SecretaryLearnFace, WebSecretaryLearn>(FaceType::FACE_SECRETARY_LEARN, PanelType::PANEL_SECRETARY_LEARN);
}

void addAnchors() {
    anchor<SecretaryLearnFace>("SecretaryLearnFace").member("backBtn", &BaseFace::backBtn);
    anchor<WebSecretaryLearn>("WebSecretaryLearn");
    anchor<PreLearnZone>("PreLearnZone").member("learnBtn", &PreLearnZoneBase::learnBtn);
    anchor<WebPreLearnZone>("WebPreLearnZone").member("learnBtn", &PreLearnZoneBase::learnBtn);
    anchor<LearningZone>("LearningZone").member("tufeiBtn", &LearningZoneBase::tufeiBtn);
    anchor<WebLearningZone>("WebLearningZone").member("tufeiBtn", &LearningZoneBase::tufeiBtn);
}

void openLearning(const LinkManager::Arguments& = {}) {
    const bool phone = GameConfig::isPhone();
    if (phone) LinkManager::slideTo(FaceType::FACE_SECRETARY_LEARN);
    const auto screen = phone
                            ? FaceManager::getInstance()->getFaceByType<ISecretaryLearn>(FaceType::FACE_SECRETARY_LEARN)
                            : LinkManager::open<ISecretaryLearn>(PanelType::PANEL_SECRETARY_LEARN);
    if (screen) screen->updateData();
}

constexpr LinkManager::Row links[] = {
    {14,
     [](const LinkManager::Arguments&) {
         openLearning();
         LinkManager::checkGuide(MainFuncButtonType::SECRETARY_LEARN);
     }},
    {40, &openLearning},
    {52, &openLearning},
};

const Feature cultivation{
    "cultivation",
    {
        .screens = &addScreens,
        .anchors = &addAnchors,
        .messages = [](const MessageRows& add) { add.family<TrainingGCMessage, TrainingHandler>(); },
        .links = links,
    }};

}  // namespace
