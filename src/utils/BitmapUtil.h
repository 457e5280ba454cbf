#pragma once

#include "platform/display/Bitmap.h"

class Shape;

/// A picture is freed when its last holder lets go, so none of these releases its source.
namespace BitmapUtil {

/// Of the size of the node's bounds.
Ref<Image> drawToBitmap(const Node* node);
/// Drawn over opaque white.
Ref<Image> scale(const Image* picture, double scaleX = 1, double scaleY = 1);
Ref<Image> clip(const Image* picture, const Rect& area);
void clear(Image* picture);
/// A shape over the pixels whose alpha is at least the level, 0..1.
Ref<Shape> getMask(const Image* picture, double level = 0);
/// Empties each bitmap and takes it out of the tree.
void dispose(const std::vector<Bitmap*>& bitmaps);

}  // namespace BitmapUtil
