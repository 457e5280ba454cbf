#pragma once

#include <optional>
#include <span>

#include "platform/Callback.h"
#include "platform/Geometry.h"

class Node;

/// One tween in the life of a pop-up. What it does not name stays as it was.
struct PopUpStage {
    double delay = 0, duration = 0;  // seconds
    std::optional<double> x, y;      // from the start point
    std::optional<double> scale, alpha;
    std::optional<Color> glow;
};

/// How a pop-up moves. It starts transparent.
struct PopUpPath {
    /// Drops any run that the target is in. A direction other than 1 mirrors the sideways moves.
    void run(Node* target, Point start, int direction, Callback<> onEnd) const;

    double startScale = 1;
    std::span<const PopUpStage> stages;
    std::optional<Color> startGlow;
};
