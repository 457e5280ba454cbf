#pragma once

#include <vector>

#include "shell/NResponder.h"
#include "shell/events/MaskKey.h"

struct MissionStageInfoAddFuncData;
namespace gc {
struct GC_DISTRICT_UPDATE_LOG;
struct GC_ENTER_MISSION_STAGE;
struct GC_SHOW_CITY_DLG;
struct GC_SHOW_CITY_SCENE_DLG;
struct GC_SHOW_DISTRICT;
struct GC_SHOW_SCENE_LIST;
struct GC_SHOW_SCENE_LIST_PAGEING;
struct GC_SHOW_SILVERORE_DLG;
struct GC_SHOW_SILVERORE_LIST;
struct MissionEnemyDetails;
}  // namespace gc

namespace ApplicationCMD {

/// 1 when a task of the dice board can be handed in.
inline constexpr BusEvent<int> CHUANG_GUAN_MAIN_SCENE{"ApplicationCMD_chuang_guan_main_scene"};
/// The marks on the points of an elite map.
inline constexpr BusEvent<std::vector<MissionStageInfoAddFuncData>> JING_YING_TUITU_MAP_NEW_FUNCTION_OPEN{
    "ApplicationCMD_Jing_Ying_TuituMapNewFunctionOpen"};
/// A page of the world map after the first.
inline constexpr BusEvent<gc::GC_SHOW_SCENE_LIST_PAGEING> SEC_WORLD_MAP_LIST_INFO{
    "ApplicationCMD_sec_world_map_list_info"};
/// A business centre in detail.
inline constexpr BusEvent<gc::GC_SHOW_SILVERORE_DLG> TRADE_MAP_CITY_INFO{"ApplicationCMD_trade_map_city_info"};
/// A page of the trade map.
inline constexpr BusEvent<gc::GC_SHOW_SILVERORE_LIST> TRADE_MAP_INFO{"ApplicationCMD_trade_map_info"};
/// A stage of a campaign map in detail, of either map type.
inline constexpr BusEvent<gc::MissionEnemyDetails> TUITU_GUANQIA_INFO{"ApplicationCMD_TuituGuanqiaInfo"};
/// A campaign map entered, of either map type.
inline constexpr BusEvent<gc::GC_ENTER_MISSION_STAGE> TUITU_MAP_INFO{"ApplicationCMD_TuituMapInfo"};
/// The marks on the points of a normal map.
inline constexpr BusEvent<std::vector<MissionStageInfoAddFuncData>> TUITU_MAP_NEW_FUNCTION_OPEN{
    "ApplicationCMD_TuituMapNewFunctionOpen"};
/// The first page of the world map.
inline constexpr BusEvent<gc::GC_SHOW_SCENE_LIST> WORLD_MAP_LIST_INFO{"ApplicationCMD_world_map_list_info"};
/// A city of the world map in detail.
inline constexpr BusEvent<gc::GC_SHOW_CITY_SCENE_DLG> WORLD_MAP_POINT_INFO{"ApplicationCMD_world_map_point_info"};
/// A lot of a district in detail.
inline constexpr BusEvent<gc::GC_SHOW_CITY_DLG> ZONE_MAP_CITY_INFO{"ApplicationCMD_zone_map_city_info"};
/// The latest lines of the district's log.
inline constexpr BusEvent<gc::GC_DISTRICT_UPDATE_LOG> ZONE_MAP_CITY_LOG_INFO{"ApplicationCMD_zone_map_city_log_info"};
/// A page of a business district.
inline constexpr BusEvent<gc::GC_SHOW_DISTRICT> ZONE_MAP_INFO{"ApplicationCMD_zone_map_info"};

}  // namespace ApplicationCMD

namespace MaskLoadingType {

/// What the feature's screens wait for behind the busy mask.
inline constexpr MaskKey MISSION_ENEMY_INFO{"MISSION_ENEMY_INFO"};
inline constexpr MaskKey TUITU_ENTER_MAP_PROGRESS{"TUITU_ENTER_MAP_PROGRESS"};
inline constexpr MaskKey TUITU_LIST_INIT_PROGRESS{"TUITU_LIST_INIT_PROGRESS"};
/// A page of a district or of the trade map.
inline constexpr MaskKey ZONE_MAP_INFO_PROGRESS{"ZONE_MAP_INFO_PROGRESS"};
/// A lot or a business centre.
inline constexpr MaskKey ZONE_MAP_CITY_INFO_PROGRESS{"ZONE_MAP_CITY_INFO_PROGRESS"};
/// A page of the phone's world map.
inline constexpr MaskKey WORLD_MAP_FACE_DATA{"WORLD_MAP_FACE_DATA"};

}  // namespace MaskLoadingType
