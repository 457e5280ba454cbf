#pragma once

#include <cstddef>

#include "platform/display/Filter.h"

class QImage;

/// Applies filters to premultiplied pixels. `scale` is the number of device pixels to one of the node's own.
namespace FilterPainter {

/// How many device pixels the filters reach beyond what they are applied to.
int reach(const Filters& filters, double scale);
void apply(QImage& pixels, const Filter& filter, double scale);
/// One filter after the other, on the part of the pixels that they can change: as far as they reach from those that
/// are not clear. A text's layer is as large as its box, and its letters often take a small part of it.
void apply(QImage& pixels, const Filters& filters, double scale);
void apply(QImage& pixels, const ColorTransform& transform);
/// Whether blurs and glows work on eight reals at once where the processor can (they do unless told otherwise); the
/// pixels are the same either way.
void setWideVectors(bool allowed);
/// Whether a blur turns its values from rows to columns four by four at once where four classes lie side by side (it
/// does unless told otherwise); the pixels are the same either way.
void setSquareTurns(bool allowed);
/// Whether filters use again the space and the blurs that earlier ones kept, and keep theirs for the next (they do
/// unless told otherwise); the pixels are the same either way.
void setKeeping(bool allowed);
/// The bytes that the program keeps for its next filters, whichever threads applied them, which stay under one bound
/// together: space for the blurs of large pictures, and the blurs of the last small ones.
std::size_t keptSpace();

}  // namespace FilterPainter
