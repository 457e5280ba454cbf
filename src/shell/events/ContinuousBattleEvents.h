#pragma once

#include "shell/NResponder.h"

namespace ApplicationCMD {

/// A run of repeated battles or of a sweep has ended: its window empties its log, its time and its rounds left, also
/// while it is hidden.
inline constexpr BusEvent<> CLEAN_MISSION_ENDED{"ApplicationCMD_clean_mission_ended"};

}  // namespace ApplicationCMD
