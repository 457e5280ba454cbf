/*
 * Builds the tablet's throw controls and moves them between two states. With the rules showing,
 * the shake effect is idle and the lucky dice may be thrown. With a task showing, the effect is in
 * its task state and the dice are locked. Taps go out through view(), and the board's answers come
 * back through the overridden methods. luckyUsable_ and luckyShown_ hold what the rows of lucky
 * dice read when they are filled, so both are set before the list is asked for its rows.
 */
#include "view/dice/WebChuangGuanControls.h"

#include <algorithm>

#include "components/ButtonWithTips.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "platform/text/TextField.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/tips/TipsType.h"
#include "view/dice/DiceBoardView.h"
#include "view/dice/ShakeEffect.h"
#include "view/dice/WebChuangGuanMap.h"
#include "view/dice/WebRuleDeclare.h"

namespace {

/// Where the tablet's controls stand on the board's window.
struct Look {
    Point shake;
    Rect timesBox;     // of the throws left
    Rect timesText;    // in the box, its width short of the box's by the buy button's room
    Point buyFromEnd;  // from the box's top right
    Point firstLucky, luckyStep;
    Point rules;
};
constexpr Look controlsLook{.shake = {285, 311},
                            .timesBox = {345, 350, 173, 41},
                            .timesText = {8, 11, -42, 20},
                            .buyFromEnd = {-32, 7},
                            .firstLucky = {706, 118},
                            .luckyStep = {0, 80},
                            .rules = {766, 118}};

}  // namespace

void WebChuangGuanControls::build() {
    const Look& look = controlsLook;
    shake_ = add(make<ShakeEffect>(Callback<>{this, [this] { view()->throwDie(); }},
                                   Callback<>{this, [this] { view()->rolled(); }}),
                 look.shake);
    // Label and buy button are placed from the box, so moving timesBox moves all three. With the
    // numbers above, the label is at {353, 361}, 173 - 42 = 131 wide, and the button is at {486,
    // 357}.
    const Rect& box = look.timesBox;
    timesBox_ = addFrame(this, "webSmallMessageContentbg", box);
    leftTimes_ = addLabel(
        this, "",
        {box.x + look.timesText.x, box.y + look.timesText.y, box.width + look.timesText.width, look.timesText.height},
        {.size = 13, .color = 0xFFFFFF, .markup = true});
    buy_ =
        add(Button::create<ButtonWithTips>("", {this, [this](Button*) { view()->buyThrows(); }}, {.skin = "webAddBtn"}),
            {box.x + box.width + look.buyFromEnd.x, box.y + look.buyFromEnd.y});
    buy_->tipsId = TipsType::CHUANG_GUAN_BUY;
    lucky_ = add(RowList<WebChuangGuanRuYi>::create(
        {.step = look.luckyStep, .first = look.firstLucky},
        {.make = {this,
                  [this] {
                      const auto dice = make<WebChuangGuanRuYi>();
                      dice->setState({this, [this](int kind, int face) {
                                          // The dice are locked before the throw is passed on, so
                                          // a second tap meanwhile ends in the row's prompt
                                          // instead of a second throw.
                                          luckyUsable(false);
                                          view()->throwLucky(kind, face);
                                      }});
                      dice->setBuy({this, [this](int kind) { view()->buyLuckyDie(kind); }});
                      return dice;
                  }},
         .fill = {this, [this](WebChuangGuanRuYi& dice, int i) {
                      dice.setMsginfo(luckyShown_[std::size_t(i)]);
                      dice.canUsed(luckyUsable_);
                  }}}));
    rules_ = add(make<WebRuleDeclare>(*view()), look.rules);
}

void WebChuangGuanControls::showLeft(int count) {
    leftTimes_->setMarkup(StringUtil::format(tr("chuang_guan_can_throw_times_web"), count));  // Casts today {0}
}

// Stores the text without touching what is on screen. It appears at the next showRoles(), so a
// task on show is not disturbed.
void WebChuangGuanControls::keepRules(const std::string& rules) { rules_->setRuleMsginfo(rules); }

void WebChuangGuanControls::showRules() {
    luckyUsable(true);
    rules_->showRoles();
    shake_->setState(ShakeEffect::IDLE);
}

/// Without a task that waited the panel stays as it is, in the task's state.
void WebChuangGuanControls::showTask(const std::optional<gc::GC_RUSH_PORT_TASK_BOARD>& task) {
    luckyUsable(false);
    shake_->setState(ShakeEffect::TASK);
    if (task) taskArrived(*task);
}

void WebChuangGuanControls::taskArrived(const gc::GC_RUSH_PORT_TASK_BOARD& task) {
    luckyUsable(false);
    rules_->setTaskData(task);
}

void WebChuangGuanControls::showLuckyDice(const std::vector<LuckyDice>& dice) {
    // Copies at most mostLuckyDice entries: of ten dice the first eight are kept, and an empty
    // list gives no rows. The copy comes before setCount() because the fill callback indexes
    // luckyShown_.
    luckyShown_.assign(dice.begin(), dice.begin() + std::min<std::ptrdiff_t>(std::ssize(dice), mostLuckyDice));
    lucky_->setCount(int(luckyShown_.size()));
}

void WebChuangGuanControls::showCases(const std::vector<TreasureCase>& cases) {
    if (board_) board_->showCurrentGuanQiaPrize(cases);
}

void WebChuangGuanControls::roll(const gc::GC_RUSH_PORT_ROCK& result) { shake_->showThrow(result.points.face()); }

void WebChuangGuanControls::walkEnded(const gc::GC_RUSH_PORT_ROCK&, bool task) {
    // When the walk ends on a task, the dice stay locked and the effect keeps its state.
    // showRules() later unlocks both.
    if (task) return;
    luckyUsable(true);
    shake_->setState(ShakeEffect::IDLE);
}

// The flag is stored as well as pushed to the present rows, so that a row filled later gets the
// same state from the fill callback.
void WebChuangGuanControls::luckyUsable(bool usable) {
    luckyUsable_ = usable;
    for (const auto& dice : lucky_->rows()) dice->canUsed(usable);
}
