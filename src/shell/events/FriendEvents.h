#pragma once

#include "shell/NResponder.h"

struct RankingPage;
namespace gc {
struct GC_FLOWERSPNAL_UPDATE;
struct GC_FLOWERS_LOGPAGES;
}  // namespace gc

namespace ApplicationCMD {

/// A player's flower total after a gift, for the flower window.
inline constexpr BusEvent<gc::GC_FLOWERSPNAL_UPDATE> FLOWER_TOTAL{"ApplicationCMD_flower_total"};
/// A page of the player's flower log.
inline constexpr BusEvent<gc::GC_FLOWERS_LOGPAGES> FLOWER_LOG_PAGE{"ApplicationCMD_flower_log_page"};
/// A page of a ranking that does not bring the rankings up.
inline constexpr BusEvent<RankingPage> RANKING_PAGE{"ApplicationCMD_ranking_page"};

}  // namespace ApplicationCMD
