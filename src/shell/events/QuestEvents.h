#pragma once

#include "shell/NResponder.h"

namespace ApplicationCMD {

/// A quest has been handed in.
inline constexpr BusEvent<> QUEST_FINISHED{"ApplicationCMD_quest_finished"};

}  // namespace ApplicationCMD
