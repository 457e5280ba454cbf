/*
 * Sets up the tablet's training window and fits a LearnBoard into it. TabletBoard gives the board
 * its layout, cells and zones, and adds a VIP icon whose tip and visibility follow the zone shown
 * and the number of durations or modes on offer. The window makes the board in initPanel, which
 * must therefore run before clear().
 */
#include "view/cultivation/WebSecretaryLearn.h"

#include "components/VipButton.h"
#include "lang/Texts.h"
#include "shell/events/TutorialEvents.h"
#include "view/common/tips/TipsType.h"
#include "view/cultivation/LearnBoard.h"
#include "view/cultivation/zones/LearningSecretaryItem.h"
#include "view/cultivation/zones/LearningZone.h"
#include "view/cultivation/zones/PreLearnZone.h"

namespace {

constexpr Point zonePlace{50, 272}, vipPlace{368, 428};
constexpr int vipTipWidth = 160;
constexpr int allDurations = 3, allModes = 4;  // with fewer on offer, the VIP icon tells how to get the rest

// Four cells of 64 at a pitch of 92 end at 32 + 3 * 92 + 64 = 372, which leaves 32 of the list's
// 404, as on the left.
constexpr LearnBoard::Look tabletBoardLook{.ground = "webBlackRectBg",
                                           .buttonSkin = "webButtonYellow",
                                           .caption = {24, 52, 150, 40},
                                           .counter = {174, 52, 120, 40},
                                           .buyButton = {324, 54},
                                           .list = {18, 96, 404, 158},
                                           .firstCell = {32, 10},
                                           .cellPitch = 92,
                                           .zone = {18, 260, 404, 202}};

class TabletBoard final : public LearnBoard {
public:
    explicit TabletBoard(BasePanel* window) : LearnBoard(tabletBoardLook), window_(window) {}

private:
    void build() override {
        LearnBoard::build();
        // Added after the base has built its own parts. It stays hidden until a zone or a list of
        // modes decides whether it is needed.
        vipIcon_ = add(Button::create<VipButtonWithTips>("", {}, {.skin = "web_vip_pic"}), vipPlace);
        vipIcon_->setName("vipIcon");
        vipIcon_->tipsWidth = vipTipWidth;
        vipIcon_->setVisible(false);
    }
    bool isShown() const override { return window_ && window_->inShow(); }
    Ref<LearningItemBase> makeCell(int position) override {
        return make<WebLearningSecretaryItem>(position, LearningItemBase::Click(this, &TabletBoard::showZone));
    }
    Ref<LearningZoneBase> addLearningZone() override { return add(make<WebLearningZone>(), zonePlace); }
    Ref<PreLearnZoneBase> addPreLearnZone() override { return add(make<WebPreLearnZone>(), zonePlace + Point{20, 4}); }
    // Before training the durations decide at once: 2 on offer show the icon, 3 hide it. In
    // training only the tip changes here, and the icon keeps its state until modesArrived has the
    // count.
    void zoneShown(bool inTraining) override {
        vipIcon_->tipsId =
            inTraining ? TipsType::SECRETARY_TRAINING_PANEL_TIPS : TipsType::SECRETARY_TRAIN_CHOOSE_PANEL_TIPS;
        if (!inTraining) vipIcon_->setVisible(durationCount() < allDurations);
    }
    void modesArrived(int count) override { vipIcon_->setVisible(count < allModes); }
    void dataShown() override { NResponder::dispatch(ApplicationCMD::DATA_GOT); }

    // Weak, because the window owns the board and a Ref back would keep both alive.
    Weak<BasePanel> window_;
    Ref<VipButtonWithTips> vipIcon_;
};

}  // namespace

void WebSecretaryLearn::initPanel() {
    initBackground("webLearnPanelBg");
    setTitle(tr(194));  // Train
    showCloseBtn();
    board_ = add(make<TabletBoard>(this));
}

void WebSecretaryLearn::updateData() { LearnBoard::requestData(); }

void WebSecretaryLearn::clear() { board_->clear(); }
