#include "view/chamber/CommerceInfo.h"

#include <algorithm>

#include <fmt/format.h>

#include "components/Pick.h"
#include "components/ProgressBar.h"
#include "lang/Texts.h"
#include "net/message/c2s/CommerceCGMessage.h"
#include "shell/GameConfig.h"
#include "utils/CountDownTimer.h"
#include "utils/StringUtil.h"
#include "utils/TimeString.h"
#include "view/common/Labels.h"

namespace {

struct Look {
    double left, top, rowStep, rowWidth;  // of the rows beside the countdown
    double lowerRowWidth;                 // of the rank's and the members' rows, under it
    const char* colon;                    // after each caption
    int textSize;
    double captionWidth;  // of the captions of the experience and the notice
    Point bar;
    Rect weekly;
    double noticeTop, noticeWidth;
    Rect countdownCaption, countdown;
    const char* line;   // over the notice, or none
    bool noticeRunsOn;  // from the caption's left, its first line after the caption; else right of the caption
    ButtonPlaces buttons;
    double lastButton;         // where the last of two buttons or more stands, or 0 where it keeps its place
    bool clearStopsCountdown;  // the phone's runs on while another tab shows, and asks again at its end
};

const Look phoneLook{
    .left = 60,
    .top = 180,
    .rowStep = 50,
    .rowWidth = 335,
    .lowerRowWidth = 520,
    .colon = ":",
    .textSize = 32,  // the plain field's own
    .captionWidth = 150,
    .bar = {140, 392},
    .weekly = {60, 430, 520, 40},
    .noticeTop = 480,
    .noticeWidth = 500,
    .countdownCaption = {400, 180, 190, 40},
    .countdown = {400, 230, 190, 40},
    .line = nullptr,
    .noticeRunsOn = true,
    .buttons = {{{70, 725}, {260, 725}, {450, 725}, {450, 790}}, {0, 65}},
    .lastButton = 0,
    .clearStopsCountdown = false,
};
const Look tabletLook{
    .left = 30,
    .top = 96,
    .rowStep = 30,
    .rowWidth = 250,
    .lowerRowWidth = 250,
    .colon = "",
    .textSize = 14,  // at 32 the rows, 30 apart, run into each other
    .captionWidth = 80,
    .bar = {90, 220},
    .weekly = {30, 248, 500, 22},
    .noticeTop = 290,
    .noticeWidth = 450,
    .countdownCaption = {300, 96, 100, 22},
    .countdown = {400, 96, 120, 22},
    .line = "webLine",
    .noticeRunsOn = false,
    // The first button at its left, the last at its right and the others 95 apart from the first.
    .buttons = {{{25, 410}}, {95, 0}},
    .lastButton = 450,
    .clearStopsCountdown = true,
};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

constexpr Color redInk = 0xCC3300;
constexpr double captionGap = 10;
constexpr int msPerSecond = 1000;

}  // namespace

CommerceInfo::CommerceInfo() = default;
CommerceInfo::~CommerceInfo() = default;

void CommerceInfo::build() {
    const Look& own = look();
    const Label text{.size = own.textSize, .color = 0xFFFFFF};
    const auto row = [&](const char* caption, int at) {
        const double width = at < 2 ? own.rowWidth : own.lowerRowWidth;
        return addLabelRow(this, tr(caption) + own.colon,
                           {own.left, own.top + at * own.rowStep, width, own.textSize + 8.0}, text, {.gap = 15});
    };
    name_ = row("commerce_name", 0);                                        // Name
    level_ = row("commerce_level", 1);                                      // Lv
    rank_ = row("commerce_rank", 2);                                        // Rank
    members_ = row("commerce_member_num", 3);                               // Mem.
    const auto expCaption = addLabel(this, tr("commerce_exp") + own.colon,  // Exp
                                     {own.left, own.top + 4 * own.rowStep, own.captionWidth, own.textSize + 8.0}, text);
    // A longer caption pushes the bar on.
    exp_ = add(make<ProgressBar>(Size{304, 20}),
               {std::max(own.bar.x, own.left + expCaption->textWidth() + captionGap), own.bar.y});
    weekly_ = addLabel(this, "", own.weekly, {.size = own.textSize, .color = redInk});
    if (own.line) addPicture(this, own.line, {own.left - 10, own.noticeTop - 8});
    const auto noticeCaption = addLabel(this, tr("commerce_notice") + own.colon,  // Notice
                                        {own.left, own.noticeTop, own.captionWidth, own.textSize + 8.0}, text);
    const double runOn = noticeCaption->textWidth() + 5;
    notice_ = addLabel(this, "", {own.noticeRunsOn ? own.left : own.left + runOn, own.noticeTop, own.noticeWidth, 200},
                       {.size = own.textSize, .color = 0xFFFFFF, .multiline = true});
    if (own.noticeRunsOn) {
        TextFormat format = notice_->defaultFormat();
        format.indent = runOn;
        notice_->setDefaultFormat(format);
    }
    countdownCaption_ = addLabel(this, tr("commerce_dismiss_time") + ":", own.countdownCaption,  // Countdown
                                 {.size = own.textSize, .color = redInk});
    countdown = addLabel(this, "", own.countdown, {.size = own.textSize, .color = redInk});
    countdownCaption_->setVisible(false);
    countdown->setVisible(false);

    functions_ = make<FunctionButtons<CommerceFuncInfoData>>(this, own.buttons);
}

void CommerceInfo::setData(const CommerceInfoData& info) {
    name_->setText(info.name);
    level_->setText(std::to_string(info.level));
    rank_->setText(std::to_string(info.rank));
    members_->setText(fmt::format("{}/{}", info.curMemberNum, info.curMemberMax));
    notice_->setText(info.noticeInfo);
    exp_->setValue(info.curExp, info.curExpMax);
    weekly_->setText(StringUtil::format(tr("weekly_contribute"), info.curContrib));  // Weekly donated {0}Exp

    const bool dismissing = info.isDismiss == 1;
    countdownCaption_->setVisible(dismissing);
    countdown->setVisible(dismissing);
    if (dismissing) {
        const int seconds = (std::max(info.dismissRemainTime, 0) + msPerSecond - 1) / msPerSecond;
        if (seconds > 0) {
            if (!timer_)
                timer_ = make<CountDownTimer>(Callback<void(int)>{this, &CommerceInfo::tick},
                                              Callback<>{this, &CommerceInfo::ended});
            timer_->startCountDown(seconds);
        } else {
            countdown->setText(TimeString::getTimeFormat(0));
        }
    }

    functions_->show(info.commerceFuncInfoList);
    const double last = look().lastButton;
    const ButtonSlots& slots = functions_->slots();
    if (last != 0 && slots.size() > 1 && slots.back()) slots.back()->setX(last);
}

void CommerceInfo::clear() {
    for (TextField* field : {name_.get(), level_.get(), rank_.get(), members_.get(), notice_.get(), weekly_.get()})
        field->setText("");
    functions_->clear();
    if (look().clearStopsCountdown && timer_) timer_->stopCountDown();
}

void CommerceInfo::tick(int secondsLeft) { countdown->setText(TimeString::getTimeFormat(secondsLeft)); }

void CommerceInfo::ended() {
    countdown->setText(TimeString::getTimeFormat(0));
    CommerceCGMessage::CG_SHOW_SELF_COMMERCE_INFO_PANEL();
}
