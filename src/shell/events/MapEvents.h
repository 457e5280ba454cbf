#pragma once

#include <vector>

#include "shell/NResponder.h"
#include "shell/events/MaskKey.h"

struct MissionStageInfoAddFuncData;
namespace gc {
struct GC_ENTER_MISSION_STAGE;
struct MissionEnemyDetails;
}  // namespace gc

namespace ApplicationCMD {

/// 1 when a task of the dice board can be handed in.
inline constexpr BusEvent<int> CHUANG_GUAN_MAIN_SCENE{"ApplicationCMD_chuang_guan_main_scene"};
/// The marks on the points of an elite map.
inline constexpr BusEvent<std::vector<MissionStageInfoAddFuncData>> JING_YING_TUITU_MAP_NEW_FUNCTION_OPEN{
    "ApplicationCMD_Jing_Ying_TuituMapNewFunctionOpen"};
inline constexpr BusEvent<> SEC_WORLD_MAP_LIST_INFO{"ApplicationCMD_sec_world_map_list_info"};
inline constexpr BusEvent<> TRADE_MAP_CITY_INFO{"ApplicationCMD_trade_map_city_info"};
inline constexpr BusEvent<> TRADE_MAP_INFO{"ApplicationCMD_trade_map_info"};
/// A stage of a campaign map in detail, of either map type.
inline constexpr BusEvent<gc::MissionEnemyDetails> TUITU_GUANQIA_INFO{"ApplicationCMD_TuituGuanqiaInfo"};
/// A campaign map entered, of either map type.
inline constexpr BusEvent<gc::GC_ENTER_MISSION_STAGE> TUITU_MAP_INFO{"ApplicationCMD_TuituMapInfo"};
/// The marks on the points of a normal map.
inline constexpr BusEvent<std::vector<MissionStageInfoAddFuncData>> TUITU_MAP_NEW_FUNCTION_OPEN{
    "ApplicationCMD_TuituMapNewFunctionOpen"};
inline constexpr BusEvent<> WORLD_MAP_LIST_INFO{"ApplicationCMD_world_map_list_info"};
inline constexpr BusEvent<> WORLD_MAP_POINT_INFO{"ApplicationCMD_world_map_point_info"};
inline constexpr BusEvent<> ZONE_MAP_CITY_INFO{"ApplicationCMD_zone_map_city_info"};
inline constexpr BusEvent<> ZONE_MAP_CITY_LOG_INFO{"ApplicationCMD_zone_map_city_log_info"};
inline constexpr BusEvent<> ZONE_MAP_INFO{"ApplicationCMD_zone_map_info"};

}  // namespace ApplicationCMD

namespace MaskLoadingType {

/// What the feature's screens wait for behind the busy mask.
inline constexpr MaskKey MISSION_ENEMY_INFO{"MISSION_ENEMY_INFO"};
inline constexpr MaskKey TUITU_ENTER_MAP_PROGRESS{"TUITU_ENTER_MAP_PROGRESS"};
inline constexpr MaskKey TUITU_LIST_INIT_PROGRESS{"TUITU_LIST_INIT_PROGRESS"};

}  // namespace MaskLoadingType
