#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Geometry.h"

/// Where the frames of one sprite sheet go, relative to the origin of what plays them. tools/artgen paints the sheets
/// from these same tables, so the two cannot drift apart.
struct SheetLayout {
    std::vector<Point> offsets;   // of each frame's top-left corner
    std::vector<Point> mirrored;  // the same for a frame that is drawn flipped
    Point farCorner;              // that no frame reaches beyond
};

using SheetTable = std::map<std::string, SheetLayout, std::less<>>;

namespace CommonEffectConfig {
/// By effect name.
const SheetTable& effectDataDictionary();
}  // namespace CommonEffectConfig

// By skill effect id, or by "Buff" and the buff type.
namespace ShoujiEffectConfig {
const SheetTable& dictionary();
}
namespace WebShoujiEffectConfig {
const SheetTable& dictionary();
}

// By sheet id: soldier, side and action.
namespace RoleDataConfig {
const SheetTable& posotionDictionary();
}
namespace WebRoleDataConfig {
const SheetTable& posotionDictionary();
}

namespace PassangerConfigData {
/// By sheet id: walker model and action.
const SheetTable& data();
}  // namespace PassangerConfigData
