#pragma once

#include "net/base/Sender.h"

/// Hiring, placing, upgrading and firing employees.
struct EmployeeCGMessage final : private Sending {
    /// Asks for the candidates for hire.
    static void CG_EMPLOYEE_CAN_TRADE() { send(MessageType::CG_EMPLOYEE_CAN_TRADE); }
    /// 1 plain refresh, 2 big-money selection, 3 star scout.
    static void CG_EMPLOYEE_REFRESH(s32 refreshKind) { send(MessageType::CG_EMPLOYEE_REFRESH, refreshKind); }
    static void CG_EMPLOYEE_REFRESH_SHOW(s32 refreshKind, const std::string& costTag) {
        send(MessageType::CG_EMPLOYEE_REFRESH_SHOW, refreshKind, costTag);
    }
    /// Hires a candidate, named by the decimal text of its `esite`.
    static void CG_EMPLOYEE_TRADE(const std::string& site) { send(MessageType::CG_EMPLOYEE_TRADE, site); }
    static void CG_EMPLOYEE_LIST() { send(MessageType::CG_EMPLOYEE_LIST); }
    static void CG_EMPLOYEE_CHANGE_NAME(Long employeeId, const std::string& name) {
        send(MessageType::CG_EMPLOYEE_CHANGE_NAME, employeeId, name);
    }
    static void CG_EMPLOYEE_UPDATE_NATURE(Long employeeId, s32 value) {
        send(MessageType::CG_EMPLOYEE_UPDATE_NATURE, employeeId, value);
    }
    static void CG_EMPLOYEE_CHECK_UPDATE_NATURE(Long employeeId) {
        send(MessageType::CG_EMPLOYEE_CHECK_UPDATE_NATURE, employeeId);
    }
    static void CG_EMPLOYEE_FIRE(Long employeeId) { send(MessageType::CG_EMPLOYEE_FIRE, employeeId); }
    static void CG_EMPLOYEE_SEND(Long employeeId, Long branchId) {
        send(MessageType::CG_EMPLOYEE_SEND, employeeId, branchId);
    }
    /// Takes the employee out of its branch.
    static void CG_EMPLOYEE_LEAVE(Long employeeId) { send(MessageType::CG_EMPLOYEE_LEAVE, employeeId); }
    /// 0 common, 1 super.
    static void CG_EMPLOYEE_UPDATE_STAR_NATURE(Long employeeId, s32 upgradeKind) {
        send(MessageType::CG_EMPLOYEE_UPDATE_STAR_NATURE, employeeId, upgradeKind);
    }
    static void CG_EMPLOYEE_CHECK_UPDATE_STAR_NATURE(Long employeeId) {
        send(MessageType::CG_EMPLOYEE_CHECK_UPDATE_STAR_NATURE, employeeId);
    }
};
