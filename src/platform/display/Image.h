#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Callback.h"
#include "platform/Geometry.h"
#include "platform/Ref.h"

class Node;
class QImage;
class QPainter;
class QRectF;
class QSize;

/// A buffer of pixels: what a `Bitmap` shows. Pictures are shared, so change only one that you made or cloned.
class Image final : public Object {
public:
    enum class Channel { Blue, Green, Red, Alpha };
    static constexpr int longestSide = 16384;
    static constexpr int mostPixels = 4096 * 4096;

    static bool isSaneSize(s64 width, s64 height);
    /// Decodes PNG or JPEG and ignores bytes after the picture. Empty for anything else and for an absurd size.
    static Ref<Image> decode(std::span<const u8> bytes);
    /// The same, of the size that the header gives at once, while the decoder's threads decode the pixels: whatever
    /// reads them first waits for them, or decodes them itself. Empty when the header is no picture's.
    static Ref<Image> decodeSoon(std::vector<u8> bytes);

    /// Throws `std::length_error` for a size that is not sane; a side of 0 is allowed.
    Image(int width, int height, bool transparent = true, Pixel fill = 0);
    explicit Image(const QImage& pixels);
    ~Image() override;

    int width() const;
    int height() const;
    Rect rect() const { return {0, 0, double(width()), double(height())}; }
    bool transparent() const;
    Ref<Image> clone() const;
    /// A copy of another size whose corners, outside `grid`, keep their own size.
    Ref<Image> nineSliced(const Rect& grid, int width, int height) const;
    /// Cells of one row, left to right, as `Pixels::cutRow` cuts them.
    std::vector<Ref<Image>> cutRow(int cellWidth, int cellHeight, std::optional<int> trimAlpha) const;

    /// 0 outside the picture.
    Pixel pixel(int x, int y) const;
    int alphaAt(int x, int y) const { return int(pixel(x, y) >> 24); }
    /// The smallest rectangle around the pixels whose alpha is above the threshold; empty when there are none.
    Rect opaqueBounds(int threshold = 0) const;
    /// A rectangle in which every pixel is fully opaque, as `Pixels::opaqueInside` finds it: all of a picture without
    /// transparency. Found once for each change of the pixels.
    Rect opaqueInside() const;
    /// Whether every pixel is fully transparent, so that drawing it leaves what lies beneath as it is: a picture that
    /// only gives a touch its area. Found once for each change of the pixels. Asking counts as painting it, so that a
    /// later change of the pixels is painted.
    bool paintsNothing() const;

    void setPixel(int x, int y, Pixel pixel);
    void fill(const Rect& area, Pixel pixel);
    /// Makes every pixel whose alpha is at most the threshold fully transparent.
    void clearFaintPixels(int threshold);
    /// Replaces pixels, or with `blend` lays the source over them.
    void copyPixels(const Image& source, const Rect& from, Point to, bool blend = false);
    void copyChannel(const Image& source, const Rect& from, Point to, Channel read, Channel written);
    /// Draws a subtree with its filters. The node's own position, scale, rotation, alpha and visibility play no part.
    void draw(const Node& node, const Matrix& matrix = {});
    void draw(const Image& source, const Matrix& matrix = {});

    bool savePng(const std::string& path) const;

    // For the platform's own painting.
    const QImage& pixels() const;
    const QImage& scaled(int width, int height, bool flipX, bool flipY) const;
    /// Draws `nineSliced(grid, width, height)` into `to`, through a buffer that is kept for the next. Main thread only.
    void drawNineSliced(QPainter& painter, const QRectF& to, const Rect& grid, int width, int height) const;
    /// The same drawing as a call that any thread may make with a painter of its own, with the same pixels: of the
    /// picture as it is now, or once decoded while it is being decoded.
    std::function<void(QPainter&)> nineSlicedPainting(const QRectF& to, const Rect& grid, int width, int height) const;
    /// Rises with every change of the pixels.
    int changes() const;
    /// The same, but a large copy that is not there yet is made on the decoder's threads: null until it has come, and
    /// then `ready` is called. Without `ready`, as `scaled`.
    const QImage* scaledSoon(int width, int height, bool flipX, bool flipY, Callback<> ready) const;
    /// Has the decoder's threads make the copy that `scaled` would make, so that the painting that needs it later does
    /// not. A picture changed meanwhile drops it.
    void prepareScaled(int width, int height, bool flipX, bool flipY);
    /// Rises whenever a picture is changed after it has been painted.
    static int revisionOfPainted();

private:
    QImage& edit();
    /// Draws the picture nine-sliced over the whole of `target`.
    void paintNineSlices(QImage& target, const Rect& grid) const;
    /// The copy of that size when there is one; the picture itself at its own size.
    const QImage* copyOf(QSize size, bool flipX, bool flipY) const;
    const QImage& keep(QImage copy, bool flipX, bool flipY) const;
    /// Has the decoder's threads make that copy, unless they are making it already; `ready` is called when it came.
    void scaleOnThreads(QSize size, bool flipX, bool flipY, Callback<> ready) const;

    struct Data;
    std::unique_ptr<Data> data_;
};
