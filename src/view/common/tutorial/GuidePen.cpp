/*
 * Keeps its motion on an inner sprite, so that the position and rotation which the owner gives the
 * pen stay untouched, and runs it as a chain of legs that lasts until rest.
 */
#include "view/common/tutorial/GuidePen.h"

#include "platform/Tween.h"
#include "resource/EmbedResource.h"
#include "utils/BitmapUtil.h"

namespace {

constexpr double reach = 6;    // of the nudge, each way
constexpr double legTime = 1;  // seconds

}  // namespace

GuidePen::GuidePen() {}

void GuidePen::build() {
    const auto image = EmbedResource::getEmbedResource("guidePen");
    body_ = add(make<Sprite>());
    picture_ = body_->add(make<Bitmap>(image));
    // Without the pen's picture there is no mask, so the gleam then gets no image either.
    gleam_ = body_->add(make<Bitmap>(image ? EmbedResource::getEmbedResource("guidePenGlow") : nullptr));
    if (image) gleam_->setMask(body_->add(BitmapUtil::getMask(image, 1)));
    body_->setX(-picture_->width() / 2);
    rest();
}

double GuidePen::rotationFor(Side side) {
    constexpr std::array degrees{90, 270, 180, 360};
    return degrees.at(std::size_t(side) - 1);
}

void GuidePen::nudge() {
    rest();
    runLeg(-reach);
}

void GuidePen::rest() {
    Tween::killTweensBelow(body_);
    body_->setY(0);
    gleam_->setY(-length());
}

// Each leg starts the next with the opposite sign: from 0 to -6, then to 6, then to -6 again.
void GuidePen::runLeg(double to) {
    gleam_->setY(-length());
    Tween::to(gleam_, legTime).y(length()).replace();
    Tween::to(body_, legTime).y(to).onComplete({this, [this, to] { runLeg(-to); }});
}
