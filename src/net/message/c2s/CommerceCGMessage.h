#pragma once

#include "net/base/Sender.h"

/// The chamber. Its lists count their pages from 0.
namespace CommerceCGMessage {

inline void CG_CLICK_COMMERCE_PANEL() { send(MessageType::CG_CLICK_COMMERCE_PANEL); }
inline void CG_OPEN_COMMERCE_PANEL(s32 pageIndex, s32 onlyApplied, const std::string& chamberName,
                                   const std::string& leaderName) {
    send(MessageType::CG_OPEN_COMMERCE_PANEL, pageIndex, onlyApplied, chamberName, leaderName);
}
inline void CG_CLICK_COMMERCE_FUNC(Long chamberId, s32 functionCode) {
    send(MessageType::CG_CLICK_COMMERCE_FUNC, chamberId, functionCode);
}
inline void CG_CREATE_COMMERCE(const std::string& chamberName) { send(MessageType::CG_CREATE_COMMERCE, chamberName); }
inline void CG_SHOW_OTHER_COMMERCE_MEMBER_LIST(s32 pageIndex, Long chamberId) {
    send(MessageType::CG_SHOW_OTHER_COMMERCE_MEMBER_LIST, pageIndex, chamberId);
}
inline void CG_SHOW_SELF_COMMERCE_INFO_PANEL() { send(MessageType::CG_SHOW_SELF_COMMERCE_INFO_PANEL); }
inline void CG_MODIFY_COMMERCE_NOTICE(const std::string& introduction, const std::string& notice) {
    send(MessageType::CG_MODIFY_COMMERCE_NOTICE, introduction, notice);
}
inline void CG_SHOW_SELF_COMMERCE_MEMBER_PANEL(s32 pageIndex) {
    send(MessageType::CG_SHOW_SELF_COMMERCE_MEMBER_PANEL, pageIndex);
}
inline void CG_CLICK_COMMERCE_MEMBER_FUNC(Long memberId, s32 functionCode) {
    send(MessageType::CG_CLICK_COMMERCE_MEMBER_FUNC, memberId, functionCode);
}
inline void CG_SHOW_SELF_COMMERCE_LOG_PANEL(s32 pageIndex) {
    send(MessageType::CG_SHOW_SELF_COMMERCE_LOG_PANEL, pageIndex);
}
inline void CG_SHOW_SELF_COMMERCE_ACTIVITY_PANEL() { send(MessageType::CG_SHOW_SELF_COMMERCE_ACTIVITY_PANEL); }
inline void CG_SELF_COMMERCE_APPLY_LIST(s32 pageIndex) { send(MessageType::CG_SELF_COMMERCE_APPLY_LIST, pageIndex); }
/// Rejects every applicant.
inline void CG_CLEAN_COMMERCE_APPLY_LIST() { send(MessageType::CG_CLEAN_COMMERCE_APPLY_LIST); }

}  // namespace CommerceCGMessage
