#pragma once

#include "shell/NResponder.h"
#include "shell/events/MaskKey.h"

namespace gc {
struct GC_SHOW_ARRAY_PANEL;
}  // namespace gc

namespace ApplicationCMD {

/// Every answer about the formations, once the secretary model has stored it; the formation screens redraw from it,
/// also while they are hidden.
inline constexpr BusEvent<gc::GC_SHOW_ARRAY_PANEL> BUZHEN_PANEL_INFO{"ApplicationCMD_Buzhen_panel_info"};

}  // namespace ApplicationCMD

namespace MaskLoadingType {

/// What the formation's screens wait for.
inline constexpr MaskKey BUZHEN_INIT_DATA_PROGRESS{"BUZHEN_INIT_DATA_PROGRESS"};

}  // namespace MaskLoadingType
