#include "platform/display/Pixels.h"

#include <QBuffer>
#include <QImageReader>
#include <cstring>

#include "platform/display/Image.h"

namespace Pixels {
namespace {

constexpr QRgb opaqueWhite = 0xFFFFFFFF;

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

}  // namespace

QImage::Format storedFormat(bool transparent) {
    return transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

QImage decode(std::span<const u8> bytes) {
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    const char* format = data.startsWith("\x89PNG") ? "png" : data.startsWith("\xFF\xD8") ? "jpeg" : nullptr;
    if (!format) return {};
    QBuffer buffer(&data);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    if (!Image::isSaneSize(reader.size().width(), reader.size().height())) return {};
    const QImage pixels = reader.read();
    return pixels.isNull() ? pixels : pixels.convertToFormat(storedFormat(pixels.hasAlphaChannel()));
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
    for (int left = 0; left + cellWidth <= source.width(); left += cellWidth) {
        QImage cell(cellWidth, cellHeight, storedFormat(true));
        for (int y = 0; y < cellHeight; ++y) {
            auto* row = reinterpret_cast<QRgb*>(cell.scanLine(y));
            if (y < rows) {
                std::memcpy(row, reinterpret_cast<const QRgb*>(source.constScanLine(y)) + left,
                            std::size_t(cellWidth) * sizeof(QRgb));
            } else {
                std::fill_n(row, cellWidth, opaqueWhite);
            }
        }
        cells.push_back(trimAlpha ? trimmed(std::move(cell), *trimAlpha) : std::move(cell));
    }
    return cells;
}

}  // namespace Pixels
