#include "platform/display/Image.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "platform/display/PictureDecoder.h"
#include "platform/display/PictureNames.h"
#include "platform/display/Pixels.h"
#include "platform/display/QtGeometry.h"
#include "platform/display/Renderer.h"

namespace {

// A skin may be shown at many sizes at once; a backdrop that is being zoomed must not keep them all.
constexpr std::size_t mostScaledCopies = 24, fewestScaledCopies = 2;
constexpr qsizetype mostScaledBytes = 4 << 20;
// Scaling a copy of this many pixels or more takes the main thread milliseconds, and the toolkit wakes its threads for
// it, which costs more than the scaling.
constexpr s64 leastScaledLater = 512 * 512;
// The buffer that nine-slices are drawn through is kept up to this size (4 MiB).
constexpr std::size_t mostKeptSlicePixels = 1 << 20;

int paintedRevision = 0;

// Pictures die on any thread that lets go of them last, and also after the end of `main`.
std::mutex namesLock;
std::unordered_map<const Image*, std::string>& names() {
    static auto* const kept = new std::unordered_map<const Image*, std::string>;
    return *kept;
}

/// The copy, named as its source.
Ref<Image> namedLike(Ref<Image> copy, const Image& source) {
    if (std::string name = PictureNames::of(source); !name.empty()) PictureNames::name(*copy, std::move(name));
    return copy;
}

struct ScaledCopy {
    bool flipX, flipY;
    QImage pixels;
};

QRgb stored(Pixel pixel, bool transparent) { return transparent ? qPremultiply(pixel) : pixel | 0xFF000000; }

QRect wholePixels(const Rect& rect) {
    return {toPixel(std::trunc(rect.x)), toPixel(std::trunc(rect.y)), toPixel(std::trunc(rect.width)),
            toPixel(std::trunc(rect.height))};
}

/// The four cuts along one axis of a nine-slice, in the source and in the target.
struct Cuts {
    std::array<int, 4> from, to;
};

Cuts cuts(double gridStart, double gridEnd, int source, int target) {
    const int start = std::clamp(toPixel(gridStart), 0, std::max(0, source - 1));
    const int end = std::clamp(toPixel(gridEnd), std::min(start + 1, source), source);
    const int borders = start + source - end;
    const double shrink = borders > target ? double(target) / borders : 1;
    const int head = toPixel(start * shrink);
    return {{0, start, end, source}, {0, head, std::max(head, target - toPixel((source - end) * shrink)), target}};
}

/// Draws the picture nine-sliced over the whole of `target`. Any thread may do it, with the same pixels on each.
void sliceOnto(QImage& target, const QImage& source, const Rect& grid) {
    if (target.isNull() || source.width() == 0 || source.height() == 0) return;
    const Cuts across = cuts(grid.x, grid.right(), source.width(), target.width());
    const Cuts down = cuts(grid.y, grid.bottom(), source.height(), target.height());
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    Renderer::inPasses(painter, target.rect(), [&](const QRect& band) {
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const auto cell = [&](const auto& xs, const auto& ys) {
                    return QRect(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
                };
                const QRect from = cell(across.from, down.from), to = cell(across.to, down.to);
                if (!from.isEmpty() && to.intersects(band)) painter.drawImage(to, source, from);
            }
        }
    });
}

/// Draws the slices, the picture nine-sliced at their size, into `to`. In bands, as the screen is painted, so that the
/// toolkit does not hand the drawing to its threads. Any thread may do it, with the same pixels on each.
void drawSlices(QPainter& painter, const QRectF& to, const QImage& slices) {
    const QRect target = painter.transform().mapRect(to).toAlignedRect();
    Renderer::inPasses(painter, target & QRect(0, 0, painter.device()->width(), painter.device()->height()),
                       [&](const QRect&) { painter.drawImage(to, slices); });
}

}  // namespace

struct Image::Data {
    struct Pending {
        QSize size;
        bool flipX, flipY;
        std::vector<Callback<>> waiting;
    };

    QImage pixels;
    std::shared_ptr<Pixels::Decoding> soon;  // the pixels, while they are being decoded
    QSize size;                              // meanwhile
    bool painted = false;
    int edits = 0;
    std::optional<QRect> opaqueInside;  // until the next edit
    std::optional<bool> clear;          // the same
    std::list<ScaledCopy> copies;       // the last used first
    std::list<Pending> pending;         // copies that the decoder's threads are making

    /// The copy of that size and mirroring, made the last used; none if there is none yet.
    ScaledCopy* find(const QSize& size, bool flipX, bool flipY) {
        const auto found = std::ranges::find_if(copies, [&](const ScaledCopy& copy) {
            return copy.pixels.size() == size && copy.flipX == flipX && copy.flipY == flipY;
        });
        if (found == copies.end()) return nullptr;
        copies.splice(copies.begin(), copies, found);
        return &copies.front();
    }
};

bool Image::isSaneSize(s64 width, s64 height) {
    return width >= 0 && height >= 0 && width <= longestSide && height <= longestSide && width * height <= mostPixels;
}

Ref<Image> Image::decode(std::span<const u8> bytes) {
    const QImage pixels = Pixels::decode(bytes);
    return pixels.isNull() ? nullptr : make<Image>(pixels);
}

Image::Image(int width, int height, bool transparent, Pixel fill) : data_(std::make_unique<Data>()) {
    if (!isSaneSize(width, height)) throw std::length_error("Absurd picture size");
    data_->pixels = QImage(width, height, Pixels::storedFormat(transparent));
    data_->pixels.fill(stored(fill, transparent));
}

Image::Image(const QImage& pixels) : data_(std::make_unique<Data>()) { data_->pixels = Pixels::stored(pixels); }

Image::~Image() { PictureNames::forget(this); }

Ref<Image> Image::decodeSoon(std::vector<u8> bytes) {
    const std::optional<QSize> size = Pixels::sizeOf(bytes);
    if (!size) return nullptr;
    auto picture = make<Image>(0, 0);
    picture->data_->size = *size;
    picture->data_->soon = std::make_shared<Pixels::Decoding>(std::move(bytes));
    PictureDecoder::decodeSoon(picture->data_->soon, {picture.get(), [] {}});
    return picture;
}

int Image::width() const { return data_->soon ? data_->size.width() : data_->pixels.width(); }
int Image::height() const { return data_->soon ? data_->size.height() : data_->pixels.height(); }
bool Image::transparent() const { return pixels().hasAlphaChannel(); }
Ref<Image> Image::clone() const { return namedLike(make<Image>(pixels()), *this); }

const QImage& Image::pixels() const {
    if (const auto soon = std::exchange(data_->soon, nullptr)) {
        const QImage& decoded = soon->pixels();
        // Bytes that are no picture after all leave it clear, at the size that their header gave.
        data_->pixels = decoded.size() == data_->size ? decoded : QImage(data_->size, Pixels::storedFormat(true));
        if (decoded.size() != data_->size) data_->pixels.fill(0);
    }
    return data_->pixels;
}
int Image::revisionOfPainted() { return paintedRevision; }
bool Image::savePng(const std::string& path) const { return pixels().save(QString::fromStdString(path), "png"); }

QImage& Image::edit() {
    pixels();
    if (std::exchange(data_->painted, false)) ++paintedRevision;
    ++data_->edits;
    data_->copies.clear();
    data_->opaqueInside.reset();
    data_->clear.reset();
    return data_->pixels;
}

Ref<Image> Image::nineSliced(const Rect& grid, int width, int height) const {
    auto result = make<Image>(width, height);
    paintNineSlices(result->edit(), grid);
    return namedLike(result, *this);
}

void Image::drawNineSliced(QPainter& painter, const QRectF& to, const Rect& grid, int width, int height) const {
    if (!isSaneSize(width, height)) return;
    // Only the main thread paints. A new picture of this size would have its pages faulted in and given back each
    // time, which cost a face's first frame more than drawing the slices; the kept buffer's pages come as they are
    // first written and then stay.
    static const std::unique_ptr<QRgb[]> kept(new QRgb[mostKeptSlicePixels]);
    if (s64(width) * height > s64(mostKeptSlicePixels))
        return drawSlices(painter, to, nineSliced(grid, width, height)->pixels());
    QImage slices(reinterpret_cast<uchar*>(kept.get()), width, height, qsizetype(width) * 4,
                  Pixels::storedFormat(true));
    slices.fill(0);
    paintNineSlices(slices, grid);
    drawSlices(painter, to, slices);
}

std::function<void(QPainter&)> Image::nineSlicedPainting(const QRectF& to, const Rect& grid, int width,
                                                         int height) const {
    if (!isSaneSize(width, height)) return [](QPainter&) {};
    // The pixels of now, shared: a change here detaches them. While they are being decoded, the thread decodes them
    // or waits for them, and takes them as `pixels` does.
    std::function<QImage()> source = [own = data_->pixels] { return own; };
    if (data_->soon) {
        source = [soon = data_->soon, size = data_->size] {
            const QImage& decoded = soon->pixels();
            if (decoded.size() == size) return decoded;
            QImage clear(size, Pixels::storedFormat(true));
            clear.fill(0);
            return clear;
        };
    }
    return [source = std::move(source), to, grid, width, height](QPainter& painter) {
        QImage slices(width, height, Pixels::storedFormat(true));
        slices.fill(0);
        sliceOnto(slices, source(), grid);
        drawSlices(painter, to, slices);
    };
}

int Image::changes() const { return data_->edits; }

void Image::paintNineSlices(QImage& target, const Rect& grid) const {
    if (rect().empty()) return;
    sliceOnto(target, pixels(), grid);
}

std::vector<Ref<Image>> Image::cutRow(int cellWidth, int cellHeight, std::optional<int> trimAlpha) const {
    std::vector<Ref<Image>> cells;
    for (const QImage& cell : Pixels::cutRow(pixels(), cellWidth, cellHeight, trimAlpha))
        cells.push_back(namedLike(make<Image>(cell), *this));
    return cells;
}

Pixel Image::pixel(int x, int y) const {
    if (!pixels().valid(x, y)) return 0;
    return qUnpremultiply(reinterpret_cast<const QRgb*>(pixels().constScanLine(y))[x]);
}

Rect Image::opaqueBounds(int threshold) const {
    const int columns = width();
    int left = columns, right = -1, top = -1, bottom = -1;
    for (int y = 0; y < height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels().constScanLine(y));
        for (int x = 0; x < columns; ++x) {
            if (qAlpha(row[x]) <= threshold) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            if (top < 0) top = y;
            bottom = y;
        }
    }
    return top < 0 ? Rect{} : fromQt(QRect(QPoint(left, top), QPoint(right, bottom)));
}

Rect Image::opaqueInside() const {
    if (!data_->opaqueInside) {
        const QImage& own = pixels();
        data_->opaqueInside = own.hasAlphaChannel() ? Pixels::opaqueInside(own) : own.rect();
    }
    return fromQt(*data_->opaqueInside);
}

bool Image::paintsNothing() const {
    data_->painted = true;
    if (!data_->clear) {
        const QImage& own = pixels();
        bool none = own.hasAlphaChannel() && own.depth() == 32;
        for (int y = 0; none && y < own.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(own.constScanLine(y));
            none = std::all_of(row, row + own.width(), [](QRgb pixel) { return qAlpha(pixel) == 0; });
        }
        data_->clear = none;
    }
    return *data_->clear;
}

void Image::setPixel(int x, int y, Pixel pixel) {
    if (pixels().valid(x, y)) reinterpret_cast<QRgb*>(edit().scanLine(y))[x] = stored(pixel, transparent());
}

void Image::fill(const Rect& area, Pixel pixel) {
    const QRect inside = wholePixels(area) & pixels().rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        std::fill_n(reinterpret_cast<QRgb*>(edit().scanLine(y)) + inside.x(), inside.width(),
                    stored(pixel, transparent()));
    }
}

void Image::clearFaintPixels(int threshold) {
    auto* first = reinterpret_cast<QRgb*>(edit().bits());
    std::replace_if(
        first, first + width() * height(), [=](QRgb pixel) { return qAlpha(pixel) <= threshold; }, 0);
}

void Image::copyPixels(const Image& source, const Rect& from, Point to, bool blend) {
    const QImage original = source.pixels();  // its own reference, so that a picture can be copied onto itself
    const QRect wanted = wholePixels(from), inside = wanted & original.rect();
    if (inside.isEmpty() || rect().empty()) return;
    QPainter painter(&edit());
    if (!blend) painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(wholePixels({to.x, to.y}).topLeft() + inside.topLeft() - wanted.topLeft(), original, inside);
}

// Row by row: the home map moves a whole backdrop's transparency over in one event.
void Image::copyChannel(const Image& source, const Rect& from, Point to, Channel read, Channel written) {
    const QImage original = source.pixels();  // its own reference, so that a picture can take its own channel
    const QPoint shift = wholePixels({to.x, to.y}).topLeft() - wholePixels(from).topLeft();
    const QRect inside = wholePixels(from) & original.rect() & pixels().rect().translated(-shift);
    if (inside.isEmpty()) return;
    QImage& target = edit();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        Pixels::copyChannel(reinterpret_cast<const QRgb*>(original.constScanLine(y)) + inside.left(),
                            reinterpret_cast<QRgb*>(target.scanLine(y + shift.y())) + inside.left() + shift.x(),
                            inside.width(), 8 * int(read), 8 * int(written), transparent());
    }
}

void Image::draw(const Node& node, const Matrix& matrix) {
    if (rect().empty()) return;
    QImage result = pixels();  // the subtree may show this very picture
    Renderer::drawInto(result, node, matrix);
    edit() = std::move(result);
}

void Image::draw(const Image& source, const Matrix& matrix) {
    if (rect().empty()) return;
    const QImage original = source.pixels();
    QPainter painter(&edit());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(toQt(matrix));
    painter.drawImage(0, 0, original);
}

namespace {

bool isLarge(const QImage& pixels, QSize size) {
    const auto between = [](int to, int from) { return to >= from / 2 && to <= 2 * from; };
    return s64(size.width()) * size.height() >= leastScaledLater && between(size.width(), pixels.width()) &&
           between(size.height(), pixels.height());
}

}  // namespace

const QImage* Image::copyOf(QSize size, bool flipX, bool flipY) const {
    data_->painted = true;
    if (size == pixels().size() && !flipX && !flipY) return &pixels();
    const ScaledCopy* copy = data_->find(size, flipX, flipY);
    return copy ? &copy->pixels : nullptr;
}

const QImage& Image::keep(QImage copy, bool flipX, bool flipY) const {
    auto& copies = data_->copies;
    copies.push_front({flipX, flipY, std::move(copy)});
    qsizetype bytes = 0;
    std::size_t kept = 0;
    copies.remove_if([&](const ScaledCopy& one) {
        bytes += one.pixels.sizeInBytes();
        return ++kept > mostScaledCopies || (kept > fewestScaledCopies && bytes > mostScaledBytes);
    });
    return copies.front().pixels;
}

const QImage& Image::scaled(int width, int height, bool flipX, bool flipY) const {
    const QSize size(width, height);
    if (const QImage* copy = copyOf(size, flipX, flipY)) return *copy;
    return keep(pixels().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).mirrored(flipX, flipY), flipX,
                flipY);
}

const QImage* Image::scaledSoon(int width, int height, bool flipX, bool flipY, Callback<> ready) const {
    const QSize size(width, height);
    if (!ready || !isLarge(pixels(), size)) return &scaled(width, height, flipX, flipY);
    if (const QImage* copy = copyOf(size, flipX, flipY)) return copy;
    scaleOnThreads(size, flipX, flipY, std::move(ready));
    return nullptr;
}

void Image::prepareScaled(int width, int height, bool flipX, bool flipY) {
    const QSize size(width, height);
    // Only the copies that painting the screen would have the threads make: the others are quick to make there.
    if (!isSaneSize(width, height) || !isLarge(pixels(), size) || data_->find(size, flipX, flipY)) return;
    scaleOnThreads(size, flipX, flipY, nullptr);
}

void Image::scaleOnThreads(QSize size, bool flipX, bool flipY, Callback<> ready) const {
    auto& pending = data_->pending;
    const auto same = [=](const Data::Pending& one) {
        return one.size == size && one.flipX == flipX && one.flipY == flipY;
    };
    if (const auto found = std::ranges::find_if(pending, same); found != pending.end()) {
        found->waiting.push_back(std::move(ready));
        return;
    }
    pending.push_back({size, flipX, flipY, {std::move(ready)}});
    const auto came = [this, same, flipX, flipY, edits = data_->edits](Image* copy) {
        auto& pending = data_->pending;
        const auto found = std::ranges::find_if(pending, same);
        if (found == pending.end()) return;
        const std::vector<Callback<>> waiting = std::move(found->waiting);
        pending.erase(found);
        // A picture changed meanwhile is scaled again when it is next painted.
        if (copy && edits == data_->edits && !data_->find(copy->pixels().size(), flipX, flipY))
            keep(copy->pixels(), flipX, flipY);
        for (const auto& one : waiting) one();
    };
    PictureDecoder::scale(*this, size.width(), size.height(), flipX, flipY, {this, came});
}

namespace PictureNames {

void name(const Image& picture, std::string name) {
    const std::scoped_lock locked(namesLock);
    names()[&picture] = std::move(name);
}

std::string of(const Image& picture) {
    const std::scoped_lock locked(namesLock);
    const auto found = names().find(&picture);
    return found == names().end() ? std::string() : found->second;
}

void forget(const Image* picture) {
    const std::scoped_lock locked(namesLock);
    names().erase(picture);
}

}  // namespace PictureNames
