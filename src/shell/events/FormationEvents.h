#pragma once

#include "shell/events/MaskKey.h"

namespace MaskLoadingType {

/// What the formation's screens wait for.
inline constexpr MaskKey BUZHEN_INIT_DATA_PROGRESS{"BUZHEN_INIT_DATA_PROGRESS"};

}  // namespace MaskLoadingType
