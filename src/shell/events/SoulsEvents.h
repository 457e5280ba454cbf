#pragma once

#include "shell/NResponder.h"
#include "shell/events/MaskKey.h"

namespace gc {
struct GC_ONE_KEY_HUNT_ISOPEN;
struct GC_SHOP_ITEM_LIST_HUNT;
}  // namespace gc

namespace MaskLoadingType {

/// What the soul and hunting screens wait for.
inline constexpr MaskKey SHANGHUN_FACE_INFO{"SHANGHUN_FACE_INFO"};
inline constexpr MaskKey MINGGE_HUNT_FACE{"MINGGE_HUNT_FACE"};

}  // namespace MaskLoadingType

namespace ApplicationCMD {

/// A page of the business-soul exchange, for its screen (`FACE_SHANG_HUN_CHANGE` on phones, else
/// `PANEL_SHANG_HUN_CHANGE`), which opens just before.
inline constexpr BusEvent<gc::GC_SHOP_ITEM_LIST_HUNT> SOUL_EXCHANGE_PAGE{"ApplicationCMD_soul_exchange_page"};

/// Whether the one-key hunt is offered, for the hunting screen.
inline constexpr BusEvent<gc::GC_ONE_KEY_HUNT_ISOPEN> ONE_KEY_HUNT_OFFERED{"ApplicationCMD_one_key_hunt_offered"};

}  // namespace ApplicationCMD
