#pragma once

#include <QImage>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "platform/Numbers.h"

/// The work on pixels that touches no `Object`, so that any thread may do it.
namespace Pixels {

/// The format in which a picture is kept: premultiplied with transparency, else plain 32-bit.
QImage::Format storedFormat(bool transparent);
/// PNG or JPEG in the stored format; null for anything else and for an absurd size. Bytes after the picture are
/// ignored.
QImage decode(std::span<const u8> bytes);
/// The pixels in the stored format.
QImage stored(const QImage& pixels);
/// The size that the header of PNG or JPEG gives, when it is sane and not empty.
std::optional<QSize> sizeOf(std::span<const u8> bytes);

/// Pixels that are decoded once, by whichever thread asks first; any other that asks meanwhile waits for them.
class Decoding {
public:
    explicit Decoding(std::vector<u8> bytes);
    Decoding(const Decoding&) = delete;

    void decodeUnlessBegun();
    /// Null when the bytes are no picture after all.
    const QImage& pixels();

private:
    bool claim();

    std::mutex mutex_;
    std::condition_variable finished_;
    bool begun_ = false, done_ = false;
    std::vector<u8> bytes_;
    QImage pixels_;
};
/// Clear pixels with transparency. A large picture has pages of its own, which its first writes would fault in one at
/// a time; they are asked for all at once, which costs about half as much.
QImage clear(QSize size);
/// Writes one channel of each pixel of a row into another channel of the pixels of another row, through their
/// unpremultiplied values; `premultiplied` says that the written row keeps its transparency premultiplied.
void copyChannel(const QRgb* in, QRgb* out, int count, int readShift, int writeShift, bool premultiplied);
/// The colours of one picture under the transparency of another's red channel, in the second's size, with
/// transparency: the colours are laid at the top left, and where they do not reach the pixels are black.
QImage masked(const QImage& colors, const QImage& transparency);
/// A rectangle around the middle of the pixels in which all are opaque, as far as the opaque pixels reach across and
/// down the middle and then as large as its edges allow; empty if there is none.
QRect opaqueInside(const QImage& pixels);
/// Cells of one row, left to right; rows of a cell that the strip does not reach are opaque white. With `trimAlpha`, a
/// cell loses the pixels whose alpha is at most that and keeps the rectangle around the rest (1 x 1 and clear when
/// nothing is left). None for a side that is not positive or for cells beyond the size limits.
/// Scaled to the size between neighbouring pixels, then mirrored, without the toolkit's painting, which any thread may
/// do up to the end of the process. Meant for sizes between half and twice the picture's, where two neighbours suffice.
QImage scaled(const QImage& source, QSize size, bool flipX, bool flipY);
std::vector<QImage> cutRow(const QImage& strip, int cellWidth, int cellHeight, std::optional<int> trimAlpha);

}  // namespace Pixels
