#pragma once

#include <QImage>

#include "platform/Geometry.h"

/// Pixels kept at device scale. They stay good while their node only moves or fades.
struct Raster {
    QImage pixels;
    QPoint offset;  // from the node's origin
    Matrix linear;  // the scale and rotation that they were painted at
    Matrix mask;    // where the mask lay
};

/// What the renderer remembers about a node.
struct PaintState {
    bool changed = true;
    bool changedBelow = false;
    QRect area;  // of the screen, that the subtree covered when last painted
    QRect lost;  // of the screen, that children covered which have left since
    std::unique_ptr<Raster> content, layer;
};
