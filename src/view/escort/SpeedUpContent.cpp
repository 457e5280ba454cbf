/*
 * Draws a framed text box in the phone's or the tablet's measures and replaces its text on
 * request; build has to run before show or clear, as both write to the field it creates.
 */
#include "view/escort/SpeedUpContent.h"

#include "components/Pick.h"
#include "components/Pictures.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "view/common/Labels.h"

namespace {

constexpr SpeedUpContent::Look phoneLook{
    .ground = "blackRectBg", .size = {220, 90}, .text = {15, 10, 195, 72}, .textSize = 20};
constexpr SpeedUpContent::Look tabletLook{
    .ground = "webBlackRectBg", .size = {210, 90}, .text = {15, 10, 180, 72}, .textSize = 14};

}  // namespace

// Picked anew at each call, so bgWidth and bgHeight answer even before build.
const SpeedUpContent::Look& SpeedUpContent::look() { return pickByTree(phoneLook, tabletLook); }

void SpeedUpContent::build() {
    addFrame(this, look().ground, {0, 0, look().size.width, look().size.height});
    text_ = addLabel(this, "", look().text, {.size = look().textSize, .color = 0xFFFFFF, .multiline = true});
    setTouchable(false);
}

void SpeedUpContent::show(const std::string& text) { text_->setText(text); }

void SpeedUpContent::clear() { text_->setText(""); }
