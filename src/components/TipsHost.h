#pragma once

#include <string>

#include "platform/Geometry.h"
#include "platform/Ref.h"

/// A tooltip without buttons, which stays until the next press.
struct Tip {
    std::string markup;
    Point at;       // on the stage
    int width = 0;  // 0 fits the text
    int inset = 2, extraHeight = 4, leading = 0;
};

/// What the widgets need of the shared tooltip panel, which lives in a higher folder.
class TipsHost {
public:
    virtual ~TipsHost() = default;

    /// Set by start-up. Without a host no tooltip shows.
    static inline Weak<TipsHost> current;

    /// An empty text shows nothing.
    static void show(const Tip& tip) {
        if (current && !tip.markup.empty()) current->showTip(tip);
    }
    /// A text of the server's tips table. The width serves when the record names none; an unknown id shows nothing.
    static void showDicTips(int tipsId, Point at, int width = 0) {
        if (current) current->showTableTip(tipsId, at, width);
    }

protected:
    virtual void showTip(const Tip& tip) = 0;
    virtual void showTableTip(int tipsId, Point at, int width) = 0;
};
