#pragma once

#include "shell/NResponder.h"

namespace gc {
struct GC_DIAMOND_PACKAGE_PANNEL;
struct GC_DIAMOND_SHOP;
struct GC_JEWELRYALLIANCE_BATTLE;
struct GC_WASH_DIAMOND_PANNEL_CONTENT;
}  // namespace gc

namespace ApplicationCMD {

/// The gems inlaid on the secretary whom the inlay screen shows.
inline constexpr BusEvent<gc::GC_DIAMOND_PACKAGE_PANNEL> INLAID_GEMS{"ApplicationCMD_inlaid_gems"};
/// The offers of the gem exchange.
inline constexpr BusEvent<gc::GC_DIAMOND_SHOP> GEM_OFFERS{"ApplicationCMD_gem_offers"};
/// The gem whose attributes are being reset.
inline constexpr BusEvent<gc::GC_WASH_DIAMOND_PANNEL_CONTENT> GEM_TO_RESET{"ApplicationCMD_gem_to_reset"};
/// The records of a fight of the jewel alliance, also for its screen while it is hidden.
inline constexpr BusEvent<gc::GC_JEWELRYALLIANCE_BATTLE> JEWEL_UNION_BATTLE{"ApplicationCMD_jewel_union_battle"};

}  // namespace ApplicationCMD
