#pragma once

#include <QImage>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Geometry.h"

class Node;

/// Pixels kept at device scale. They stay good while their node only moves or fades.
struct Raster {
    QImage pixels;
    QPoint offset;  // from the node's origin
    Matrix linear;  // the scale and rotation that they were painted at
    Matrix mask;    // where the mask lay
    // Of a still sprite's pixels: the moving nodes left out of them, which are drawn over them; where nodes lay that
    // began to move after they were painted, in their own space; and where their corner was last drawn on the screen.
    std::vector<const Node*> over;
    std::vector<QRect> stale;
    std::optional<QPoint> drawnAt;
    // Where the moving nodes and the stale places lie on the screen, in the painting under way, and for each the node
    // that is drawn there alone, over these pixels, when nothing else lies there: null where all of the subtree is
    // drawn again.
    std::vector<QRect> overAreas;
    std::vector<const Node*> overAlone;
    s64 overAreasIn = -1;
    QRect opaque;  // a part of the pixels in which all are opaque
    // Of a node's raster that was cut to what is painted: all that the node covers at this scale and rotation, and
    // the part of it whose pixels are as they would be uncut, away from the cut edges by the reach of its filters.
    QRect whole, exact;
};

/// What the renderer remembers about a node.
struct PaintState {
    bool changed = true;
    bool changedBelow = false;
    QRect area;  // of the screen, that the subtree covered when last painted
    QRect lost;  // of the screen, that children covered which have left since
    // The last two paintings of the screen in which the node itself changed.
    s64 movedIn = 0, movedBefore = 0;
    std::unique_ptr<Raster> content, layer, still;
    // The content's pixels painted on the decoder's threads for the next painting of the screen, and the count of
    // changes of the content that they, or those on their way, are of.
    std::unique_ptr<Raster> ahead;
    s64 contentChanges = 0;
    std::optional<s64> aheadOf;
    int aheadVersion = 0;  // of `Node::paintingForThreads`, when they were painted
};
