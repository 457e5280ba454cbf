/*
 * Shows one line at a time: showMsgInfo fades the bubble in and starts the one-shot timer, whose
 * tick runs fadeOut.
 */
#include "view/dice/TalkPop.h"

#include "components/Pictures.h"
#include "lang/Texts.h"
#include "platform/Tween.h"
#include "platform/text/TextField.h"
#include "view/common/Labels.h"

namespace {

constexpr double fadeTime = 1.5;  // seconds
constexpr double inset = 12;

}  // namespace

void TalkPop::build() {
    const Look& look = look_;
    setTouchable(false);
    addFrame(this, look.bubble, look.box);
    text_ = addLabel(this, "",
                     {look.box.x + inset, look.box.y + inset, look.box.width - 2 * inset, look.box.height - 2 * inset},
                     {.size = look.textSize, .multiline = true, .markup = look.markup});
    setAlpha(0);
    setVisible(false);
    timer_.ticked.connect(this, &TalkPop::fadeOut);
}

void TalkPop::showMsgInfo(const std::string& line) {
    if (line.empty() && !look_.greetsEmpty) return;
    const std::string shown = line.empty() ? tr("treasure_prompt") : line;  // Sir, come to try your luck today~~
    // The wait starts together with the fade-in, so a line is full after 1.5 seconds, begins to
    // fade at 3 and is gone at 4.5; a new line before the tick gets the whole wait again.
    timer_.reset();
    setVisible(true);
    Tween::to(this, fadeTime).alpha(1).replace();
    look_.markup ? text_->setMarkup(shown) : text_->setText(shown);
    timer_.start();
}

void TalkPop::fadeOut() {
    // Hidden only once the fade has ended, since hiding at once would cut it short.
    Tween::to(this, fadeTime).alpha(0).replace().onComplete({this, [this] { setVisible(false); }});
}
