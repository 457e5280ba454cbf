/*
 * Wires the learning screen, which a lower-bar button and three text links open through one door.
 * That door also makes the screen request its data, so callers need only name the panel. Anchors
 * give names to the screen and to controls in its zones, and TrainingHandler takes the messages.
 */
#include "app/Feature.h"
#include "components/Button.h"
#include "handler/TrainingHandler.h"
#include "shell/constants/MainFuncButtonType.h"
#include "view/common/items/CDButton.h"
#include "view/contracts/StaffScreens.h"
#include "view/cultivation/SecretaryLearnFace.h"
#include "view/cultivation/WebSecretaryLearn.h"
#include "view/cultivation/zones/LearningZone.h"
#include "view/cultivation/zones/PreLearnZone.h"

namespace {

void addScreens(const ScreenRows& add) {
    // The phone's face and the tablet's panel share the door below, which names only the
    // PanelType.
    add.pair<SecretaryLearnFace, WebSecretaryLearn>(FaceType::FACE_SECRETARY_LEARN, PanelType::PANEL_SECRETARY_LEARN);
}

void addAnchors() {
    // The back button belongs to BaseFace, so a small function reaches it there and hands out a
    // plain pointer; the face keeps its button.
    anchor<SecretaryLearnFace>("SecretaryLearnFace").member("backBtn", [](BaseFace& face) {
        return face.backBtn.get();
    });
    anchor<WebSecretaryLearn>("WebSecretaryLearn");
    // The phone's and tablet's zones reach the button through their common base, so renaming it
    // there affects both anchors.
    anchor<PreLearnZone>("PreLearnZone").member("learnBtn", &PreLearnZoneBase::learnBtn);
    anchor<WebPreLearnZone>("WebPreLearnZone").member("learnBtn", &PreLearnZoneBase::learnBtn);
    anchor<LearningZone>("LearningZone").member("tufeiBtn", &LearningZoneBase::tufeiBtn);
    anchor<WebLearningZone>("WebLearningZone").member("tufeiBtn", &LearningZoneBase::tufeiBtn);
}

/// The screen asks for the learning places as it opens.
void openLearning(const Doorway& way, const Opening&) {
    // The update follows a successful opening; if no screen comes back, nothing is requested.
    if (const auto screen = way.open<ISecretaryLearn>(PanelType::PANEL_SECRETARY_LEARN)) screen->updateData();
}

constexpr LinkManager::Row links[] = {
    {.code = 14,
     .follow =
         [](const LinkManager::Arguments&) {
             // Link 14 adds the guide of the SECRETARY_LEARN button, while 40 and 52 follow to the
             // same panel without naming one.
             Doors::open(PanelType::PANEL_SECRETARY_LEARN, {.guide = MainFuncButtonType::SECRETARY_LEARN});
         }},
    {.code = 40, .follow = &Doors::follow<PanelType::PANEL_SECRETARY_LEARN>},
    {.code = 52, .follow = &Doors::follow<PanelType::PANEL_SECRETARY_LEARN>},
};

// Opening this panel by its type runs openLearning, which is what brings updateData into the
// button's and the links' paths.
constexpr Door doors[] = {
    {.key = PanelType::PANEL_SECRETARY_LEARN, .open = &openLearning},
};

constexpr FunctionRow functions[] = {
    {.bar = Bar::Lower,
     .id = MainFuncButtonType::SECRETARY_LEARN,
     .index = 10,
     .phoneSkin = "ipadMainsceneTrain",
     .tabletSkin = "webMainsceneTrain",
     .traits = FunctionRow::guide,
     .open = &Doors::to<PanelType::PANEL_SECRETARY_LEARN>},
};

const Feature cultivation{
    "cultivation",
    {
        .screens = &addScreens,
        .doors = doors,
        .functions = functions,
        .anchors = &addAnchors,
        .messages = [](const MessageRows& add) { add.family<TrainingGCMessage, TrainingHandler>(); },
        .links = links,
    }};

}  // namespace
