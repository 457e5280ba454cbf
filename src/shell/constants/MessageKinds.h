#pragma once

#include <string_view>

/// Where the text of a system message is shown.
namespace ServerPushMessageType {
inline constexpr int AUTO_TIP = 1, ERROR_MESSAGE = 2, CHAT_CHANNEL = 3, HSCROLL = 4, HSCROLL_AND_CHAT = 5,
                     COMMERCE_NOTICE = 7;
}

/// Option tags that travel as texts.
namespace CommonMessageType {
inline constexpr std::string_view EMPLOYEE_HIRE_COST_SHOW = "employee_hire_cost_show", BAG_OPEN_COST = "bag_open_cost";
}

namespace ChatScrope {
inline constexpr int SILIAO = 1;    // private
inline constexpr int SHANGHUI = 8;  // chamber
inline constexpr int WORLD = 16;
inline constexpr int NOTICE = 1111, COMMERCE_NOTICE = 2222;  // the client's own, never sent
}  // namespace ChatScrope
