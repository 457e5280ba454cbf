#pragma once

#include <string>
#include <vector>

#include "shell/NResponder.h"
#include "shell/events/MaskKey.h"

struct CommonItem;
namespace gc {
struct GC_SHOW_CHARGE_PANEL;
struct GC_DAY_CHONG_REWARD;
struct GC_DAY_CHONG_REWARD_CASE;
struct ReturnEventPage;
struct ReturnTierUpdate;
struct GC_ACTIVITY_SCORE_PRIZE;
struct GC_ACTIVITY_SCORE_LOTTERY_PRIZE;
struct GC_ACTIVITY_SCORE_LOTTERY_PRIZE_UPDATE;
}  // namespace gc

namespace ApplicationCMD {

/// The state, which is 0 when no reward waits, and its value.
inline constexpr BusEvent<int, int> ACTIVITY_REWARD_BUTTON_STATE{"ApplicationCMD_activity_reward_button"};
inline constexpr BusEvent<> CLOSE_RECHARGE_ACTIVITY{"ApplicationCMD_CLOSE_RECHARGE_ACTIVITY"};
inline constexpr BusEvent<gc::ReturnEventPage> COST_RETURN_GIFT_SHOW{"ApplicationCMD_cost_return_gift_show"};
/// The lines of the first top-up's log, newest first.
inline constexpr BusEvent<std::vector<std::string>> FIRST_RECHARGE_LOG_LIST_SHOW{
    "ApplicationCMD_FIRST_RECHARGE_LOG_LIST_SHOW"};
/// Mark-up.
inline constexpr BusEvent<std::string> MONTH_RECHARGE_REWARD_OVERTIME_HINT{
    "ApplicationCMD_MONTH_RECHARGE_REWARD_OVERTIME_HINT"};
/// The tiers of the monthly rebate, for its screen; the tablet's takes them only while it shows.
inline constexpr BusEvent<gc::GC_DAY_CHONG_REWARD> MONTH_RECHARGE_REWARD{"ApplicationCMD_month_recharge_reward"};
/// What the rebate's safe holds, for its window while it shows.
inline constexpr BusEvent<gc::GC_DAY_CHONG_REWARD_CASE> MONTH_RECHARGE_REWARD_CASE{
    "ApplicationCMD_month_recharge_reward_case"};
inline constexpr BusEvent<gc::ReturnEventPage> RECHARGE_RETURN_GIFT_SHOW{"ApplicationCMD_recharge_return_gift_show"};
inline constexpr BusEvent<std::string> REFRESH_MONTH_CARD_TIME_LEFT_MSG{
    "ApplicationCMD_REFRESH_MONTH_CARD_TIME_LEFT_MSG"};
inline constexpr BusEvent<gc::GC_ACTIVITY_SCORE_PRIZE> SCORE_EXCHANGE_GIFT_SHOW{
    "ApplicationCMD_score_exchange_gift_show"};
inline constexpr BusEvent<gc::GC_ACTIVITY_SCORE_LOTTERY_PRIZE> SCORE_REWARD_SHOW{"ApplicationCMD_score_reward_show"};
inline constexpr BusEvent<gc::ReturnTierUpdate> UPDATE_COST_RETURN_GIFT_SHOW{
    "ApplicationCMD_update_cost_return_gift_show"};
inline constexpr BusEvent<gc::ReturnTierUpdate> UPDATE_RECHARGE_RETURN_GIFT_SHOW{
    "ApplicationCMD_update_recharge_return_gift_show"};
/// 1 redraws the prizes.
inline constexpr BusEvent<int> UPDATE_SCORE_EXCHANGE_GIFT_SHOW{"ApplicationCMD_update_score_exchange_gift_shwo"};
inline constexpr BusEvent<gc::GC_ACTIVITY_SCORE_LOTTERY_PRIZE_UPDATE> UPDATE_SCORE_REWARD_SHOW{
    "ApplicationCMD_update_score_reward_show"};
/// The event's id and its count of rewards.
inline constexpr BusEvent<int, int> UPDATE_TITLE_REWARD_NUM{"ApplicationCMD_update_title_reward_num"};
inline constexpr BusEvent<gc::GC_SHOW_CHARGE_PANEL> VIP_PANEL_INFO{"ApplicationCMD_VIP_panel_info"};
/// The rewards of the VIP address book, for its window while it shows.
inline constexpr BusEvent<std::vector<Ref<CommonItem>>> VIP_MAIL_LIST_REWARDS{"ApplicationCMD_vip_mail_list_rewards"};
/// The server's verdict on the numbers: 1 accepted them.
inline constexpr BusEvent<int> VIP_MAIL_LIST_COMMITTED{"ApplicationCMD_vip_mail_list_committed"};

}  // namespace ApplicationCMD

namespace MaskLoadingType {
/// Over the lottery's run, which no touch may interrupt.
inline constexpr MaskKey SCORE_REWARD_PANEL{"SCORE_REWARD_PANEL"};
}  // namespace MaskLoadingType
