#pragma once

#include <QImage>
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
/// Cells of one row, left to right; rows of a cell that the strip does not reach are opaque white. With `trimAlpha`, a
/// cell loses the pixels whose alpha is at most that and keeps the rectangle around the rest (1 x 1 and clear when
/// nothing is left). None for a side that is not positive or for cells beyond the size limits.
std::vector<QImage> cutRow(const QImage& strip, int cellWidth, int cellHeight, std::optional<int> trimAlpha);

}  // namespace Pixels
