/*
 * Shows a message on a ground that is sized to its text, and moves it between places. Each move
 * first ends the running tweens, so that an older flight can't pull against the new place.
 */
#include "view/common/tutorial/GuideMessageBox.h"

#include "components/DeviceLook.h"
#include "platform/Tween.h"
#include "platform/display/Bitmap.h"
#include "shell/GameConfig.h"
#include "view/common/Labels.h"
#include "view/common/tutorial/GuideLook.h"

namespace {

const Label messageLabel{.size = 24, .color = 0xFFFFFF, .multiline = true, .markup = true};
constexpr DropShadowFilter shadow{.distance = 2, .blurX = 3, .blurY = 3, .strength = 3};
constexpr double margin = 10;
constexpr double blankLineCut = 24;
constexpr double glideTime = 0.6, fadeTime = 0.1;  // seconds

}  // namespace

GuideMessageBox::GuideMessageBox() {}

void GuideMessageBox::build() {
    ground_ = add(GuideLook::messageGround());
    text_ = addLabel(this, "", {margin, margin}, messageLabel);
    text_->setFilters({shadow});
}

void GuideMessageBox::setMarkup(std::string_view markup) {
    const bool blankLine = deviceLook().guideMessageBlankLine;
    text_->setMarkup(std::string(markup) + (blankLine ? "<br/> " : ""));
    // A text of 200 by 50 gets a ground of 220 by 70. With the blank line added, its height counts
    // in the text, so 24 is taken off again.
    ground_->setSize(text_->width() + 2 * margin, text_->height() + 2 * margin - (blankLine ? blankLineCut : 0));
}

void GuideMessageBox::showAt(Point place) {
    Tween::killTweensOf(this);
    setPosition(place);
    setAlpha(1);
    setVisible(true);
}

void GuideMessageBox::glideTo(Point place) {
    Tween::killTweensOf(this, true);
    Tween::to(this, fadeTime).alpha(0);
    // The fade back in starts at 0.5 seconds and ends with the flight at 0.6. After `hide` the box
    // is made visible only here, on arrival.
    Tween::to(this, glideTime).position(place).onComplete({this, [this] { setVisible(true); }});
    Tween::to(this, fadeTime).alpha(1).delay(glideTime - fadeTime);
}

void GuideMessageBox::hide() {
    // Otherwise a flight still under way would make the box visible again when it completes.
    Tween::killTweensOf(this);
    setAlpha(0);
    setVisible(false);
}
