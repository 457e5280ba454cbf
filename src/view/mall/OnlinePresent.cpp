/*
 * Switches one button between waiting and ready. setData either starts the countdown or goes
 * straight to ready, and the countdown's end leads to the same ready, so both paths set the text,
 * the glow and canGet_ together. A tap sends its request while canGet_ holds.
 */
#include "view/mall/OnlinePresent.h"

#include "components/ButtonWithEffect.h"
#include "lang/Texts.h"
#include "net/message/c2s/HumanCGMessage.h"
#include "platform/text/TextField.h"
#include "utils/TimeString.h"
#include "view/common/Labels.h"

namespace {

constexpr OnlinePresentBase::Look phoneLook{.picture = "presentImg", .textSize = 24, .textY = 72, .countsAbove = 1};
constexpr OnlinePresentBase::Look tabletLook{.picture = "webPresentImg", .textSize = 14, .textY = 44, .countsAbove = 0};

constexpr Color outline = 0x14213D;

}  // namespace

void OnlinePresentBase::build() {
    button_ = add(Button::create<ButtonWithEffect>("", {this, &OnlinePresentBase::tap}, {.skin = look_.picture}));
    button_->setName("onlinePresent");
    // Spans the button's width to centre the text, so the button must be made first.
    time_ = addLabel(this, "", {0, look_.textY, button_->width(), look_.textSize + 8.0},
                     {.size = look_.textSize, .color = 0xFFFFFF, .align = Align::Center, .outline = outline});
    time_->setTouchable(false);  // a tap on the time is the button's
}

/// A new wait takes the place of the one that runs; a present that is ready stops it.
void OnlinePresentBase::setData(const OnLinePresentModel& present) {
    // With countsAbove 1, a rest of 1 second is ready at once and 2 counts down; with 0, a rest of
    // 1 still counts.
    if (present.timeRest <= look_.countsAbove) {
        countDown_.stopCountDown();
        return ready();
    }
    canGet_ = false;
    button_->stopEffect();
    countDown_.startCountDown(present.timeRest);
    showTime(TimeString::getMinuteTimeFormat(present.timeRest));
}

void OnlinePresentBase::tick(int seconds) {
    // Zero is left out, as ready writes the text for the end.
    if (seconds > 0) showTime(TimeString::getMinuteTimeFormat(seconds));
}

void OnlinePresentBase::ready() {
    showTime(tr(165));  // Collect
    canGet_ = true;
    button_->startEffect();
}

void OnlinePresentBase::showTime(const std::string& text) { time_->setText(text); }

void OnlinePresentBase::tap() {
    // The tap leaves canGet_ as it is; a new wait in setData clears it.
    if (canGet_) HumanCGMessage::CG_GIFT_OPEN();
}

OnlinePresent::OnlinePresent() : OnlinePresentBase(phoneLook) {}
WebOnlinePresent::WebOnlinePresent() : OnlinePresentBase(tabletLook) {}
