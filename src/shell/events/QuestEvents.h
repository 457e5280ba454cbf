#pragma once

#include "shell/events/MaskKey.h"

namespace MaskLoadingType {

/// What the feature's screens wait for behind the busy mask.
inline constexpr MaskKey QUESTION_LIST{"QUESTION_LIST"};

}  // namespace MaskLoadingType
