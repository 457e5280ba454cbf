/*
 * Counts the stage points that at least one frame of an effect covers visibly. Both counts ask the
 * function that seenAt makes, which takes a stage point back into the frames' space and reads
 * their alpha there; one count feeds it a grid of points, the other the solid pixels of a picture.
 */
#include "support/game/Glows.h"

#include <cmath>
#include <functional>

#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "resource/Effect.h"
#include "resource/FrameList.h"

namespace {

/// Whether a frame of the list shows a pixel that is seen at the stage point.
std::function<bool(Point)> seenAt(const Effect& effect, const FrameList& frames) {
    const Matrix toFrame = effect.worldMatrix().inverted();
    // The list is held by reference and must outlive this function; the matrix is a copy.
    return [toFrame, &frames](Point stage) {
        const Point at = toFrame.map(stage);
        for (const SourceData& frame : frames.frames) {
            if (frame.data && frame.data->rect().contains(at) && frame.data->alphaAt(int(at.x), int(at.y)) > seenAlpha)
                return true;
        }
        return false;
    };
}

}  // namespace

int pointsUnderFrames(const Effect& effect, const FrameList& frames, const Rect& box) {
    const auto seen = seenAt(effect, frames);
    int found = 0;
    for (double y = std::floor(box.y); y < box.bottom(); ++y) {
        // Points are pixel centres: a box from 10.2 to 12.4 is sampled at 10.5, 11.5 and 12.5.
        for (double x = std::floor(box.x); x < box.right(); ++x) found += seen({x + 0.5, y + 0.5}) ? 1 : 0;
    }
    return found;
}

int pictureUnderFrames(const Effect& effect, const FrameList& frames, const Bitmap& picture) {
    const Image* pixels = picture.image();
    if (!pixels) return 0;
    const auto seen = seenAt(effect, frames);
    int found = 0;
    for (int y = 0; y < pixels->height(); ++y) {
        for (int x = 0; x < pixels->width(); ++x) {
            if (pixels->alphaAt(x, y) > 128 && seen(picture.localToGlobal({x + 0.5, y + 0.5}))) ++found;
        }
    }
    return found;
}
