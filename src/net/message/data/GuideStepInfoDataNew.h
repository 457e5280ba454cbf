#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Ref.h"

class Node;
class Sprite;

/// A step of the phone's tutorial. The server scripts them in JSON; a screen may also fill one in itself.
struct GuideStepInfoDataNew : Object {
    /// Something on the screen that the step points at.
    struct Target {
        Ref<Node> item;    // found by `targetUI` when the step is about to show
        int w = 0, h = 0;  // of the hole; 0 takes the item's own
        int s = 0;         // the hole's shape: 1 rectangle, 2 ellipse
        int d = 0;         // 1 cuts the hole; otherwise the item is lifted above the dimming
        int f = 0;         // 1 draws the highlight frame
        std::string targetUI;
        bool complete = true;  // false when the script left a key out, which ends the guide at this step
    };

    /// Where a lifted item came from.
    struct ReaddTarget {
        Ref<Node> item;
        Ref<Sprite> parent;
        double x = 0, y = 0, sx = 1, sy = 1;
        int index = 0;
    };

    /// The steps of a guide, in order. Throws `std::invalid_argument` when the text is no list of steps or a step lacks
    /// a required key.
    static std::vector<Ref<GuideStepInfoDataNew>> parseGuide(std::string_view json);

    /// 0 a centred message; 1 to 4 pointer and message left of, right of, above, below the last target; 5 to 8 the
    /// message alone; 9 to 12 the pointer alone.
    int type = 0;
    int conditionType = 0;       // what it waits for: 0 nothing, 1 a bus event, 2 a face, 3 a panel
    std::string condition;       // the event's name, or the face's or panel's number
    std::string conditionValue;  // "show" or "hide"
    std::string checkPanel;      // the screen whose data may have come already
    std::string guideText;       // mark-up
    int showMask = 0;
    double maskAlpha = 0;
    std::string dispatch;  // the bus event raised once it shows
    double delay = 0;      // milliseconds
    int msgOffsetX = 0, msgOffsetY = 0;
    std::vector<Target> targets;
    std::vector<ReaddTarget> readdTargets;
};
