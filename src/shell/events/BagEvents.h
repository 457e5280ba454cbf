#pragma once

#include "shell/NResponder.h"

struct EnhanceItem;

namespace ApplicationCMD {

inline constexpr BusEvent<> BAGFULLFLAG{"ApplicationCMD_BagFullFlag"};
inline constexpr BusEvent<> BAG_OPEN_COST{"ApplicationCMD_Bag_open_cost"};
inline constexpr BusEvent<> EQUIP_UPGRADE_FACE{"ApplicationCMD_equip_upgrade_face"};
inline constexpr BusEvent<EnhanceItem> EQUIP_UPGRADE_INFO{"ApplicationCMD_equip_upgrade_info"};
inline constexpr BusEvent<> REFURESH_SEC_EQUIP_GEM{"ApplicationCMD_REFURESH_SEC_EQUIP_GEM"};

}  // namespace ApplicationCMD
