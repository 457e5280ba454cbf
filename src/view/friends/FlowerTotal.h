#pragma once

#include "platform/Callback.h"
#include "platform/Geometry.h"
#include "platform/Ref.h"

class GameImage;
class Sprite;
class TipsTextField;

/// The head of the flower windows: "Total", the flower, the count with its tooltip, and the way to the flower
/// ranking, a link on the tablet and a button on the phone.
struct FlowerTotal {
    struct Look {
        Rect caption;
        Point icon;
        double iconSize;
        Rect count;
        Point rank;
        bool rankAsLink;
        int textSize, linkSize;
    };

    /// Adds the head to `window`; `askRanking` runs at a tap on the way to the ranking.
    static FlowerTotal add(Sprite* window, const Look& look, Callback<void()> askRanking);

    Ref<GameImage> icon;
    Ref<TipsTextField> count;
};
