#include "platform/display/Pixels.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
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

int rowsAPass(int width) { return std::clamp(int(mostPixelsAPass / std::max(1, width)), 1, mostRowsAPass); }

QImage scaled(const QImage& source, QSize size, bool flipX, bool flipY) {
    QImage result(size, storedFormat(source.hasAlphaChannel()));
    result.fill(0);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QTransform mirror(flipX ? -1 : 1, 0, 0, flipY ? -1 : 1, flipX ? size.width() : 0, flipY ? size.height() : 0);
    const int rows = rowsAPass(size.width());
    for (int top = 0; top < size.height(); top += rows) {
        painter.resetTransform();
        painter.setClipRect(0, top, size.width(), rows);
        painter.setTransform(mirror);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), source);
    }
    return result;
}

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
    return stored(reader.read());
}

QImage stored(const QImage& pixels) {
    if (pixels.isNull()) return pixels;
    const QImage::Format format = storedFormat(pixels.hasAlphaChannel());
    if (pixels.format() != QImage::Format_ARGB32 || format != storedFormat(true)) return pixels.convertToFormat(format);
    // What PNG with transparency decodes to. The toolkit would convert a large picture on its own threads.
    QImage result(pixels.size(), format);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x) to[x] = qPremultiply(from[x]);
    }
    return result;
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
