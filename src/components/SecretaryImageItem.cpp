/*
 * Stacks the picture on an image of fixed size and answers touches by pixel: one hit test guards
 * both the highlight ring and the tap, while leaving takes the ring off untested.
 */
#include "components/SecretaryImageItem.h"

#include "components/GameImage.h"
#include "utils/ColorUtil.h"

namespace {

constexpr int touchAreaWidth = 325, touchAreaHeight = 466;

}  // namespace

SecretaryImageItem::SecretaryImageItem() {}

void SecretaryImageItem::build() {
    add(make<Bitmap>(make<Image>(touchAreaWidth, touchAreaHeight)));
    // The lambda reads imageLoadCompleteFunc only when it is called, so the owner can set it after
    // build.
    const Callback<> loaded{this, [this] { imageLoadCompleteFunc(); }};
    image_ = add(make<GameImage>(GameImageType::SECRETARY_BODY, true, loaded));
}

void SecretaryImageItem::setImagePath(const std::string& path) { image_->setImagePath(path); }

void SecretaryImageItem::touchOnItem(Event& event) {
    if (hits(event)) ColorUtil::addColorRing(this);
}

void SecretaryImageItem::touchOutItem(Event&) { ColorUtil::removeColorRing(this); }

void SecretaryImageItem::tapItem(Event& event) {
    if (!hits(event)) return;
    ColorUtil::removeColorRing(this);
    questPanelRequested.emit();
}

bool SecretaryImageItem::hits(const Event& event) const {
    const Point point = globalToLocal(event.stagePoint);
    const Image* picture = image_->image();
    // The rect test comes first so that alphaAt is asked only about points inside the picture.
    return picture && picture->rect().contains(point) && picture->alphaAt(toInt(point.x), toInt(point.y)) > 0;
}
