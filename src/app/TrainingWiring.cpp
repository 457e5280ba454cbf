/*
 * Registers the secretary training screen, a face on the phone and a panel on the tablet, and
 * makes two of its buttons reachable by name.
 */
#include "app/Feature.h"
#include "components/Button.h"
#include "view/training/SecretaryTrainFace.h"
#include "view/training/WebSecretaryTrainPanel.h"

namespace {

// Both screens must have accessible members with these two names, or the template does not
// compile. The name is a plain string, so renaming a class leaves it unchanged.
template <class Screen>
void addButtons(std::string_view name) {
    anchor<Screen>(name).member("peiyangButton", &Screen::peiyangButton).member("tihuanButton", &Screen::tihuanButton);
}

const Feature training{"training",
                       {
                           .screens =
                               [](const ScreenRows& add) {
                                   add.pair<SecretaryTrainFace, WebSecretaryTrainPanel>(
                                       FaceType::FACE_SECRETARY_TRAIN, PanelType::PANEL_SECRETARY_TRAIN);
                               },
                           .anchors =
                               [] {
                                   addButtons<SecretaryTrainFace>("SecretaryTrainFace");
                                   addButtons<WebSecretaryTrainPanel>("WebSecretaryTrainPanel");
                               },
                       }};

}  // namespace
