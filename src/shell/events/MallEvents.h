#pragma once

#include "shell/NResponder.h"

namespace gc {
struct GC_MYSTERY_SHOP_PANNEL;
}

namespace ApplicationCMD {

/// The pack of the mall with this unique id has been taken.
inline constexpr BusEvent<int> PRIZE_TAKEN{"ApplicationCMD_prize_taken"};
/// The offer of the mystery shop, for its screen (`FACE_MYSTICAL_SHOP` on phones, else `PANEL_MYSTICAL_SHOP`), which
/// opens just before.
inline constexpr BusEvent<gc::GC_MYSTERY_SHOP_PANNEL> MYSTERY_SHOP_OFFER{"ApplicationCMD_mystery_shop_offer"};

}  // namespace ApplicationCMD
