#pragma once

#include "shell/events/MaskKey.h"

namespace MaskLoadingType {

/// What the soul and hunting screens wait for.
inline constexpr MaskKey SHANGHUN_FACE_INFO{"SHANGHUN_FACE_INFO"};
inline constexpr MaskKey MINGGE_HUNT_FACE{"MINGGE_HUNT_FACE"};

}  // namespace MaskLoadingType
