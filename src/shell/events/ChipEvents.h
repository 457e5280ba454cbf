#pragma once

#include "shell/NResponder.h"

namespace gc {
struct GC_CHIP_EQUIP_BAG_ITEMS;
struct GC_CHIP_ITEM_COMPOSIT_SELECT;
struct GC_CHIP_ITEM_TRANSFORM_SELECT;
struct GC_SECTERY_CHIP_TIPS;
}  // namespace gc

namespace ApplicationCMD {

/// The chips and the open slots of the equipment that the inlay tab chose last.
inline constexpr BusEvent<gc::GC_CHIP_EQUIP_BAG_ITEMS> CHIPS_IN_EQUIPMENT{"ApplicationCMD_chips_in_equipment"};
/// The chips recommended for the secretary of the inlay tab.
inline constexpr BusEvent<gc::GC_SECTERY_CHIP_TIPS> CHIPS_RECOMMENDED{"ApplicationCMD_chips_recommended"};
/// The recipe for the chip that the synthesis tab chose last.
inline constexpr BusEvent<gc::GC_CHIP_ITEM_COMPOSIT_SELECT> CHIP_SYNTHESIS_TERMS{"ApplicationCMD_chip_synthesis_terms"};
/// What the chip that the conversion tab chose last can become.
inline constexpr BusEvent<gc::GC_CHIP_ITEM_TRANSFORM_SELECT> CHIP_CONVERSION_TERMS{
    "ApplicationCMD_chip_conversion_terms"};

}  // namespace ApplicationCMD
