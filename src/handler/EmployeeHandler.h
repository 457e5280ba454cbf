#pragma once

#include "net/message/s2c/EmployeeGCMessage.h"

struct EmployeeHandler {
    static void GC_EMPLOYEE_CAN_TRADE(const gc::GC_EMPLOYEE_CAN_TRADE& message);
    static void GC_EMPLOYEE_LIST(const gc::GC_EMPLOYEE_LIST& message);
    /// One employee who has been hired, changed or fired.
    static void GC_EMPLOYEE(const gc::GC_EMPLOYEE& message);
    /// No screen shows these terms.
    static void GC_EMPLOYEE_CHECK_UPDATE_NATURE(const gc::GC_EMPLOYEE_CHECK_UPDATE_NATURE&) {}
    static void GC_EMPLOYEE_CHECK_UPDATE_STAR_NATURE(const gc::GC_EMPLOYEE_CHECK_UPDATE_STAR_NATURE& message);
    static void GC_STAR_LEVEL_MSG(const gc::GC_STAR_LEVEL_MSG& message);
    static void GC_EMPLOY_MODEL_ADD(const gc::GC_EMPLOY_MODEL_ADD& message);
};
