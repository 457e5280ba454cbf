#pragma once

#include "view/contracts/NamedDoor.h"
#include "view/contracts/ScreenKeys.h"

/// The door of the business districts' map (`app/ZoneMapWiring.cpp`).
struct ZoneMapDoor : NamedDoor {
    static constexpr ScreenKey key = FaceType::FACE_ZONE_MAP;
    /// Back to it, moving as the opening says (the world map, a battle); at once (the HUD's button, a link to a
    /// district); sliding in (a text's link to the map).
    enum class Way { Back, AtOnce, SlidingIn };
    static void open(Way way, const Opening& opening = {});
};
