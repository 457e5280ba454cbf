/*
 * Renders nodes and pictures into new images, and turns a picture's alpha into a vector shape. The
 * functions share no state: `drawToBitmap`, `scale` and `clip` leave their source as it was, while
 * `clear` and `dispose` change what they are given.
 */
#include "utils/BitmapUtil.h"

#include "platform/display/Shape.h"

namespace BitmapUtil {

Ref<Image> drawToBitmap(const Node* node) {
    const Rect bounds = node->localBounds();
    auto picture = make<Image>(toInt(bounds.width), toInt(bounds.height));
    // Bounds may start off the origin: at x -10 the node is drawn 10 to the right, so its left
    // edge lands on 0. A node with a clip rectangle is drawn unshifted.
    picture->draw(*node, node->clipRect() ? Matrix() : Matrix::translation(-bounds.x, -bounds.y));
    return picture;
}

Ref<Image> scale(const Image* picture, double scaleX, double scaleY) {
    auto result = make<Image>(toInt(picture->width() * scaleX), toInt(picture->height() * scaleY),
                              picture->transparent(), 0xFFFFFFFF);
    result->draw(*picture, Matrix::scaling(scaleX, scaleY));
    return result;
}

Ref<Image> clip(const Image* picture, const Rect& area) {
    auto result = make<Image>(toInt(area.width), toInt(area.height), picture->transparent());
    result->copyPixels(*picture, area, {});
    return result;
}

void clear(Image* picture) { picture->fill(picture->rect(), 0); }

Ref<Shape> getMask(const Image* picture, double level) {
    auto mask = make<Shape>();
    Graphics& graphics = mask->graphics().beginFill(0x000000);
    const int threshold = toInt(level * 255);
    for (int y = 0; y < picture->height(); ++y) {
        for (int x = 0; x < picture->width(); ++x) {
            const int start = x;
            while (x < picture->width() && picture->alphaAt(x, y) >= threshold) ++x;
            // Each run of matching pixels becomes one rectangle, 1 high. The loop's own `++x` then
            // skips the pixel that ended the run, already known to fail. Level 0 takes whole rows.
            if (x > start) graphics.drawRect(start, y, x - start, 1);
        }
    }
    return mask;
}

void dispose(const std::vector<Bitmap*>& bitmaps) {
    for (Bitmap* bitmap : bitmaps) {
        if (!bitmap) continue;
        bitmap->setImage(nullptr);
        bitmap->removeFromParent();
    }
}

}  // namespace BitmapUtil
