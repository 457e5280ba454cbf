#pragma once

#include <map>
#include <string>

#include "platform/Geometry.h"
#include "resource/tables/RoleData.h"

// The animation records of soldiers and walkers; SheetTables.h has the offsets of their frames. A lookup gives null
// for a model that its table lacks.

/// By ride picture: "1_1" to "16_2", "rideDefaultIcon1" and "rideDefaultIcon2".
using RideOffsets = std::map<std::string, Point, std::less<>>;

// A soldier's model id is its own id followed by the side: 0 attacks, 1 defends.
namespace RoleDataConfig {
const RoleData* getRoleData(std::string_view modelId);
const RideOffsets& rideOffsetDic();
}  // namespace RoleDataConfig

namespace WebRoleDataConfig {
const RoleData* getRoleData(std::string_view modelId);
const RideOffsets& rideOffsetDic();
}  // namespace WebRoleDataConfig

namespace PassangerConfigData {
const RoleData* getPassangerData(int modelId);
const RoleData* getPassangerData(std::string_view modelId);
}  // namespace PassangerConfigData
