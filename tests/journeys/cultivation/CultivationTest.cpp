/*
 * Takes pictures of the secretary's cultivation screen for both trees and languages, first with
 * four kinds of training on offer, then with a proposed change.
 */
#include "Staff.h"
#include "components/Button.h"
#include "components/CheckBox.h"
#include "lang/Texts.h"
#include "shell/events/SecretaryEvents.h"
#include "view/common/frame/FaceManager.h"

namespace {

struct CultivationGallery : testing::TestWithParam<TreeAndLanguage>, Staff {
    CultivationGallery() : Staff(std::get<0>(GetParam()), std::get<1>(GetParam())) {}
};

TEST_P(CultivationGallery, Screen) {
    employ(2);
    model().setSecretaryDevelop(
        Long(1), {{1, "Ordinary", 5, 200}, {1, "Advanced", 1, 2}, {1, "Platinum", 1, 20}, {1, "Supreme", 1, 100}});
    // The screen is a face on the phone and a panel on the tablet, each with its own manager; both
    // take the secretary through ISecretaryScreen.
    if (std::get<0>(GetParam()) == "android") {
        FaceManager::getInstance()->showFace(FaceType::FACE_SECRETARY_TRAIN, true);
        FaceManager::getInstance()
            ->getFaceByType<ISecretaryScreen>(FaceType::FACE_SECRETARY_TRAIN)
            ->setData(secretary(0));
    } else
        PanelManager::getInstance()
            ->showPanel<ISecretaryScreen>(PanelType::PANEL_SECRETARY_TRAIN)
            ->setData(secretary(0));
    // Sent once the model holds the data and the screen is open, so that there is something to
    // show and someone to hear it.
    NResponder::dispatch(ApplicationCMD::SECRETARY_DEVELOP_INFO);
    shoot("secretary-cultivation");
    model().addSecretaryProportion(Long(1), {Long(1), 25, 12, 140, 0, 0, 1});
    NResponder::dispatch(ApplicationCMD::SECRETARY_DEVELOP_DATA);
    shoot("secretary-cultivation-proposal");
}

INSTANTIATE_TEST_SUITE_P(, CultivationGallery, bothTreesAndLanguages);

}  // namespace
