/*
 * Hosts the formation sheet on the phone and ties it to the server, the tutorial guide and the way
 * home. initFace builds the sheet once and connects its drawn signal; afterShow asks for the
 * formations and masks the screen until the reply. The sheet draws that reply itself and emits
 * drawn, which sets answered_, and only then does isShow report true. The backgrounds are drawn on
 * entry and disposed of on going back.
 */
#include "view/formation/BuzhenFace.h"

#include "components/Button.h"
#include "lang/Texts.h"
#include "model/SecretaryModelLocator.h"
#include "net/MessageType.h"
#include "net/message/c2s/ArrayCGMessage.h"
#include "shell/GameConfig.h"
#include "shell/NResponder.h"
#include "shell/events/FormationEvents.h"
#include "shell/events/TutorialEvents.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/links/Doors.h"
#include "view/common/tutorial/GuideManager.h"
#include "view/formation/FormationSheet.h"
#include "view/formation/SecretaryFormationChoices.h"

namespace {

// Used by the sheet through a pointer in its Look, and only for a formation that has a next level.
// Level 5 with 6 members gives "Lv5, 6 Mem."
std::string nextLevelMembers(const DetailArrayData& shown) {
    return StringUtil::format(tr(273), shown.nextLevel, shown.nextSecretaryNum);  // Lv{0}, {1} Mem.
}

// The slots start 8 inside the grid's corner at (55, 285) and lie 100 apart, so the third column
// begins at x 263 and the third row at y 493.
const FormationSheet::Look sheetLook{
    .formations = {.pageWidth = 640,
                   .window = {50, 112, 540, 160},
                   .dots = 26,
                   .columns = 4,
                   .rows = 1,
                   .step = {136, 0},
                   .slipWidth = 160},
    .heads = {.pageWidth = 640,
              .window = {50, 611, 540, 160},
              .dots = 26,
              .columns = 4,
              .rows = 1,
              .step = {136, 0},
              .slipWidth = 213},
    .headsMoveWithThePage = false,
    .grid = {55, 285, 306, 306},
    .gridBackground = "touxiang_bg",
    .firstSlot = {63, 293},
    .slotStep = {100, 100},
    .name = {380, 299, 216, 34},
    .effect = {388, 341, 200, 112},
    .nameSize = 26,
    .effectSize = 20,
    .effectBreak = "\n",
    .nextLevel = &nextLevelMembers,
    .buttonSkin = "button",
    .upgrade = {413, 459},
    .setDefault = {413, 525},
};
constexpr Rect infoBox{372, 285, 232, 306};
constexpr Rect formationsFrame{36, 102, 568, 174}, headsFrame{36, 601, 568, 170};
constexpr Point titlePicture{85, 22};
constexpr Point paperPlace{30, 94};  // behind the title's foot
// The guide moves on once at least this many secretaries stand on the formation.
constexpr int placedForGuide = 2;

}  // namespace

BuzhenFace::BuzhenFace() : BaseFace(FaceType::FACE_BUZHEN) { ins = this; }

void BuzhenFace::initFace() {
    drawGrounds();
    addPicture(this, "buzhenfaceTitle", titlePicture);
    setTitle(tr("tactics"));  // Tactics
    addFrame(this, "secretarylistBg", formationsFrame);
    addFrame(this, "secretarylistBg", headsFrame);
    addFrame(this, "zhenxingInfobg", infoBox);
    sheet = add(make<FormationSheet>(sheetLook));
    sheet->drawn.connect(this, &BuzhenFace::drawn);
    showBackBtn({this, &BuzhenFace::goBack});
    GameConfig::resetRect(this);
    showFaceUpDown();
}

// Shared by building and entering: goBack disposes of both grounds, so a later entry has to draw
// them again.
void BuzhenFace::drawGrounds() {
    initBg();
    initAllPanelBg(paperPlace.x, paperPlace.y);
}

void BuzhenFace::willEnter(bool /*forward*/) { drawGrounds(); }

bool BuzhenFace::isShow() const { return BaseFace::isShow() && answered_; }

void BuzhenFace::afterShow() {
    BaseFace::afterShow();
    // Cleared before the request goes out, so that an answer to an earlier showing does not make
    // this one count as shown.
    answered_ = false;
    // The id 0 is no formation the player tapped; the sheet takes the id of the one shown from the
    // answer.
    ArrayCGMessage::CG_SHOW_ARRAY_PANEL(0);
    MaskLoading::awaitReply(MaskLoadingType::BUZHEN_INIT_DATA_PROGRESS, {MessageType::GC_SHOW_ARRAY_PANEL});
}

void BuzhenFace::drawn(int placed) {
    answered_ = true;
    // Runs after each answer the sheet draws, not just the first, so the guide is also told when a
    // move brings the count to two.
    if (placed >= placedForGuide && GuideManager::getInstance()->currentGuideStep())
        NResponder::dispatch(ApplicationCMD::DATA_GOT);
}

Ref<ZhenxingItemGrid> BuzhenFace::firstEmptyItem() const { return sheet->firstEmptyItem(); }
Ref<BuzhenSecretaryItemGrid> BuzhenFace::firstFreeSecretary() const { return sheet->firstFreeSecretary(); }

/// Lists elsewhere put the default formation's members first again.
void BuzhenFace::goBack() {
    // Undoes the choice of another formation made in the editor before the player reaches those
    // lists.
    SecretaryModelLocator::FormationChoices().selectDefaultArray();
    Doors::home();
    disposePanelCenterBg();
    disposeAllPanelBg();
}
