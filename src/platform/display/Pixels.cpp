/*
 * Turns encoded bytes into pixels in one of two 32-bit layouts and works on such pixels row by
 * row: masking, scaling, cutting a strip into cells and finding an opaque rectangle. Decoding goes
 * from borrowed bytes through a reader picked by their first bytes to `stored`, which the other
 * operations also use to bring foreign formats into those layouts. `Decoding` wraps this for
 * several threads: whichever caller claims it first decodes, and a caller that needs the pixels
 * waits for that one.
 */
#include "platform/display/Pixels.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "platform/display/Image.h"

namespace Pixels {
namespace {

constexpr QRgb opaqueWhite = 0xFFFFFFFF;

// Clears the pixels whose alpha is at most the threshold, inside the kept box too, and cuts the
// cell to the box around the others. A cell in which none remains becomes a single clear pixel, so
// it still has a picture and its place in the row.
QImage trimmed(QImage cell, int threshold) {
    int left = cell.width(), right = -1, top = -1, bottom = -1;
    for (int y = 0; y < cell.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(cell.scanLine(y));
        for (int x = 0; x < cell.width(); ++x) {
            if (qAlpha(row[x]) <= threshold) {
                row[x] = 0;
                continue;
            }
            left = std::min(left, x);
            right = std::max(right, x);
            if (top < 0) top = y;
            bottom = y;
        }
    }
    if (top < 0) {
        QImage clear(1, 1, storedFormat(true));
        clear.fill(0);
        return clear;
    }
    return cell.copy(left, top, right - left + 1, bottom - top + 1);
}

// The area must lie within the pixels. An empty one counts as opaque, which is why `opaqueInside`
// tests for emptiness itself.
bool opaque(const QImage& pixels, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y)) + area.left();
        if (!std::all_of(row, row + area.width(), [](QRgb pixel) { return qAlpha(pixel) == 0xFF; })) return false;
    }
    return true;
}

}  // namespace

QImage clear(QSize size) {
    QImage pixels(size, storedFormat(true));
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    // Smaller pictures share the pages of the allocator's heaps, which are mostly there already.
    constexpr qsizetype ownPages = 256 << 10;
    if (pixels.sizeInBytes() >= ownPages) {
        const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
        const auto start = reinterpret_cast<std::uintptr_t>(pixels.bits());
        // Only pages that lie wholly inside the buffer are asked for, so the start is rounded up
        // and the end down. With pages of 4096, a buffer of 300000 bytes at 5000 gives 8192 to
        // 303104; the fill below touches the rest.
        const std::uintptr_t first = (start + page - 1) / page * page;
        const std::uintptr_t end = (start + std::uintptr_t(pixels.sizeInBytes())) / page * page;
        // A kernel without it refuses, and the writes fault the pages in as before.
        if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
    }
#endif
    pixels.fill(0);
    return pixels;
}

// Works on colours without premultiplication, so that a new alpha does not distort the other
// channels. Reading at 16 and writing at 24 puts red into alpha: 0xFF800000 over 0xFF204060 gives
// 0x80204060, stored premultiplied as 0x80102030. Without `premultiplied` the result is forced
// opaque.
void copyChannel(const QRgb* in, QRgb* out, int count, int readShift, int writeShift, bool premultiplied) {
    for (int x = 0; x < count; ++x) {
        const QRgb value = qUnpremultiply(in[x]) >> readShift & 0xFF;
        const QRgb others = qUnpremultiply(out[x]) & ~(0xFFu << writeShift);
        const QRgb written = others | value << writeShift;
        out[x] = premultiplied ? qPremultiply(written) : written | 0xFF000000;
    }
}

// The result has the size of the transparency, and colours beyond it are cut off. The mask's red
// replaces the alpha that the colours had; it is not multiplied with it.
QImage masked(const QImage& colors, const QImage& transparency) {
    QImage result = clear(transparency.size());
    // Both stored formats keep an opaque pixel's alpha, so the colours' rows are copied as they are.
    const QImage own = stored(colors);
    const int width = std::min(own.width(), result.width()), rows = std::min(own.height(), result.height());
    for (int y = 0; y < rows; ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(own.constScanLine(y)), width,
                    reinterpret_cast<QRgb*>(result.scanLine(y)));
    const QImage mask = stored(transparency);
    for (int y = 0; y < result.height(); ++y) {
        copyChannel(reinterpret_cast<const QRgb*>(mask.constScanLine(y)), reinterpret_cast<QRgb*>(result.scanLine(y)),
                    result.width(), 16, 24, true);
    }
    return result;
}

namespace {

/// The two pixels of a row or a column that a target pixel lies between, and the weight of the second in 256ths.
struct Tap {
    int first, second, weight;
};

// Lines up the centres of target and source pixels. From 4 pixels to 2, target 0 lies at 0.5, so
// it takes pixels 0 and 1 at weight 128, and target 1 takes 2 and 3. The clamp keeps both pixels
// inside the source at the borders; mirroring only stores the entries from the far end.
std::vector<Tap> taps(int target, int own, bool mirrored) {
    std::vector<Tap> found(static_cast<std::size_t>(target));
    for (int i = 0; i < target; ++i) {
        const double at = std::clamp((i + 0.5) * own / target - 0.5, 0.0, double(own - 1));
        const int first = int(at);
        found[std::size_t(mirrored ? target - 1 - i : i)] = {first, std::min(first + 1, own - 1),
                                                             int(std::lround((at - first) * 256))};
    }
    return found;
}

/// `a` and `b` weighed, two channels at a time; a mix of premultiplied pixels stays premultiplied.
QRgb mixed(QRgb a, QRgb b, unsigned weight) {
    // The weights add up to 256, so a channel reaches at most 255 * 256, which fits the 16 bits it
    // has until the shift and does not spill into its neighbour. For example, 200 and 100 at
    // weight 64 give (200 * 192 + 100 * 64) / 256 = 175.
    const unsigned kept = 256 - weight;
    const unsigned redBlue = ((a & 0xFF00FF) * kept + (b & 0xFF00FF) * weight) >> 8 & 0xFF00FF;
    const unsigned alphaGreen = ((a >> 8 & 0xFF00FF) * kept + (b >> 8 & 0xFF00FF) * weight) >> 8 & 0xFF00FF;
    return redBlue | alphaGreen << 8;
}

}  // namespace

// Needs a source and a size of at least one pixel each way, which `PictureDecoder::scale` checks.
// The positions are worked out once for each axis; every pixel then mixes two neighbours in the
// upper row, two in the lower, and those two results.
QImage scaled(const QImage& source, QSize size, bool flipX, bool flipY) {
    const QImage from = source.format() == QImage::Format_RGB32 ? source : stored(source);
    QImage result(size, from.format());
    const std::vector<Tap> across = taps(size.width(), from.width(), flipX),
                           down = taps(size.height(), from.height(), flipY);
    for (int y = 0; y < size.height(); ++y) {
        const Tap& row = down[std::size_t(y)];
        const auto* upper = reinterpret_cast<const QRgb*>(from.constScanLine(row.first));
        const auto* lower = reinterpret_cast<const QRgb*>(from.constScanLine(row.second));
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const Tap& column = across[std::size_t(x)];
            out[x] =
                mixed(mixed(upper[column.first], upper[column.second], unsigned(column.weight)),
                      mixed(lower[column.first], lower[column.second], unsigned(column.weight)), unsigned(row.weight));
        }
    }
    return result;
}

QImage::Format storedFormat(bool transparent) {
    return transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

namespace {

/// A reader of PNG or JPEG, or none.
std::unique_ptr<QImageReader> readerOf(QByteArray& data, QBuffer& buffer) {
    // The first bytes alone choose the format, and detection is switched off below so that no
    // other is tried. The reader keeps a pointer to the buffer, so the buffer and its data must
    // outlive it.
    const char* format = data.startsWith("\x89PNG") ? "png" : data.startsWith("\xFF\xD8") ? "jpeg" : nullptr;
    if (!format) return nullptr;
    auto reader = std::make_unique<QImageReader>(&buffer, format);
    reader->setAutoDetectImageFormat(false);
    return reader;
}

// Copies nothing: the bytes must stay in place for as long as the array is used.
QByteArray borrowed(std::span<const u8> bytes) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

}  // namespace

QImage decode(std::span<const u8> bytes) {
    QByteArray data = borrowed(bytes);
    QBuffer buffer(&data);
    const auto reader = readerOf(data, buffer);
    // The size is checked before any pixel is read, so a picture with an excessive size costs no
    // memory for its pixels.
    if (!reader || !Image::isSaneSize(reader->size().width(), reader->size().height())) return {};
    return stored(reader->read());
}

// Asks the reader for the size without decoding the pixels, and gives none for an unknown format
// or an empty or insane size.
std::optional<QSize> sizeOf(std::span<const u8> bytes) {
    QByteArray data = borrowed(bytes);
    QBuffer buffer(&data);
    const auto reader = readerOf(data, buffer);
    if (!reader) return std::nullopt;
    const QSize size = reader->size();
    if (size.width() <= 0 || size.height() <= 0 || !Image::isSaneSize(size.width(), size.height())) return std::nullopt;
    return size;
}

Decoding::Decoding(std::vector<u8> bytes) : bytes_(std::move(bytes)) {}

// True for the first caller only, whichever thread it is on; that caller must then decode, since
// the others rely on it.
bool Decoding::claim() {
    const std::lock_guard held(mutex_);
    return !std::exchange(begun_, true);
}

void Decoding::decodeUnlessBegun() {
    if (!claim()) return;
    // Runs without the lock, so that another thread's claim fails at once instead of waiting for
    // the decoding. Only the claimer touches the bytes, so reading them needs no lock either.
    QImage decoded = decode(bytes_);
    const std::lock_guard held(mutex_);
    pixels_ = std::move(decoded);
    bytes_ = {};
    done_ = true;
    finished_.notify_all();
}

// Decodes on the calling thread if nobody has begun, and otherwise blocks until the other thread
// is done. The pixels do not change after that, so the reference stays good without the lock while
// this object lives.
const QImage& Decoding::pixels() {
    decodeUnlessBegun();
    std::unique_lock held(mutex_);
    finished_.wait(held, [this] { return done_; });
    return pixels_;
}

// A null picture comes back as it is, which lets a failed read pass through `decode` as null.
QImage stored(const QImage& pixels) {
    if (pixels.isNull()) return pixels;
    const QImage::Format format = storedFormat(pixels.hasAlphaChannel());
    if (pixels.format() != QImage::Format_ARGB32 || format != storedFormat(true)) return pixels.convertToFormat(format);
    // What PNG with transparency decodes to. The toolkit would convert a large picture on its own threads.
    QImage result(pixels.size(), format);
    // The size is read once: a call for each pixel cost as much as the conversion.
    const int width = pixels.width(), height = pixels.height();
    for (int y = 0; y < height; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width; ++x) to[x] = qPremultiply(from[x]);
    }
    return result;
}

// Grows from the middle pixel along its row and column while they are opaque, then takes off edges
// that are not. The result is one opaque rectangle, not necessarily the largest, and is empty if
// the middle is not opaque. In a 10x10 picture with only the corner (0, 0) clear, the span is the
// whole picture, the top row goes, and 10x9 remains.
QRect opaqueInside(const QImage& pixels) {
    const int middleX = pixels.width() / 2, middleY = pixels.height() / 2;
    const auto solid = [&](int x, int y) { return qAlpha(pixels.pixel(x, y)) == 0xFF; };
    if (pixels.isNull() || !solid(middleX, middleY)) return {};
    int left = middleX, right = middleX, top = middleY, bottom = middleY;
    while (left > 0 && solid(left - 1, middleY)) --left;
    while (right < pixels.width() - 1 && solid(right + 1, middleY)) ++right;
    while (top > 0 && solid(middleX, top - 1)) --top;
    while (bottom < pixels.height() - 1 && solid(middleX, bottom + 1)) ++bottom;
    QRect area(QPoint(left, top), QPoint(right, bottom));
    for (bool shrunk = true; shrunk && !area.isEmpty();) {
        shrunk = false;
        for (const auto& [edge, inward] : std::initializer_list<std::pair<QRect, QMargins>>{
                 {{area.left(), area.top(), area.width(), 1}, {0, 1, 0, 0}},
                 {{area.left(), area.bottom(), area.width(), 1}, {0, 0, 0, 1}},
                 {{area.left(), area.top(), 1, area.height()}, {1, 0, 0, 0}},
                 {{area.right(), area.top(), 1, area.height()}, {0, 0, 1, 0}}}) {
            if (area.isEmpty() || opaque(pixels, edge & area)) continue;
            area = area.marginsRemoved(inward);
            shrunk = true;
            // Losing one edge shortens others, which may be opaque now, so the tests start over
            // with the smaller area.
            break;
        }
    }
    // The edges say nothing about a hole further in, so the whole area is tested last; with a hole
    // the answer is empty.
    return !area.isEmpty() && opaque(pixels, area) ? area : QRect();
}

std::vector<QImage> cutRow(const QImage& strip, int cellWidth, int cellHeight, std::optional<int> trimAlpha) {
    std::vector<QImage> cells;
    if (cellWidth <= 0 || cellHeight <= 0 || !Image::isSaneSize(strip.width(), cellHeight) ||
        !Image::isSaneSize(cellWidth, cellHeight))
        return cells;
    // Both stored formats have four bytes a pixel with the alpha on top, so rows copy as they are.
    const QImage source = strip.format() == QImage::Format_RGB32 || strip.format() == storedFormat(true)
                              ? strip
                              : strip.convertToFormat(storedFormat(true));
    const int rows = std::min(cellHeight, source.height());
    // A remainder narrower than a cell is dropped: a strip 100 wide gives three cells of 30, at 0,
    // 30 and 60.
    for (int left = 0; left + cellWidth <= source.width(); left += cellWidth) {
        QImage cell(cellWidth, cellHeight, storedFormat(true));
        for (int y = 0; y < cellHeight; ++y) {
            auto* row = reinterpret_cast<QRgb*>(cell.scanLine(y));
            if (y < rows) {
                std::memcpy(row, reinterpret_cast<const QRgb*>(source.constScanLine(y)) + left,
                            std::size_t(cellWidth) * sizeof(QRgb));
            } else {
                // Rows that the strip is too short for become opaque white, and trimming with a
                // threshold below 255 keeps them as content.
                std::fill_n(row, cellWidth, opaqueWhite);
            }
        }
        cells.push_back(trimAlpha ? trimmed(std::move(cell), *trimAlpha) : std::move(cell));
    }
    return cells;
}

}  // namespace Pixels
