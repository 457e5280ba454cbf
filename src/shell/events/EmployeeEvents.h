#pragma once

#include "shell/NResponder.h"

namespace ApplicationCMD {

inline constexpr BusEvent<> EMPLOYEE_CAN_HIRE_LIST{"ApplicationCMD_EmployeeCanHireList"};
inline constexpr BusEvent<> EMPLOYEE_INFO{"ApplicationCMD_EmployeeInfo"};
inline constexpr BusEvent<> EMPLOYEE_INFO_UP_NATURE_CONDITION{"ApplicationCMD_EmployeeInfoUpNatureCondition"};
inline constexpr BusEvent<> EMPLOYEE_SORT_CHANGED{"ApplicationCMD_EMPLOYEE_SORT_CHANGED"};
inline constexpr BusEvent<> EMPLOYEE_STATUS_CHANGED{"ApplicationCMD_EMPLOYEE_STATUS_CHANGED"};

}  // namespace ApplicationCMD
