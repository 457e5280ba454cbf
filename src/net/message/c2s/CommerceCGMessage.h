/*
 * Sends the requests of the chamber screens: listing and founding chambers, viewing members, the
 * log and applicants, and editing the texts. Page lists are fetched one page per message, and
 * nothing here remembers the current page, so the caller keeps it and passes it each time. Actions
 * on a chamber or a member share one message each and are told apart by a function code.
 */
#pragma once

#include "net/base/Sender.h"

/// The chamber. Its lists count their pages from 0.
struct CommerceCGMessage final : private Sending {
    static void CG_CLICK_COMMERCE_PANEL() { send(MessageType::CG_CLICK_COMMERCE_PANEL); }
    // Both name filters are strings, so swapping them still compiles and would search the wrong
    // field.
    static void CG_OPEN_COMMERCE_PANEL(s32 pageIndex, s32 onlyApplied, const std::string& chamberName,
                                       const std::string& leaderName) {
        send(MessageType::CG_OPEN_COMMERCE_PANEL, pageIndex, onlyApplied, chamberName, leaderName);
    }
    static void CG_CLICK_COMMERCE_FUNC(Long chamberId, s32 functionCode) {
        send(MessageType::CG_CLICK_COMMERCE_FUNC, chamberId, functionCode);
    }
    static void CG_CREATE_COMMERCE(const std::string& chamberName) {
        send(MessageType::CG_CREATE_COMMERCE, chamberName);
    }
    // The page comes before the chamber here, while the function messages put the id first.
    static void CG_SHOW_OTHER_COMMERCE_MEMBER_LIST(s32 pageIndex, Long chamberId) {
        send(MessageType::CG_SHOW_OTHER_COMMERCE_MEMBER_LIST, pageIndex, chamberId);
    }
    static void CG_SHOW_SELF_COMMERCE_INFO_PANEL() { send(MessageType::CG_SHOW_SELF_COMMERCE_INFO_PANEL); }
    // Both texts travel in one message, so a caller who changes one still has to supply the other.
    static void CG_MODIFY_COMMERCE_NOTICE(const std::string& introduction, const std::string& notice) {
        send(MessageType::CG_MODIFY_COMMERCE_NOTICE, introduction, notice);
    }
    static void CG_SHOW_SELF_COMMERCE_MEMBER_PANEL(s32 pageIndex) {
        send(MessageType::CG_SHOW_SELF_COMMERCE_MEMBER_PANEL, pageIndex);
    }
    static void CG_CLICK_COMMERCE_MEMBER_FUNC(Long memberId, s32 functionCode) {
        send(MessageType::CG_CLICK_COMMERCE_MEMBER_FUNC, memberId, functionCode);
    }
    static void CG_SHOW_SELF_COMMERCE_LOG_PANEL(s32 pageIndex) {
        send(MessageType::CG_SHOW_SELF_COMMERCE_LOG_PANEL, pageIndex);
    }
    static void CG_SHOW_SELF_COMMERCE_ACTIVITY_PANEL() { send(MessageType::CG_SHOW_SELF_COMMERCE_ACTIVITY_PANEL); }
    static void CG_SELF_COMMERCE_APPLY_LIST(s32 pageIndex) {
        send(MessageType::CG_SELF_COMMERCE_APPLY_LIST, pageIndex);
    }
    /// Rejects every applicant.
    static void CG_CLEAN_COMMERCE_APPLY_LIST() { send(MessageType::CG_CLEAN_COMMERCE_APPLY_LIST); }
};
