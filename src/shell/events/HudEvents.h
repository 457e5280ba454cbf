#pragma once

#include "shell/Long.h"
#include "shell/NResponder.h"

struct CdQueueInfoData;
struct NoticeTipsInfoData;
struct OpenedFuncInfoData;

/// Whether small messages take the place of those shown, or join them.
enum class SmallMessages { List, AddOne };

/// The function buttons whose glow is decided anew on `MAINSCENE_EFFECT_SHOW`.
enum class MainSceneEffect { HuHang, CeoBattle, MonthCard };

namespace ApplicationCMD {

inline constexpr BusEvent<> BATTLE_3V3_PRESENT_BUTTON{"ApplicationCMD_BATTLE_3V3_PRESENT_BUTTON"};
inline constexpr BusEvent<> BATTLE_KUA_FU_3V3_PRESENT_BUTTON{"ApplicationCMD_BATTLE_KUA_FU_3V3_PRESENT_BUTTON"};
inline constexpr BusEvent<> BOSS_BATTLE_PRESENT_BUTTON{"ApplicationCMD_boss_battle_present_button"};
/// The number of packs that wait in the mall, for the badge of the VIP button.
inline constexpr BusEvent<int> CAN_GET_PRIZE_NUM_POP{"ApplicationCMD_CAN_GET_PRIZE_NUM_POP"};
inline constexpr BusEvent<> CDQUEUE_SHAKE{"ApplicationCMD_cdQueue_shake"};
inline constexpr BusEvent<int> CD_ITEM_COUNT_OVER{"ApplicationCMD_Cd_item_count_over"};    // the `CDType`
inline constexpr BusEvent<int> CD_ITEM_COUNT_START{"ApplicationCMD_Cd_item_count_start"};  // the `CDType`
/// The `CDType`, and all its cool-downs.
inline constexpr BusEvent<int, std::vector<Ref<CdQueueInfoData>>> CD_LIST_UPDATE{"ApplicationCMD_Cd_list_update"};
inline constexpr BusEvent<> CEO_BATTLE_KUA_FU_PRESENT_BUTTON{"ApplicationCMD_ceo_battle_kua_fu_present_button"};
inline constexpr BusEvent<> CEO_BATTLE_PRESENT_BUTTON{"ApplicationCMD_ceo_battle_present_button"};
inline constexpr BusEvent<> CEO_BATTLE_YGPZ_PRESENT_BUTTON{"ApplicationCMD_CEO_BATTLE_YGPZ_PRESENT_BUTTON"};
inline constexpr BusEvent<std::string> CHAT_SILIAO_TARGET_CHANGE{"ApplicationCMD_chat_siliao_target_change"};
inline constexpr BusEvent<> COMMON_ACTIVE_PRESENT{"ApplicationCMD_common_active_present"};
inline constexpr BusEvent<> CONTINUE_ON_LINE_PRESENT{"ApplicationCMD_continue_on_line_present"};
/// 1 when a quest can now be collected, 0 when none can any more.
inline constexpr BusEvent<int> CURRENT_QUEST_FINISH_NUM_CHANGE{"ApplicationCMD_current_quest_finish_num_change"};
inline constexpr BusEvent<> FRIEND_CHAT_GET_MESSAGE{"ApplicationCMD_friend_chat_get_message"};
/// True puts the first waiting function in place without the new-function panel.
inline constexpr BusEvent<bool> GAMESCENE_ADD_FUNCTIONBUTTON{"ApplicationCMD_gamescene_add_functionbutton"};
inline constexpr BusEvent<> GAMESCENE_ADD_NEW_FUNCTION{"ApplicationCMD_gamescene_add_new_function"};
/// A function has joined the queue of new functions, by its id; true when it had been open before and was closed.
inline constexpr BusEvent<int, bool> FUNCTION_QUEUED{"ApplicationCMD_function_queued"};
inline constexpr BusEvent<OpenedFuncInfoData> GAMESCENE_DELETE_FUNCTIONBUTTON{
    "ApplicationCMD_gamescene_delete_functionbutton"};
inline constexpr BusEvent<int> JIA_JI_LING_QUE_TIMES_CHANGE{"ApplicationCMD_jia_ji_ling_que_times_change"};
inline constexpr BusEvent<int> JING_JI_CHANG_NUM_CHANGE{"ApplicationCMD_JING_JI_CHANG_NUM_CHANGE"};
/// The flag counts only for the month card; the others glow as their models say.
inline constexpr BusEvent<MainSceneEffect, bool> MAINSCENE_EFFECT_SHOW{"ApplicationCMD_mainscene_effect_show"};
inline constexpr BusEvent<> MAIN_SCENE_BUTTON_EFFECT{"ApplicationCMD_main_button_effect"};
/// 1 glows.
inline constexpr BusEvent<int> MAIN_SCENE_BUTTON_FIRSTRECHARGE_EFFECT{
    "ApplicationCMD_main_scene_button_firstrecharge_effect"};
/// 1 glows.
inline constexpr BusEvent<int> MAIN_SCENE_BUTTON_MEIRI_FANLI_EFFECT{
    "ApplicationCMD_main_scene_button_meiri_fanli_effect"};
/// How many chamber events hold a prize.
inline constexpr BusEvent<int> MAIN_SCENE_BUTTON_SHANGHUI_HUODONG_EFFECT{
    "ApplicationCMD_main_scene_button_shanghui_huodong_effect"};
/// The picture id and the id of the chief secretary.
inline constexpr BusEvent<int, Long> MAIN_UI_SECRETARY_BODY_CHANGE{"ApplicationCMD_Main_ui_secretary_body_change"};
inline constexpr BusEvent<> ON_LINE_PRESENT{"ApplicationCMD_on_line_present"};
/// The function and the count.
inline constexpr BusEvent<int, int> RECHARGE_ACTIVITY_TIMES_CHANGE{"ApplicationCMD_recharge_activity_times_change"};
inline constexpr BusEvent<SmallMessages, std::vector<Ref<NoticeTipsInfoData>>> SMALL_MESSAGE_RECEIVE{
    "ApplicationCMD_small_message_receive"};
inline constexpr BusEvent<int> TAN_PAN_TIMES_CHANGE{"ApplicationCMD_tan_pan_times_change"};
inline constexpr BusEvent<int> WU_PIN_TIMES_CHANGE{"ApplicationCMD_wu_pin_times_change"};

}  // namespace ApplicationCMD
