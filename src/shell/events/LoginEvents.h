#pragma once

#include "shell/NResponder.h"
#include "shell/events/MaskKey.h"

class ServerItem;
struct RoleDetailInfoData;

namespace ApplicationCMD {

inline constexpr BusEvent<int, std::string> ADD_NINEONE_JIJIN{
    "ApplicationCMD_add_nineone_jijin"};  // rule id, rule name
inline constexpr BusEvent<std::string> CREATE_ROLE_RANDOM_NAME{"ApplicationCMD_create_role_random_name"};
inline constexpr BusEvent<> ENTER_NINEONE_JIJIN{"ApplicationCMD_enter_nineone_jijin"};
inline constexpr BusEvent<> ENTER_NINEONE_SHEQU{"ApplicationCMD_enter_nineone_shequ"};
inline constexpr BusEvent<> ENTER_PP_USER_CENTER{"ApplicationCMD_enter_pp_user_center"};
inline constexpr BusEvent<> EXIT_GAME{"ApplicationCMD_exit_game"};
inline constexpr BusEvent<> FUCK_GAME_CHANGE_ROLE{"ApplicationCMD_fuck_game_change_role"};
inline constexpr BusEvent<int> IOSLOADING_PROGRESS{"ApplicationCMD_ios_Loading_Progress"};
inline constexpr BusEvent<> LOGIN_SUCCESS{"ApplicationCMD_LoginSuccess"};
inline constexpr BusEvent<> REPORTLOGINEVENT{"ApplicationCMD_reportLoginEvent"};
/// The levels and the secretaries of the roles of an account on merged servers, also kept in `CompanyModelLocator`.
inline constexpr BusEvent<std::vector<RoleDetailInfoData>> ROLE_DETAILS{"ApplicationCMD_role_details"};
/// The templates of a first role have come, and the role is to be made.
inline constexpr BusEvent<> ROLE_TEMPLATES{"ApplicationCMD_role_templates"};
inline constexpr BusEvent<std::string> REPORT_USER_ACTION_INFO{"ApplicationCMD_REPORT_USER_ACTION_INFO"};
/// The account and its password.
inline constexpr BusEvent<std::string, std::string> RESISTER_NEW_USER_SUCCESS{
    "ApplicationCMD_Register_new_user_Success"};
/// The server has announced the game scene to the role that enters: each feature forgets what its wiring's
/// `.forgetRole` names.
inline constexpr BusEvent<> SCENE_ANNOUNCED{"ApplicationCMD_scene_announced"};
inline constexpr BusEvent<ServerItem*> SERVER_SELECTED_CHANGE{"ApplicationCMD_server_selected_change"};
inline constexpr BusEvent<> STARTAPP_EVENT{"ApplicationCMD_app_start_event"};
inline constexpr BusEvent<> UPDATE_CREATE_ROLE_SCENE_CURSOR{"ApplicationCMD_UPDATE_CREATE_ROLE_SCENE_CURSOR"};
inline constexpr BusEvent<> WEB_LOGIN_PROGRESS{"ApplicationCMD_web_login_progress"};

}  // namespace ApplicationCMD

namespace MaskLoadingType {

/// What the feature's screens wait for behind the busy mask.
inline constexpr MaskKey LOGIN_PROGRESS{"LOGIN_PROGRESS"};
inline constexpr MaskKey CREATE_ROLE_LOGIN_PROGRESS{"CREATE_ROLE_LOGIN_PROGRESS"};
inline constexpr MaskKey LOADING_EMBED_SWF{"LOADING_EMBED_SWF"};
inline constexpr MaskKey REGISTER_NEW_USER{"REGISTER_NEW_USER"};
inline constexpr MaskKey get91LOGIN_ACOUNT{"get91LOGIN_ACOUNT"};

}  // namespace MaskLoadingType
