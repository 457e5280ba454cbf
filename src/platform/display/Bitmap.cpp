#include "platform/display/Bitmap.h"

#include <QPainter>

#include "platform/display/QtGeometry.h"
#include "platform/display/Renderer.h"

void Bitmap::setImage(Image* image) {
    if (image == image_) return;
    image_ = image;
    contentChanged();
}

void Bitmap::paintContent(QPainter& painter) const {
    const QTransform transform = painter.transform();
    const Rect target = fromQt(transform.mapRect(toQt(image_->rect())));
    // Rounding the size up makes pictures that meet overlap rather than leave a seam.
    constexpr double roundingNoise = 0.01;
    const int width = toPixel(std::ceil(target.width - roundingNoise));
    const int height = toPixel(std::ceil(target.height - roundingNoise));
    if (transform.type() > QTransform::TxScale || !Image::isSaneSize(width, height)) {
        painter.drawImage(0, 0, image_->scaled(image_->width(), image_->height(), false, false));
        return;
    }
    // A large copy comes a moment later; meanwhile the picture is drawn scaled as it goes, which costs only the pixels
    // in view. Pictures drawn into one that is kept cannot wait.
    const auto repaint = [this] { const_cast<Bitmap*>(this)->contentChanged(); };
    const QImage* copy = image_->scaledSoon(width, height, transform.m11() < 0, transform.m22() < 0,
                                            Renderer::paintingTheScreen() ? Callback<>{this, repaint} : nullptr);
    if (!copy) {
        painter.drawImage(0, 0, image_->pixels());
        return;
    }
    painter.resetTransform();
    painter.drawImage(toPixel(target.x), toPixel(target.y), *copy);
}

void NineSlice::setImage(Image* image) {
    image_ = image;
    contentChanged();
}

void NineSlice::setGrid(std::optional<Rect> grid) {
    grid_ = grid;
    contentChanged();
}

void NineSlice::setWidth(double width) {
    if (!std::isfinite(width) || width_ == width) return;
    width_ = std::max(0.0, width);
    contentChanged();
}

void NineSlice::setHeight(double height) {
    if (!std::isfinite(height) || height_ == height) return;
    height_ = std::max(0.0, height);
    contentChanged();
}

Rect NineSlice::contentBounds() const {
    const Rect own = image_ ? image_->rect() : Rect{};
    return {0, 0, width_.value_or(own.width), height_.value_or(own.height)};
}

void NineSlice::paintContent(QPainter& painter) const {
    const int width = toPixel(contentBounds().width), height = toPixel(contentBounds().height);
    if (!image_ || !Image::isSaneSize(width, height)) return;
    const Rect own = image_->rect();
    const Rect grid = grid_.value_or(Rect{own.width / 3, own.height / 3, own.width / 3, own.height / 3});
    painter.drawImage(toQt(contentBounds()), image_->nineSliced(grid, width, height)->pixels());
}
