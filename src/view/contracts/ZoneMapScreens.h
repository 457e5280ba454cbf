#pragma once

#include "view/contracts/ScreenKeys.h"

/// What the business districts' map opens at, its door's ways: the map as the player goes to it, or the district
/// that a link has asked the server for.
enum class ZonePage { Districts, AskedDistrict };
inline constexpr NamedDoor<ZonePage> zoneMapDoor{FaceType::FACE_ZONE_MAP};
