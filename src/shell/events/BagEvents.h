#pragma once

#include "shell/NResponder.h"
#include "shell/events/MaskKey.h"

struct EnhanceItem;
namespace gc {
struct GC_MEDAL_SYNTHETIC_BY_BOND;
}  // namespace gc

namespace ApplicationCMD {

inline constexpr BusEvent<> BAGFULLFLAG{"ApplicationCMD_BagFullFlag"};
inline constexpr BusEvent<> BAG_OPEN_COST{"ApplicationCMD_Bag_open_cost"};
inline constexpr BusEvent<> EQUIP_UPGRADE_FACE{"ApplicationCMD_equip_upgrade_face"};
inline constexpr BusEvent<EnhanceItem> EQUIP_UPGRADE_INFO{"ApplicationCMD_equip_upgrade_info"};
/// One-tap enhancing has been unlocked.
inline constexpr BusEvent<> ONE_TAP_ENHANCING_OPENED{"ApplicationCMD_one_tap_enhancing_opened"};
/// A piece of equipment has gained a level.
inline constexpr BusEvent<> EQUIP_LEVELLED_UP{"ApplicationCMD_equip_levelled_up"};
/// Whether diamonds can pay for the forging of the shown recipe, and how many.
inline constexpr BusEvent<gc::GC_MEDAL_SYNTHETIC_BY_BOND> FORGE_DIAMOND_OFFER{"ApplicationCMD_forge_diamond_offer"};
inline constexpr BusEvent<> REFURESH_SEC_EQUIP_GEM{"ApplicationCMD_REFURESH_SEC_EQUIP_GEM"};

}  // namespace ApplicationCMD

namespace MaskLoadingType {

/// What the feature's screens wait for behind the busy mask.
inline constexpr MaskKey BAG_ITEM_USE{"BAG_ITEM_USE"};
inline constexpr MaskKey CHANGE_BAG_SCENE{"CHANGE_BAG_SCENE"};
inline constexpr MaskKey EQUIP_UPGRADE{"EQUIP_UPGRADE"};
inline constexpr MaskKey EQUIP_UPGRADE_INFO{"EQUIP_UPGRADE_INFO"};
inline constexpr MaskKey EQUIP_UPGRADE_MENU{"EQUIP_UPGRADE_MENU"};
inline constexpr MaskKey EQUIP_UPGRADE_PANEL{"EQUIP_UPGRADE_PANEL"};

}  // namespace MaskLoadingType
