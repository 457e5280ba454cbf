#pragma once

#include "shell/NResponder.h"

namespace gc {
struct GC_HELP_REFRASH_QUEST;
struct GC_RESPONDS_REFRASH;
}  // namespace gc

namespace ApplicationCMD {

/// The member asked to refresh the player's quest, and the wait before the next ask; for the help window, shown.
inline constexpr BusEvent<gc::GC_RESPONDS_REFRASH> QUEST_HELP_ASKED{"ApplicationCMD_quest_help_asked"};
/// A member's quest after the player refreshed it, with the counts; for the help window, shown.
inline constexpr BusEvent<gc::GC_HELP_REFRASH_QUEST> QUEST_HELP_GIVEN{"ApplicationCMD_quest_help_given"};
/// The trade congress is over: the reputation gained, for the congress window, shown or not.
inline constexpr BusEvent<int> CONGRESS_FINISHED{"ApplicationCMD_congress_finished"};

}  // namespace ApplicationCMD
