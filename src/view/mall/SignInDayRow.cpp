#include "view/mall/SignInDayRow.h"

#include <algorithm>
#include <string>

#include "components/Button.h"
#include "components/MoneyItem.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "net/message/c2s/SigninCGMessage.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"

namespace {

constexpr SignInDayRow::Look phoneLook{
    .size = {460, 76},
    .ground = "signInDayBg",
    .day = {12, 20, 90, 34},
    .rewards = {104, 0, 220, 68},
    .cell = {112, 36},
    .columns = 2,
    .middle = true,
    .amount = {44, 8, 64, 28},
    .button = {326, 12},
    .buttonSkin = "button",
    .textSize = 22,
    .ink = 0xFFFFFF,
};
constexpr SignInDayRow::Look tabletLook{
    .size = {110, 210},
    .ground = "webSignInDayBg",
    .day = {6, 8, 98, 22},
    .rewards = {14, 38, 90, 124},
    .cell = {90, 40},
    .columns = 1,
    .middle = false,
    .amount = {40, 6, 50, 22},
    .button = {7, 166},
    .buttonSkin = "webSignInDayBtn",
    .textSize = 14,
    .ink = 0x000000,
};

// The states of a day.
constexpr int notYet = 0, signed_ = 1, open = 2;
constexpr int signedLabel = 10244;         // Registered
constexpr std::ptrdiff_t rewardKinds = 8;  // the kinds of money that have an icon

}  // namespace

const SignInDayRow::Look& SignInDayRow::look() { return pickByTree(phoneLook, tabletLook); }

void SignInDayRow::build() {
    const Look& look = SignInDayRow::look();
    addFrame(this, look.ground, {0, 0, look.size.width, look.size.height});
    day_ = addLabel(this, "", look.day, {.size = look.textSize, .color = look.ink});
    rewardList_ = add(
        RowList<Sprite>::create({.step = {look.cell.width, 0}},
                                {.make = {this, &SignInDayRow::makeReward}, .fill = {this, &SignInDayRow::fillReward}}),
        look.rewards.topLeft());
    button_ =
        add(Button::create(tr(signLabelId_), {this, &SignInDayRow::sign}, {.skin = look.buttonSkin}), look.button);
    button_->setEnable(false);
}

Ref<Sprite> SignInDayRow::makeReward() { return make<Sprite>(); }

/// The icon of its currency, an empty one for a type that has none, and the amount, in its place among the lines of
/// the row's columns.
void SignInDayRow::fillReward(Sprite& reward, int index) {
    const Look& look = SignInDayRow::look();
    const MoneyPrizeData& prize = rewards_.at(std::size_t(index));
    reward.setPosition(index % look.columns * look.cell.width, index / look.columns * lineStep());
    reward.removeChildren();
    reward.add(MoneyItem::getMoneyIcon(prize.moneyType));
    // The amount in decimal, where its box holds it at a readable size; one that it does not takes the short form of
    // the game's money ("1200M", "12亿").
    const auto amount =
        addLabel(&reward, std::to_string(prize.moneyNum), look.amount, {.size = look.textSize, .color = look.ink});
    amount->setShrinkToFit(true);
    amount->setSmallestLetterScale(readableScale);
    if (amount->overflows() || amount->letterScale() < readableScale)
        amount->setText(StringUtil::getMoneyString(prize.moneyNum));
}

void SignInDayRow::setData(const SignInPrizeInfo& day) {
    signId_ = day.signId;
    day_->setText(StringUtil::format(tr(10243), day.dayNum));  // Day {0}
    // Every reward of the day, in the server's order, up to one for each kind of money there is: a list longer than
    // that repeats a kind, and one of thousands would hold the frame for tens of milliseconds.
    rewards_.assign(day.moneyPrizeList.begin(),
                    day.moneyPrizeList.begin() + std::min<std::ptrdiff_t>(std::ssize(day.moneyPrizeList), rewardKinds));
    rewardList_->setCount(int(rewards_.size()));
    fitRewards();
    if (day.signState == notYet || day.signState == open) {
        button_->setLabel(tr(signLabelId_));
        button_->setEnable(day.signState == open);
    } else if (day.signState == signed_) {
        button_->setLabel(tr(signedLabel));
        button_->setEnable(false);
    }
}

double SignInDayRow::lineStep() const {
    const Look& look = SignInDayRow::look();
    const auto lines = (std::ssize(rewards_) + look.columns - 1) / look.columns;
    // Lines closer than their step, down to the height of a reward, before the rewards stand smaller.
    const double tall = look.amount.bottom();
    return lines > 1 ? std::clamp((look.rewards.height - tall) / double(lines - 1), std::min(tall, look.cell.height),
                                  look.cell.height)
                     : look.cell.height;
}

/// More rewards than the room holds at their size stand smaller, all within the room, so that none lies over the
/// button or beyond the row.
void SignInDayRow::fitRewards() {
    const Look& look = SignInDayRow::look();
    const auto shown = std::ssize(rewards_);
    if (shown == 0) return;
    const auto across = std::min<std::ptrdiff_t>(shown, look.columns);
    const auto lines = (shown + look.columns - 1) / look.columns;
    const double width = double(across - 1) * look.cell.width + look.amount.right();
    const double height = double(lines - 1) * lineStep() + look.amount.bottom();
    const double scale = std::min({1.0, look.rewards.width / width, look.rewards.height / height});
    rewardList_->setScale(scale);
    const double top = look.middle ? (look.rewards.height - height * scale) / 2 : 0;
    rewardList_->setPosition(look.rewards.x, look.rewards.y + top);
}

void SignInDayRow::sign() { SigninCGMessage::CG_SIGNIN(signId_); }
