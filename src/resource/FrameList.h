#pragma once

#include <vector>

#include "platform/display/Image.h"

/// One frame of an animation.
struct SourceData {
    Ref<Image> data;
    double x = 0, y = 0;            // of the picture's top-left corner, from the origin of what plays it
    double rightX = 0, rightY = 0;  // the same for drawing it mirrored
};

/// The frames of one animation. A store hands the same list to everything that plays it.
struct FrameList final : Object {
    int size() const { return int(frames.size()); }

    std::vector<SourceData> frames;
};
