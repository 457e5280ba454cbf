/*
 * Runs a lottery on a ring of cells, where the server chooses the prize and the light only acts
 * the result out. A click just sends the request; startPlayeEffect later fixes the target cell and
 * connects step to the frame clock. Each step may move the light on, and the run ends through
 * stop, which shows the prompt, or through forget, which does not. The running flag pairs each
 * raising of the mask with one lowering.
 */
#include "view/recharge/ScoreReward.h"

#include <algorithm>

#include "components/Button.h"
#include "lang/Texts.h"
#include "net/message/c2s/AllactivityCGMessage.h"
#include "net/message/s2c/AllactivityGCMessage.h"
#include "platform/Clock.h"
#include "resource/PathProxy.h"
#include "shell/events/RewardEvents.h"
#include "utils/ColorUtil.h"
#include "view/common/Labels.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/prompts/PromptInfo.h"
#include "view/recharge/PropTipsItem.h"

namespace {

const ScoreRewardBase::Look phoneLook{
    .ringGround = "scoreRewardRing",
    .ringInner = "scoreRewardRingInner",
    .buttonSkin = "redSmallBtn",
    .goPicture = "MissionGo",
    .ring = {20, 160, 440, 300},
    .button = {180, 286},
    .rewardLabel = true,
    .separator = true,
};
const ScoreRewardBase::Look tabletLook{
    .ringGround = "webScoreRewardRing",
    .ringInner = "webScoreRewardRingInner",
    .buttonSkin = "webScoreRewardDrawBtn",
    .goPicture = "webMissionGo",
    .ring = {60, 96, 420, 228},
    .button = {224, 192},
    .rewardLabel = false,
    .separator = false,
};

// The border of this grid has 2 * 5 cells in the outer rows and 2 in the middle one, 12 in all,
// which has to agree with ITEM_NUM.
constexpr int rows = 3, columns = 5;

}  // namespace

ScoreReward::ScoreReward() : ScoreRewardBase(phoneLook) {}
WebScoreReward::WebScoreReward() : ScoreRewardBase(tabletLook) {}

ScoreRewardBase::~ScoreRewardBase() {
    // The mask is lowered only if this run raised it and nothing has lowered it since.
    if (running_) MaskLoading::hide(MaskLoadingType::SCORE_REWARD_PANEL);
}

// Cells 0 to 4 run along the top row, 5 is the right end of the middle row, 6 to 10 run back along
// the bottom, and 11 is the left end of the middle row. Cell 7, for example, gives row 2 and
// column 10 - 7 = 3.
std::pair<int, int> ScoreRewardBase::rowAndColumn(int cell) {
    if (cell < columns) return {0, cell};
    if (cell == columns) return {1, columns - 1};
    if (cell < 2 * columns + 1) return {rows - 1, 2 * columns - cell};
    return {1, 0};
}

void ScoreRewardBase::initUI() {
    const Look& look = look_;
    const Rect& ring = look.ring;
    if (look.rewardLabel) initActivityRewardTxt();
    addFrame(this, look.ringGround, ring);
    // The inner picture covers the part without cells, three columns by one row: on the phone look
    // it starts at 108, 260 and measures 264 by 100.
    addFrame(this, look.ringInner,
             {ring.x + ring.width / columns, ring.y + ring.height / rows, ring.width * (columns - 2) / columns,
              ring.height / rows});
    if (look.separator) initScoreShap();
    for (int i = 0; i < ITEM_NUM; ++i) {
        const auto [row, column] = rowAndColumn(i);
        cells_[std::size_t(i)] = add(
            make<PropTipsItem>(), {ring.x + column * ring.width / columns + 6, ring.y + row * ring.height / rows + 6});
    }
    initRechargeBtn();
    rechargeBtn_->setSkinClass(look.buttonSkin);
    rechargeBtn_->setLabel(tr("activity_cn_5"));  // Draw Prize
    rechargeBtn_->setPosition(look.button);
    // The picture shares the button's place, and the two swap visibility when a run starts and
    // ends.
    go_ = addPicture(this, look.goPicture, look.button);
    go_->setVisible(false);
    initCurrentScoreTxt();
}

void ScoreRewardBase::setData(const gc::GC_ACTIVITY_SCORE_LOTTERY_PRIZE& page, int activityId) {
    // The cost is stored before changeScore runs below, which compares the points with it.
    cost_ = page.scorePerDraw;
    activityId_ = activityId;
    prizes_ = page.prizes;
    setTexts(page.timeText, page.introduction);
    // Cells beyond the list keep what they showed.
    for (std::size_t i = 0; i < std::min(prizes_.size(), cells_.size()); ++i) {
        cells_[i]->setData(prizes_[i].descPrize, prizes_[i].num);
        cells_[i]->setImagePath(PathProxy::getItemIcon(prizes_[i].icon));
    }
    changeScore(score());
}

/// While a run goes on the button stays hidden; its state is set all the same.
void ScoreRewardBase::changeScore(int points) {
    RechargeActivityBase::changeScore(points);
    // The test lets the points change before initUI has made the button.
    if (rechargeBtn_) rechargeBtn_->setEnable(points >= cost_);
}

void ScoreRewardBase::onRechargeBtnClickHander() { AllactivityCGMessage::CG_ACTIVITY_SCORE_LOTTERY_PRIZE(activityId_); }

/// The run holds every touch off under the mask, which it raises once and lowers as it stops: a result that comes
/// during a run only turns it toward the new prize.
void ScoreRewardBase::startPlayeEffect(int prizeId, const std::string& prompt) {
    frame_ = 0;
    prompt_ = prompt;
    // Only prizes that have a cell are searched, so the target can't pass the ring. An id that
    // isn't among them sends the light to cell 0.
    const auto onRing =
        std::ranges::find_if(prizes_.begin(), prizes_.begin() + std::ptrdiff_t(std::min(prizes_.size(), cells_.size())),
                             [&](const auto& prize) { return prize.prizeId == prizeId; });
    target_ = onRing == prizes_.begin() + std::ptrdiff_t(std::min(prizes_.size(), cells_.size()))
                  ? 0
                  : int(onRing - prizes_.begin());
    // A run in progress keeps its mask and its clock connection; the new target, prompt and frame
    // count above are already in force.
    if (running_) return;
    running_ = true;
    MaskLoading::show(MaskLoadingType::SCORE_REWARD_PANEL, false);
    rechargeBtn_->setVisible(false);
    go_->setVisible(true);
    Clock::frame().connect(this, &ScoreRewardBase::step);
}

void ScoreRewardBase::moveOn() {
    // Nothing is lit before the first move. Afterwards the ring stays on its cell when a run ends,
    // and the next run goes on from there.
    if (lit_) ColorUtil::removeColorRing(cells_[std::size_t(index_)]);
    index_ = (index_ + 1) % ITEM_NUM;
    ColorUtil::addColorRing(cells_[std::size_t(index_)]);
    lit_ = true;
}

/// Fast at first, then slower, until the light is a few cells short of the prize, when it creeps onto it.
void ScoreRewardBase::step() {
    // Frames 0 to 90 make 51 moves, four rounds and 3 cells, so a light that began at 0 stands on
    // 3. For target 8 it then moves on frames 95, 100 and 105 to cell 6, and with 2 cells to go it
    // moves on frames 120 and 140, where it stops.
    const int s = frame_++;
    const auto every = [&](int frames) {
        if (s % frames == 0) moveOn();
    };
    if (s <= 20) return every(10);
    if (s <= 30) return every(3);
    if (s <= 40) return every(2);
    if (s <= 70) return moveOn();
    if (s <= 80) return every(2);
    if (s <= 90) return every(3);
    // The distance isn't wrapped: from cell 11 to target 1 it is -10, so the light keeps the pace
    // of 5 frames until it has passed 0. A distance of 0 ends the run on the same frame.
    const int short_ = target_ - index_;
    if (short_ < 0 || short_ > 2) return every(5);
    every(20);
    if (index_ == target_) stop();
}

void ScoreRewardBase::stop() {
    // The mask goes down and the button comes back before the prompt is shown.
    forget();
    PromptInfo::showContent(prompt_);
}

void ScoreRewardBase::forget() {
    // Without a run this does nothing, so a repeated call can't lower the mask twice.
    if (!running_) return;
    Clock::frame().disconnect(this);
    running_ = false;
    MaskLoading::hide(MaskLoadingType::SCORE_REWARD_PANEL);
    rechargeBtn_->setVisible(true);
    go_->setVisible(false);
}
