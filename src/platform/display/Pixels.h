#pragma once

#include <QImage>
#include <optional>
#include <span>
#include <vector>

#include "platform/Numbers.h"

/// The work on pixels that touches no `Object`, so that any thread may do it.
namespace Pixels {

/// The toolkit hands a blit of more pixels than this to its threads, which costs more processor time than it saves.
inline constexpr s64 mostPixelsAPass = 30000;
/// It also hands a fill of 96 rows or more to its threads, whatever their width.
inline constexpr int mostRowsAPass = 64;
/// The rows of a pass of that width that the toolkit draws without its threads.
int rowsAPass(int width);

/// The format in which a picture is kept: premultiplied with transparency, else plain 32-bit.
QImage::Format storedFormat(bool transparent);
/// PNG or JPEG in the stored format; null for anything else and for an absurd size. Bytes after the picture are
/// ignored.
QImage decode(std::span<const u8> bytes);
/// The pixels in the stored format.
QImage stored(const QImage& pixels);
/// Cells of one row, left to right; rows of a cell that the strip does not reach are opaque white. With `trimAlpha`, a
/// cell loses the pixels whose alpha is at most that and keeps the rectangle around the rest (1 x 1 and clear when
/// nothing is left). None for a side that is not positive or for cells beyond the size limits.
/// Smoothly scaled to the size, then mirrored, in passes that keep the toolkit from its threads. Meant for sizes
/// between half and twice the picture's, where the smoothing of one pixel's neighbours is enough.
QImage scaled(const QImage& source, QSize size, bool flipX, bool flipY);
std::vector<QImage> cutRow(const QImage& strip, int cellWidth, int cellHeight, std::optional<int> trimAlpha);

}  // namespace Pixels
