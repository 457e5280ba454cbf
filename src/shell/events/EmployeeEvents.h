#pragma once

#include "shell/NResponder.h"
#include "shell/events/MaskKey.h"

struct EmployeeModel;
namespace gc {
struct GC_EMPLOYEE_CAN_TRADE;
struct GC_EMPLOYEE_CHECK_UPDATE_STAR_NATURE;
}  // namespace gc

namespace ApplicationCMD {

inline constexpr BusEvent<gc::GC_EMPLOYEE_CAN_TRADE> EMPLOYEE_CAN_HIRE_LIST{"ApplicationCMD_EmployeeCanHireList"};
inline constexpr BusEvent<Ref<EmployeeModel>> EMPLOYEE_INFO{"ApplicationCMD_EmployeeInfo"};
inline constexpr BusEvent<gc::GC_EMPLOYEE_CHECK_UPDATE_STAR_NATURE> EMPLOYEE_INFO_UP_NATURE_CONDITION{
    "ApplicationCMD_EmployeeInfoUpNatureCondition"};
/// Whether to rebuild the list from its top, and whether to turn the window to its list page.
inline constexpr BusEvent<bool, bool> EMPLOYEE_SORT_CHANGED{"ApplicationCMD_EMPLOYEE_SORT_CHANGED"};
inline constexpr BusEvent<> EMPLOYEE_STATUS_CHANGED{"ApplicationCMD_EMPLOYEE_STATUS_CHANGED"};

}  // namespace ApplicationCMD

namespace MaskLoadingType {

/// What the feature's screens wait for behind the busy mask.
inline constexpr MaskKey EMPLOYEE_CAN_TRADE_LIST{"EMPLOYEE_CAN_TRADE_LIST"};
inline constexpr MaskKey EMPLOYEE_INFO_PROGRESS{"EMPLOYEE_INFO_PROGRESS"};
inline constexpr MaskKey EMPLOYEE_LIST_INIT_PROGRESS{"EMPLOYEE_LIST_INIT_PROGRESS"};
inline constexpr MaskKey EMPLOYEE_UP_NATURE{"EMPLOYEE_UP_NATURE"};

}  // namespace MaskLoadingType
