#pragma once

#include <vector>

#include "shell/NResponder.h"

struct AnnouncementInfoData;
struct ConsumeConfirmData;

namespace ApplicationCMD {

/// The server's notices, for the notice board.
inline constexpr BusEvent<std::vector<AnnouncementInfoData>> ANNOUNCEMENTS{"ApplicationCMD_announcements"};
/// The kinds of spending and whether the server asks before each.
inline constexpr BusEvent<std::vector<ConsumeConfirmData>> SPENDING_CONFIRMATIONS{
    "ApplicationCMD_spending_confirmations"};

}  // namespace ApplicationCMD
