/*
 * Sets up the phone's training screen and fits a LearnBoard into it. The face draws the frames,
 * title, back button and practice counter, while PhoneBoard gives the board its layout, cells,
 * zones and a test for being on screen. A tap on a cell runs showZone with that cell's secretary.
 * Requests go out through LearnBoard, and clear() reaches the board made in initFace, so initFace
 * has to come first.
 */
#include "view/cultivation/SecretaryLearnFace.h"

#include "components/Button.h"
#include "lang/Texts.h"
#include "shell/GameConfig.h"
#include "shell/events/TutorialEvents.h"
#include "view/common/Labels.h"
#include "view/common/PracticeItem.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/links/Doors.h"
#include "view/cultivation/LearnBoard.h"
#include "view/cultivation/zones/LearningSecretaryItem.h"
#include "view/cultivation/zones/LearningZone.h"
#include "view/cultivation/zones/PreLearnZone.h"

namespace {

constexpr Rect paper{20, 110, 600, 738}, practiceGround{380, 868, 220, 50};
// LearningZone is 520 wide, so from x = 60 it ends at 580, which leaves 18 on either side of the
// look's zone box, 42 to 598.
constexpr Point zonePlace{60, 466};

// Four cells of 130 at a pitch of 136 end at 9 + 3 * 136 + 130 = 547, which leaves 9 of the list's
// 556, as on the left.
constexpr LearnBoard::Look phoneBoardLook{.ground = "blackRectBg",
                                          .buttonSkin = "button",
                                          .caption = {52, 388, 150, 40},
                                          .counter = {202, 388, 200, 40},
                                          .buyButton = {446, 377},
                                          .list = {42, 134, 556, 232},
                                          .firstCell = {9, 14},
                                          .cellPitch = 136,
                                          .zone = {42, 448, 556, 378}};

class PhoneBoard final : public LearnBoard {
public:
    PhoneBoard() : LearnBoard(phoneBoardLook) {}

private:
    bool isShown() const override {
        return FaceManager::getInstance()->currentShowFaceType() == FaceType::FACE_SECRETARY_LEARN;
    }
    Ref<LearningItemBase> makeCell(int position) override {
        return make<LearningSecretaryItem>(position, LearningItemBase::Click(this, &PhoneBoard::showZone));
    }
    Ref<LearningZoneBase> addLearningZone() override { return add(make<LearningZone>(), zonePlace); }
    Ref<PreLearnZoneBase> addPreLearnZone() override { return add(make<PreLearnZone>(), zonePlace + Point{0, 20}); }
    // Sent for either zone, so the flag plays no part.
    void zoneShown(bool) override { NResponder::dispatch(ApplicationCMD::DATA_GOT); }
};

}  // namespace

void SecretaryLearnFace::initFace() {
    initBg();
    addFrame(this, "allPanelBg", paper);
    setTitle(tr(194));  // Train
    showBackBtn({this, &SecretaryLearnFace::goBack});
    addFrame(this, "blackRectBg", practiceGround);
    add(make<PracticeItem>(MoneyLook{.offset = {42, 0}, .tip = true}), practiceGround.topLeft() + Point{10, 8})
        ->tipsMsgInfo = tr(10240);  // what practice is used for
    board_ = add(make<PhoneBoard>());
    GameConfig::resetRect(this);
    showFaceUpDown();
}

void SecretaryLearnFace::afterShow() {
    BaseFace::afterShow();
    // Runs on each show, not just at set-up, as goBack disposes of the centre background when
    // leaving.
    initBg();
}

void SecretaryLearnFace::updateData() { LearnBoard::requestData(); }

void SecretaryLearnFace::clear() { board_->clear(); }

void SecretaryLearnFace::goBack() {
    Doors::home(Opening::Move::SlideBack);
    disposePanelCenterBg();
}
