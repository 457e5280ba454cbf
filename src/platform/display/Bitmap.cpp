#include "platform/display/Bitmap.h"

#include <QPainter>

#include "platform/display/PaintingAhead.h"
#include "platform/display/QtGeometry.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"

void Bitmap::setImage(Image* image) {
    if (image == image_) return;
    image_ = image;
    contentChanged();
}

namespace {

/// Where and how large a transform paints a picture as a scaled copy; none where it turns or skews it.
struct Placed {
    QPoint corner;
    int width, height;
    bool flipX, flipY;
};

std::optional<Placed> placed(const Image& image, const QTransform& transform) {
    const Rect target = fromQt(transform.mapRect(toQt(image.rect())));
    // Rounding the size up makes pictures that meet overlap rather than leave a seam.
    constexpr double roundingNoise = 0.01;
    const int width = toPixel(std::ceil(target.width - roundingNoise));
    const int height = toPixel(std::ceil(target.height - roundingNoise));
    if (transform.type() > QTransform::TxScale || !Image::isSaneSize(width, height)) return {};
    return Placed{{toPixel(target.x), toPixel(target.y)}, width, height, transform.m11() < 0, transform.m22() < 0};
}

}  // namespace

void Bitmap::preparePainting() const {
    if (!image_) return;
    if (const auto where = placed(*image_, toQt(worldMatrix().then(Stage::instance()->view()))))
        image_->prepareScaled(where->width, where->height, where->flipX, where->flipY);
}

void Bitmap::holdOnlyThePaintedSize() {
    if (!image_) return;
    const auto where = placed(*image_, toQt(worldMatrix().then(Stage::instance()->view())));
    if (!where || where->flipX || where->flipY || QSize(where->width, where->height) == image_->pixels().size()) return;
    const Ref<Image> original = image_;
    const Size shown{width(), height()};
    const auto swap = [this, original, shown, size = QSize(where->width, where->height)] {
        if (image_ != original) return;
        // The copy that has come, or one made here if the picture changed meanwhile.
        setImage(make<Image>(original->scaled(size.width(), size.height(), false, false)));
        setSize(shown.width, shown.height);
    };
    if (original->scaledSoon(where->width, where->height, false, false, {this, swap})) swap();
}

void Bitmap::whenPaintable(const Image& picture, double scaleX, double scaleY, Callback<> ready) const {
    if (this->scaleX() == 0 || this->scaleY() == 0) return ready();
    const Matrix world = Matrix::scaling(scaleX / this->scaleX(), scaleY / this->scaleY()).then(worldMatrix());
    const auto where = placed(picture, toQt(world.then(Stage::instance()->view())));
    if (!where || picture.scaledSoon(where->width, where->height, where->flipX, where->flipY, ready)) ready();
}

void Bitmap::paintContent(QPainter& painter) const {
    // Laid over anything, a clear picture leaves it as it is.
    if (!image_ || image_->paintsNothing()) return;
    const auto where = placed(*image_, painter.transform());
    if (!where) {
        painter.drawImage(0, 0, image_->scaled(image_->width(), image_->height(), false, false));
        return;
    }
    // A large copy comes a moment later; meanwhile the picture is drawn scaled as it goes, which costs only the pixels
    // in view. Pictures drawn into one that is kept cannot wait.
    const auto repaint = [this] { const_cast<Bitmap*>(this)->contentChanged(); };
    const QImage* copy = image_->scaledSoon(where->width, where->height, where->flipX, where->flipY,
                                            Renderer::paintingTheScreen() ? Callback<>{this, repaint} : nullptr);
    if (!copy) {
        painter.drawImage(0, 0, image_->pixels());
        return;
    }
    painter.resetTransform();
    painter.drawImage(where->corner, *copy);
}

std::optional<Rect> Bitmap::opaqueContent() const {
    if (!image_) return {};
    const Rect inside = image_->opaqueInside();
    return inside.empty() ? std::nullopt : std::optional(inside);
}

void NineSlice::setImage(Image* image) {
    image_ = image;
    contentChanged();
    changedOnStage();
}

void NineSlice::setGrid(std::optional<Rect> grid) {
    grid_ = grid;
    contentChanged();
    changedOnStage();
}

void NineSlice::setWidth(double width) {
    if (!std::isfinite(width) || width_ == width) return;
    width_ = std::max(0.0, width);
    contentChanged();
    changedOnStage();
}

void NineSlice::setHeight(double height) {
    if (!std::isfinite(height) || height_ == height) return;
    height_ = std::max(0.0, height);
    contentChanged();
    changedOnStage();
}

Rect NineSlice::contentBounds() const {
    const Rect own = image_ ? image_->rect() : Rect{};
    return {0, 0, width_.value_or(own.width), height_.value_or(own.height)};
}

namespace {

/// How a nine-slice of that box is drawn: its slices' grid and whole pixels, unless it draws nothing.
struct Slicing {
    Rect grid;
    int width, height;
};

std::optional<Slicing> slicingOf(const Image* image, const std::optional<Rect>& grid, const Rect& box) {
    const int width = toPixel(box.width), height = toPixel(box.height);
    if (!image || !Image::isSaneSize(width, height)) return {};
    const Rect own = image->rect();
    return Slicing{grid.value_or(Rect{own.width / 3, own.height / 3, own.width / 3, own.height / 3}), width, height};
}

}  // namespace

void NineSlice::paintContent(QPainter& painter) const {
    if (const auto slicing = slicingOf(image_, grid_, contentBounds()))
        image_->drawNineSliced(painter, toQt(contentBounds()), slicing->grid, slicing->width, slicing->height);
}

std::optional<Node::ThreadPainting> NineSlice::paintingForThreads() const {
    const auto slicing = slicingOf(image_, grid_, contentBounds());
    if (!slicing) return ThreadPainting{[](QPainter&) {}};
    return ThreadPainting{
        image_->nineSlicedPainting(toQt(contentBounds()), slicing->grid, slicing->width, slicing->height),
        image_->changes()};
}

void NineSlice::handleEvent(Event& event) {
    if (event.type == EventType::AddedToStage && event.target == this) changedOnStage();
}

void NineSlice::changedOnStage() {
    if (onStage()) PaintingAhead::placed(*this);
}
