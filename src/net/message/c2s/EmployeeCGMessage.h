#pragma once

#include "net/base/Sender.h"

/// Hiring, placing, upgrading and firing employees.
namespace EmployeeCGMessage {

/// Asks for the candidates for hire.
inline void CG_EMPLOYEE_CAN_TRADE() { send(MessageType::CG_EMPLOYEE_CAN_TRADE); }
/// 1 plain refresh, 2 big-money selection, 3 star scout.
inline void CG_EMPLOYEE_REFRESH(s32 refreshKind) { send(MessageType::CG_EMPLOYEE_REFRESH, refreshKind); }
inline void CG_EMPLOYEE_REFRESH_SHOW(s32 refreshKind, const std::string& costTag) {
    send(MessageType::CG_EMPLOYEE_REFRESH_SHOW, refreshKind, costTag);
}
/// Hires a candidate, named by the decimal text of its `esite`.
inline void CG_EMPLOYEE_TRADE(const std::string& site) { send(MessageType::CG_EMPLOYEE_TRADE, site); }
inline void CG_EMPLOYEE_LIST() { send(MessageType::CG_EMPLOYEE_LIST); }
inline void CG_EMPLOYEE_CHANGE_NAME(Long employeeId, const std::string& name) {
    send(MessageType::CG_EMPLOYEE_CHANGE_NAME, employeeId, name);
}
inline void CG_EMPLOYEE_UPDATE_NATURE(Long employeeId, s32 value) {
    send(MessageType::CG_EMPLOYEE_UPDATE_NATURE, employeeId, value);
}
inline void CG_EMPLOYEE_CHECK_UPDATE_NATURE(Long employeeId) {
    send(MessageType::CG_EMPLOYEE_CHECK_UPDATE_NATURE, employeeId);
}
inline void CG_EMPLOYEE_FIRE(Long employeeId) { send(MessageType::CG_EMPLOYEE_FIRE, employeeId); }
inline void CG_EMPLOYEE_SEND(Long employeeId, Long branchId) {
    send(MessageType::CG_EMPLOYEE_SEND, employeeId, branchId);
}
/// Takes the employee out of its branch.
inline void CG_EMPLOYEE_LEAVE(Long employeeId) { send(MessageType::CG_EMPLOYEE_LEAVE, employeeId); }
/// 0 common, 1 super.
inline void CG_EMPLOYEE_UPDATE_STAR_NATURE(Long employeeId, s32 upgradeKind) {
    send(MessageType::CG_EMPLOYEE_UPDATE_STAR_NATURE, employeeId, upgradeKind);
}
inline void CG_EMPLOYEE_CHECK_UPDATE_STAR_NATURE(Long employeeId) {
    send(MessageType::CG_EMPLOYEE_CHECK_UPDATE_STAR_NATURE, employeeId);
}

}  // namespace EmployeeCGMessage
