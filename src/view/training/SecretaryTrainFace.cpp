/*
 * Sets the shared cultivation sheet on a phone face, with the phone's measures, frames and
 * pictures. initFace makes the sheet and hands out its Cultivate and Save buttons; setData and
 * clear go straight to the sheet, so it must exist before either is called. The grounds have a
 * cycle of their own: drawn by initFace and again by willEnter, removed by disposeBg.
 */
#include "view/training/SecretaryTrainFace.h"

#include "components/Button.h"
#include "lang/Texts.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "shell/events/TutorialEvents.h"
#include "view/common/Labels.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/links/Doors.h"
#include "view/contracts/StaffScreens.h"
#include "view/training/CultivationSheet.h"

namespace {

constexpr Rect insets[] = {{50, 148, 540, 306}, {50, 462, 540, 156}, {50, 626, 540, 168}};
// Cancel stands exactly where Cultivate does; the sheet shows one or the other.
constexpr CultivationSheet::Look look{
    .name = {170, 420, 300, 30},
    .picture = {241, 158, 158, 260},
    .picturePath = PathProxy::getSecretaryBodyPath,
    .nameSize = 20,
    .attributeSize = 20,
    .table = {56, 474, 528, 140},
    .modes = {84, 638, 500, 152},
    .mode = {.size = 20, .color = 0xFFFFFF},
    .cost = {.size = 20, .color = 0xFFBA4E},
    .costOffset = {46, 40},
    .buttonSkin = "button",
    .cultivate = {456, 872},
    .save = {310, 872},
    .cancel = {456, 872},
    .effect = {320, 550},
};

}  // namespace

SecretaryTrainFace::SecretaryTrainFace() : BaseFace(FaceType::FACE_SECRETARY_TRAIN) { ins = this; }

void SecretaryTrainFace::initFace() {
    drawGrounds();
    addPicture(this, "secretaryTrainTitle", {130, 32});
    setTitle(tr(215));  // Cultivate
    for (const Rect& inset : insets) addFrame(this, "blackRectBg", inset);
    addPicture(this, "secretaryTrainGlow", {170, 156});
    sheet_ = add(make<CultivationSheet>(look));
    // Passes the sheet's signal on as DATA_GOT, sent when the proposal is drawn and Save shows.
    sheet_->proposalDrawn.connect({this, [] { NResponder::dispatch(ApplicationCMD::DATA_GOT); }});
    peiyangButton = sheet_->peiyangButton;
    tihuanButton = sheet_->tihuanButton;
    showBackBtn({this, &SecretaryTrainFace::goBack});
    GameConfig::resetRect(this);
    showFaceUpDown();
}

void SecretaryTrainFace::setData(const SecretaryData& secretary) { sheet_->setData(secretary); }

void SecretaryTrainFace::drawGrounds() {
    initBg();
    initAllPanelBg(30, 130);
}

void SecretaryTrainFace::disposeBg() {
    disposePanelCenterBg();
    disposeAllPanelBg();
}

// Draws again what disposeBg took away, whichever way the face is entered.
void SecretaryTrainFace::willEnter(bool /*forward*/) { drawGrounds(); }

void SecretaryTrainFace::goBack() {
    SecretaryDetailsDoor::open(SecretaryDetailsDoor::Way::WithHeritage,
                               {.move = Opening::Move::JumpOn, .backTo = PanelType::PANEL_SECRETARY});
}

void SecretaryTrainFace::clear() { sheet_->dispose(); }
