/*
 * Shows a count on a small picture and hides both while there is nothing to count. The picture and
 * the text size come from the caller's BadgeLook where it sets them, else from a table picked by
 * device. build() makes the badge hidden; handlePrizeNum() and resetPosition() work on what it
 * made, so they need it to have run.
 */
#include "components/ButtonWithPopNum.h"

#include "components/DeviceLook.h"
#include "components/Pick.h"
#include "platform/display/Bitmap.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "utils/TextUtils.h"

namespace {

struct Look {
    Point place;
    const char* background;
    int (*textSize)();
};
int scaledTextSize() {
    // Worked out at the first call and then kept, so a later change of scale does not reach it. A
    // scale of 1.25 gives 25; 1.5 would give 30 and stops at 28.
    static const int scaled = std::min(28, toInt(20 * deviceLook().widthScale()));
    return scaled;
}
constexpr Look androidLook{.place = {30, -11}, .background = "mainCanGetPrizeNum", .textSize = &scaledTextSize},
    iphoneLook{.place = {30, -11}, .background = "mainCanGetPrizeNum", .textSize = [] { return 26; }},
    tabletLook{.place = {36, -8}, .background = "webMainCanGetPrizeNum", .textSize = [] { return 14; }};
const Look& look() { return pickByDevice(androidLook, iphoneLook, tabletLook, tabletLook); }
constexpr double numberLift = 0.6;

}  // namespace

ButtonWithPopNum::ButtonWithPopNum(const BadgeLook& own) : own_(own) {
    setTouchable(false);
    setChildrenTouchable(false);
}

void ButtonWithPopNum::build() {
    badge_ = add(make<Sprite>(), look().place);
    badge_->setVisible(false);
    const char* picture = own_.picture ? own_.picture : look().background;
    const int textSize = own_.textSize > 0 ? own_.textSize : look().textSize();
    background_ = badge_->add(make<Bitmap>(EmbedResource::getEmbedResource(picture)));
    number_ = badge_->add(
        TextUtils::createTextField("", {.size = textSize, .color = 0xFFFFFF, .align = Align::Center, .bold = true}));
}

void ButtonWithPopNum::handlePrizeNum(int count, bool capped) {
    count_ = count;
    badge_->setVisible(hasPrize());
    // The number keeps its last text while the badge is hidden, and text() still returns it.
    if (!hasPrize()) return;
    // With the limit at 9, a capped 9 reads "9" and a capped 10 reads "N"; uncapped, 10 reads
    // "10".
    number_->setText(capped && count > MaxNumLimit ? std::string(MaxNumShow) : std::to_string(count));
    // Centred after the text is set, because the number's width depends on it.
    number_->setPosition((background_->width() - number_->width()) / 2,
                         (background_->height() - number_->height()) / 2 - numberLift);
}

void ButtonWithPopNum::resetPosition(int x, int y) { badge_->setPosition(x, y); }

std::string ButtonWithPopNum::text() const { return number_ ? number_->text() : std::string(); }
