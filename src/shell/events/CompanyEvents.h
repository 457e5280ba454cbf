#pragma once

#include "platform/Geometry.h"
#include "shell/NResponder.h"
#include "shell/events/MaskKey.h"

struct BranchModel;
struct CompanyModel;
struct Long;
struct WithdrawEventModel;
struct WithdrawModel;
namespace gc {
struct GC_BRANCH_CAN_EXPANSION;
struct GC_BRANCH_CAN_UPGRADE;
struct GC_COMPANY_CAN_UPGRADE;
}  // namespace gc

/// The two moments of a collection on the map.
namespace TakeGoldFlag {
inline constexpr int Tapped = 0, Landed = 1;
}

namespace ApplicationCMD {

/// The server has closed the offer of speed collection.
inline constexpr BusEvent<> SPEED_COLLECTION_CLOSED{"ApplicationCMD_speed_collection_closed"};

inline constexpr BusEvent<> COMPANY_ADD_GOLD{"ApplicationCMD_company_add_gold"};
inline constexpr BusEvent<> COMPANY_INFO{"ApplicationCMD_CompanyInfo"};
inline constexpr BusEvent<CompanyModel> COMPANY_INFO_CHANGE{"ApplicationCMD_company_info_change"};
inline constexpr BusEvent<int> COMPANY_LEVEL_COLOR_CHANGE{"ApplicationCMD_company_level_color_change"};
/// The `TakeGoldFlag`, and for a tap the stage point that the coin starts from.
inline constexpr BusEvent<int, Point> COMPANY_TAKE_GOLD_FLAG{"ApplicationCMD_company_take_gold_flag"};
inline constexpr BusEvent<gc::GC_COMPANY_CAN_UPGRADE> COMPANY_UPGRADE_INFO{"ApplicationCMD_CompanyUpgradeInfo"};
inline constexpr BusEvent<> COMPANY_UPGRADE_SUCCESS{"ApplicationCMD_company_upgrade_success"};
inline constexpr BusEvent<WithdrawModel> COMPANY_WITHDRAW{"ApplicationCMD_CompanyWithdraw"};
inline constexpr BusEvent<WithdrawEventModel> COMPANY_WITHDRAW_EVENT{"ApplicationCMD_CompanyWithdrawEvent"};
inline constexpr BusEvent<> SHOW_UPGRADE_AT_ONCE{"ApplicationCMD_show_upgrade_at_once"};
inline constexpr BusEvent<> SUBCOMPANY_DETAIL{"ApplicationCMD_SubCompanyDetail"};
inline constexpr BusEvent<gc::GC_BRANCH_CAN_EXPANSION> SUBCOMPANY_DIMENSION{"ApplicationCMD_subcompany_dimension"};
inline constexpr BusEvent<Ref<BranchModel>> SUBCOMPANY_INFO{"ApplicationCMD_SubCompanyInfo"};
inline constexpr BusEvent<> SUBCOMPANY_LIST_INFO{"ApplicationCMD_subcompany_list_info"};
inline constexpr BusEvent<gc::GC_BRANCH_CAN_UPGRADE> SUBCOMPANY_UPGRADE{"ApplicationCMD_SubCompanyUpgrade"};
inline constexpr BusEvent<Long> SUBCOMPANY_UPGRADE_SUCCESS{"ApplicationCMD_subcompany_upgrade_success"};

}  // namespace ApplicationCMD

namespace MaskLoadingType {

/// What the feature's screens wait for behind the busy mask.
inline constexpr MaskKey COMPANY_UPGRADE{"COMPANY_UPGRADE"};
inline constexpr MaskKey COMPANY_UPGRADE_INFO{"COMPANY_UPGRADE_INFO"};
inline constexpr MaskKey SUB_COMPANY_INFO{"SUB_COMPANY_INFO"};
inline constexpr MaskKey SUB_COMPANY_UPGRADE{"SUB_COMPANY_UPGRADE"};

}  // namespace MaskLoadingType
