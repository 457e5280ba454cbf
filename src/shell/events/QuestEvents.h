#pragma once

#include "shell/NResponder.h"
#include "shell/events/MaskKey.h"

namespace MaskLoadingType {

/// What the feature's screens wait for behind the busy mask.
inline constexpr MaskKey QUESTION_LIST{"QUESTION_LIST"};

}  // namespace MaskLoadingType

namespace ApplicationCMD {

/// A quest has been handed in.
inline constexpr BusEvent<> QUEST_FINISHED{"ApplicationCMD_quest_finished"};

}  // namespace ApplicationCMD
