#pragma once

#include "shell/NResponder.h"

namespace gc {
struct GC_SKYSCRAPER_EQUIP_UPDATE_GOLD_STAR_INFO;
}  // namespace gc

namespace ApplicationCMD {

/// What a gold star would change on the piece of equipment that the add-star window asked about; the window takes it
/// also while it is closed.
inline constexpr BusEvent<gc::GC_SKYSCRAPER_EQUIP_UPDATE_GOLD_STAR_INFO> GOLD_STAR_EQUIP_INFO{
    "ApplicationCMD_gold_star_equip_info"};

}  // namespace ApplicationCMD
