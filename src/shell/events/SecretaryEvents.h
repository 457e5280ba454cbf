#pragma once

#include <vector>

#include "shell/NResponder.h"
#include "shell/events/MaskKey.h"

class SecretaryBarBase;
struct Heritage;
struct SecretaryData;
namespace gc {
struct GC_HERITAGE_SECRETARY_MONEY;
struct GC_SECRETARY_CAN_DEVELOP;
struct GC_SECRETARY_CERTIFICATE;
struct GC_SECRETARY_DEVELOP_TEMP;
struct GC_SEE_OTHER_CERTIFICATE;
struct GC_SHOW_TRAINING_MODE_DIALOG;
struct GC_SHOW_TRAINING_PANEL;
}  // namespace gc

namespace ApplicationCMD {

inline constexpr BusEvent<std::vector<Heritage>> HERITAGE_BTNS_STATE{"ApplicationCMD_heritage_btns_state"};
/// What the chosen heritage costs and gives.
inline constexpr BusEvent<gc::GC_HERITAGE_SECRETARY_MONEY> HERITAGE_TERMS{"ApplicationCMD_heritage_terms"};
/// A heritage has been passed on.
inline constexpr BusEvent<> HERITAGE_DONE{"ApplicationCMD_heritage_done"};
/// A secretary as the model now holds her: the screens that show her draw her anew, shown or not.
inline constexpr BusEvent<SecretaryData> SECRETARY_CURRENT_INFO{"ApplicationCMD_SecretaryInfo"};
/// A proposal of new additions for a secretary's cultivation, which the model keeps.
inline constexpr BusEvent<gc::GC_SECRETARY_DEVELOP_TEMP> SECRETARY_DEVELOP_DATA{"ApplicationCMD_SecretaryDevelopData"};
/// The modes of cultivation for a secretary, which the model keeps: the details that showed her open her cultivation.
inline constexpr BusEvent<gc::GC_SECRETARY_CAN_DEVELOP> SECRETARY_DEVELOP_INFO{"ApplicationCMD_SecretaryDevelopInfo"};
inline constexpr BusEvent<SecretaryBarBase*> SECRETARY_FIRE_CLICK{"ApplicationCMD_secretary_fire_click"};
inline constexpr BusEvent<SecretaryData> SECRETARY_FIRE_SEC{"ApplicationCMD_secretary_fire_sec"};
inline constexpr BusEvent<SecretaryBarBase*> SECRETARY_HIRE_CLICK{"ApplicationCMD_secretary_hire_click"};
inline constexpr BusEvent<> SECRETARY_HIRE_LIST{"ApplicationCMD_SecretaryHireList"};
inline constexpr BusEvent<int> SECRETARY_LEARN_LEVEL_STATE{"ApplicationCMD_secretary_learn_level_state"};
inline constexpr BusEvent<gc::GC_SHOW_TRAINING_MODE_DIALOG> SECRETARY_LEARN_MODEL_INFO{
    "ApplicationCMD_secretary_learn_model_info"};
inline constexpr BusEvent<gc::GC_SHOW_TRAINING_PANEL> SECRETARY_LEARN_PANEL_INFO{
    "ApplicationCMD_secretary_learn_panel_info"};
inline constexpr BusEvent<> SECRETARY_LEARN_SHOW_FINISH_AT_ONCE{"ApplicationCMD_secretary_learn_show_finish_at_once"};
inline constexpr BusEvent<> SECRETARY_LIST{"ApplicationCMD_SecretaryList"};
inline constexpr BusEvent<> SECRETARY_NUM_CHANGED{"ApplicationCMD_Secretary_num_changed"};
/// A secretary has been hired or dismissed: the secretary window is to list them again, on its list page.
inline constexpr BusEvent<> SECRETARY_ROSTER_CHANGED{"ApplicationCMD_secretary_roster_changed"};
/// The candidates for hiring have arrived.
inline constexpr BusEvent<> SECRETARY_CANDIDATES{"ApplicationCMD_secretary_candidates"};
/// The certificates of another player's secretary, for the window that visits them (`PANEL_FRIEND_CHECK`) while it is
/// shown.
inline constexpr BusEvent<gc::GC_SEE_OTHER_CERTIFICATE> VISITED_CERTIFICATE{"ApplicationCMD_visited_certificate"};
inline constexpr BusEvent<> SECRETARY_REFURESH_XIANGONG{"ApplicationCMD_SECRETARY_REFURESH_XIANGONG"};
inline constexpr BusEvent<SecretaryData> SECRETARY_SHANG_HUN_INFO{"ApplicationCMD_SecretaryShangHunInfo"};
inline constexpr BusEvent<SecretaryData> SECRETARY_SHOW_INFO{"ApplicationCMD_SecretaryShowInfo"};
inline constexpr BusEvent<> SECRETARY_SORT_CHANGED{"ApplicationCMD_SECRETARY_SORT_CHANGED"};
inline constexpr BusEvent<gc::GC_SECRETARY_CERTIFICATE> SET_SECRETARY_KAOZHENG_INFO{
    "ApplicationCMD_SET_SECRETARY_KAOZHENG_INFO"};
inline constexpr BusEvent<> SHOW_SECRETARY_INFO_FACE{"ApplicationCMD_showSecretaryInfoFace"};

}  // namespace ApplicationCMD

namespace MaskLoadingType {

/// What the feature's screens wait for behind the busy mask.
inline constexpr MaskKey SECRETARY_CAN_DEVELOP{"SECRETARY_CAN_DEVELOP"};
inline constexpr MaskKey SECRETARY_HIRE_LIST_PROGRESS{"SECRETARY_HIRE_LIST_PROGRESS"};
inline constexpr MaskKey SECRETARY_INFO_FACE{"SECRETARY_INFO_FACE"};
inline constexpr MaskKey SECRETARY_LIST_PROGRESS{"SECRETARY_LIST_PROGRESS"};
inline constexpr MaskKey SECRETARY_LERAN_FACE_INFO{"SECRETARY_LERAN_FACE_INFO"};
inline constexpr MaskKey SECRETARY_TRAIN{"SECRETARY_TRAIN"};

}  // namespace MaskLoadingType
