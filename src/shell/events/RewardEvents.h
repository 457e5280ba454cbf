#pragma once

#include "shell/NResponder.h"

namespace gc {
struct GC_SHOW_CHARGE_PANEL;
}

namespace ApplicationCMD {

/// The state, which is 0 when no reward waits, and its value.
inline constexpr BusEvent<int, int> ACTIVITY_REWARD_BUTTON_STATE{"ApplicationCMD_activity_reward_button"};
inline constexpr BusEvent<> CLOSE_RECHARGE_ACTIVITY{"ApplicationCMD_CLOSE_RECHARGE_ACTIVITY"};
inline constexpr BusEvent<> COST_RETURN_GIFT_SHOW{"ApplicationCMD_cost_return_gift_show"};
inline constexpr BusEvent<> FIRST_RECHARGE_LOG_LIST_SHOW{"ApplicationCMD_FIRST_RECHARGE_LOG_LIST_SHOW"};
inline constexpr BusEvent<> MONTH_RECHARGE_REWARD_OVERTIME_HINT{"ApplicationCMD_MONTH_RECHARGE_REWARD_OVERTIME_HINT"};
inline constexpr BusEvent<> RECHARGE_RETURN_GIFT_SHOW{"ApplicationCMD_recharge_return_gift_show"};
inline constexpr BusEvent<> REFRESH_MONTH_CARD_TIME_LEFT_MSG{"ApplicationCMD_REFRESH_MONTH_CARD_TIME_LEFT_MSG"};
inline constexpr BusEvent<> SCORE_EXCHANGE_GIFT_SHOW{"ApplicationCMD_score_exchange_gift_show"};
inline constexpr BusEvent<> SCORE_REWARD_SHOW{"ApplicationCMD_score_reward_show"};
inline constexpr BusEvent<> UPDATE_COST_RETURN_GIFT_SHOW{"ApplicationCMD_update_cost_return_gift_show"};
inline constexpr BusEvent<> UPDATE_RECHARGE_RETURN_GIFT_SHOW{"ApplicationCMD_update_recharge_return_gift_show"};
inline constexpr BusEvent<> UPDATE_SCORE_EXCHANGE_GIFT_SHOW{"ApplicationCMD_update_score_exchange_gift_shwo"};
inline constexpr BusEvent<> UPDATE_SCORE_REWARD_SHOW{"ApplicationCMD_update_score_reward_show"};
inline constexpr BusEvent<> UPDATE_TITLE_REWARD_NUM{"ApplicationCMD_update_title_reward_num"};
inline constexpr BusEvent<gc::GC_SHOW_CHARGE_PANEL> VIP_PANEL_INFO{"ApplicationCMD_VIP_panel_info"};

}  // namespace ApplicationCMD
