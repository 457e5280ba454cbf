#pragma once

#include "shell/NResponder.h"
#include "shell/events/MaskKey.h"

struct EnhanceItem;

namespace ApplicationCMD {

inline constexpr BusEvent<> BAGFULLFLAG{"ApplicationCMD_BagFullFlag"};
inline constexpr BusEvent<> BAG_OPEN_COST{"ApplicationCMD_Bag_open_cost"};
inline constexpr BusEvent<> EQUIP_UPGRADE_FACE{"ApplicationCMD_equip_upgrade_face"};
inline constexpr BusEvent<EnhanceItem> EQUIP_UPGRADE_INFO{"ApplicationCMD_equip_upgrade_info"};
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
