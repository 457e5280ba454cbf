/*
 * Lays out the common frame of the event views and offers the parts from which a derived view
 * composes itself. build draws the ground and the two captioned texts, then calls initUI, where a
 * derived class calls the init methods it wants. These take their places from one look, picked for
 * phone or tablet, and keep a node in a member where later code has to reach it. A setter must
 * therefore follow its init method: setProgress needs initProgressBar, and changeScore needs
 * initCurrentScoreTxt.
 */
#include "view/recharge/RechargeActivityBase.h"

#include "components/Button.h"
#include "components/Pick.h"
#include "components/ProgressBar.h"
#include "lang/Texts.h"
#include "model/PlayerDataLocator.h"
#include "shell/GameConfig.h"
#include "shell/Observable.h"
#include "view/common/Labels.h"

namespace {

constexpr Color ink = 0xFFFFFF, heads = 0xB4B4B4, green = 0x33FF00;

// The row step stands twice, for the parting lines and for the pager, and both must agree or the
// lines drift off the rows. A swiped page is 300 high, three rows of 100.
constexpr RechargeActivityBase::Look phoneLook{
    .ground = "newBlackRect",
    .size = {480, 504},
    .duration = {10, 8, 460, 26},
    .intro = {10, 36, 460, 52},
    .captionWidth = 86,
    .textSize = 18,
    .bar = {160, 96, 200, 22},
    .barCaption = {10, 94, 150, 26},
    .action = {370, 86},
    .actionSkin = "yellowSmallBtn",
    .actionLabelId = 0,
    .score = {10, 94, 300, 26},
    .scoreLine = {10, 124, 460, 2},
    .reward = {10, 128, 200, 26},
    .listGround = {6, 156, 468, 348},
    .headAmount = {10, 158, 120, 24},
    .headPrizes = {140, 158, 200, 24},
    .listGroundKey = "blueRect",
    .lineKey = "activityLine",
    .rowStep = 100,
    // The dots lie under the third row, at the foot of the list's ground.
    .rows = {.pager = {.page = {468, 300},
                       .dotsRoom = 20,
                       .slipWidth = 150,
                       .rowStep = 100,
                       .barRise = 30,
                       .swiped = true,
                       .barHeight = 20},
             .perPage = 3},
    .rowsPlace = {6, 184},
    .scoreSeparator = true,
};
constexpr RechargeActivityBase::Look tabletLook{
    .ground = "webNewBlackRect",
    .size = {540, 330},
    .duration = {8, 4, 520, 20},
    .intro = {8, 24, 520, 36},
    .captionWidth = 60,
    .textSize = 12,
    .bar = {120, 66, 200, 18},
    .barCaption = {8, 64, 110, 20},
    .action = {420, 60},
    .actionSkin = "webActivityConsumeBtn",
    .actionLabelId = 0,
    .score = {8, 64, 260, 20},
    .scoreLine = {8, 86, 520, 1},
    .reward = {8, 88, 200, 20},
    .listGround = {4, 110, 532, 216},
    .headAmount = {8, 112, 100, 18},
    .headPrizes = {110, 112, 200, 18},
    .listGroundKey = "webBlueRect",
    .lineKey = "webActivityLine",
    .rowStep = 55,
    .rows = {.pager = {.rowStep = 55, .nav = {200, 168}, .swiped = false, .navInk = 0xFFFFFF}, .perPage = 3},
    .rowsPlace = {4, 132},
    .scoreSeparator = false,
};

}  // namespace

const RechargeActivityBase::Look& RechargeActivityBase::look() { return pickByTree(phoneLook, tabletLook); }

// Without a player record the points count as 0, so callers need no check of their own.
int RechargeActivityBase::score() {
    const auto& human = PlayerDataLocator::getInstance()->humanInfo;
    return human ? human->score.get() : 0;
}

void RechargeActivityBase::build() {
    const Look& look = this->look();
    addFrame(this, look.ground, {0, 0, look.size.width, look.size.height});
    const Label caption{.size = look.textSize, .color = heads};
    const Label text{.size = look.textSize, .color = ink, .multiline = true, .markup = true};
    // Puts the grey caption at the left of the box and returns the empty text that takes the rest:
    // on the phone, the duration's text starts at 10 + 86 = 96 and is 460 - 86 = 374 wide.
    const auto row = [&](const Rect& box, const std::string& captionKey) {
        addLabel(this, tr(captionKey), {box.x, box.y, look.captionWidth, box.height}, caption);
        return addLabel(this, "", {box.x + look.captionWidth, box.y, box.width - look.captionWidth}, text);
    };
    duration_ = row(look.duration, "activity_cn_2");  // Duration
    intro_ = row(look.intro, "activity_cn_3");        // Intro
    // Comes last, so that the parts of the kind are added after the ground and stand in front of
    // it.
    initUI();
}

/// The server's own mark-up; the duration is its text alone, and nothing counts down here.
void RechargeActivityBase::setTexts(const std::string& time, const std::string& intro) {
    duration_->setMarkup(time);
    intro_->setMarkup(intro);
}

void RechargeActivityBase::initProgressBar() {
    const Look& look = this->look();
    bar_ = add(make<ProgressBar>(look.bar.size()), look.bar.topLeft());
    bar_->setValue(0, 0);
}

/// The bar and its figures stop at the target.
void RechargeActivityBase::setProgress(int current, int target) { bar_->setValue(std::min(current, target), target); }

void RechargeActivityBase::initRechargeBtn() {
    const Look& look = this->look();
    // A label id of 0 leaves the button without words; a kind may set its own label afterwards.
    // The press goes through the virtual handler, so a kind overrides that and not the button.
    rechargeBtn_ =
        add(Button::create(look.actionLabelId ? tr(look.actionLabelId) : "",
                           {this, [this](Button*) { onRechargeBtnClickHander(); }}, {.skin = look.actionSkin}),
            look.action);
}

void RechargeActivityBase::initActivityRewardTxt() {
    const Look& look = this->look();
    addLabel(this, tr("activity_cn_7"), look.reward, {.size = look.textSize, .color = heads});  // Reward
}

void RechargeActivityBase::initCurrentScoreTxt() {
    const Look& look = this->look();
    scoreValue_ =
        addLabelRow(this, tr("activity_cn_6"), look.score, {.size = look.textSize, .color = green});  // Recharge Pts
    // The label is made before the binding because changeScore writes into it. The call is
    // virtual, so a kind that overrides changeScore gets the changes too. Without a player record
    // nothing is bound and the value stays unwritten.
    if (const auto& human = PlayerDataLocator::getInstance()->humanInfo)
        BindingUtils::bindSetter({this, [this](int points) { changeScore(points); }}, human->score);
}

void RechargeActivityBase::changeScore(int points) { scoreValue_->setText(std::to_string(points)); }

void RechargeActivityBase::initScoreShap() {
    // The tablet's look turns the separator off, so there this call adds nothing.
    const Look& look = this->look();
    if (look.scoreSeparator) addFrame(this, look.lineKey, look.scoreLine);
}

void RechargeActivityBase::initListBg() {
    const Look& look = this->look();
    addFrame(this, look.listGroundKey, look.listGround);
}

void RechargeActivityBase::initShap() {
    const Look& look = this->look();
    for (int i = 0; i < 4; ++i)
        addFrame(this, look.lineKey,
                 {look.listGround.x + 4, look.rowsPlace.y + i * look.rowStep - 2, look.listGround.width - 8, 2});
}

void RechargeActivityBase::initRechargeNumTxt(const std::string& text) {
    const Look& look = this->look();
    amountHead_ = addLabel(this, text, look.headAmount, {.size = look.textSize, .color = heads});
}

void RechargeActivityBase::initGetGoodsTxt() {
    const Look& look = this->look();
    addLabel(this, tr(20069), look.headPrizes, {.size = look.textSize, .color = heads});  // Can get
}
