#pragma once

#include <string>

#include "shell/NResponder.h"
#include "shell/events/MaskKey.h"

namespace MaskLoadingType {

/// What the arena's lists wait for behind the busy mask.
inline constexpr MaskKey DUISHOU_LIST{"DUISHOU_LIST"};
inline constexpr MaskKey PAIHANGBANG_LIST{"PAIHANGBANG_LIST"};
inline constexpr MaskKey ZHANBAO_LIST{"ZHANBAO_LIST"};

}  // namespace MaskLoadingType

namespace ApplicationCMD {

/// The arena's news line, mark-up from the server; kept nowhere.
inline constexpr BusEvent<std::string> ARENA_GLOBAL_MESSAGE{"ApplicationCMD_arena_global_message"};
/// The arena's notice line, mark-up whose links name players.
inline constexpr BusEvent<std::string> ARENA_NOTICE{"ApplicationCMD_arena_notice"};

}  // namespace ApplicationCMD
