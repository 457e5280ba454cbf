/*
 * Sends the requests for collecting company revenue and for upgrading the company and its
 * branches. Company requests carry no id, while those for a single branch name it by its id.
 * Several actions have a companion message that asks for a check, a window or a calculation first;
 * the two are sent separately, and nothing here makes one wait for the other.
 */
#pragma once

#include "net/base/Sender.h"

/// The company's revenue and upgrades, and its branches.
struct CompanyCGMessage final : private Sending {
    static void CG_COMPANY_INFO() { send(MessageType::CG_COMPANY_INFO); }
    /// Collects the revenue; screens go through the company model.
    static void CG_WITHDRAW() { send(MessageType::CG_WITHDRAW); }
    /// One paid fast collection.
    static void CG_WITHDRAW_SPECIAL() { send(MessageType::CG_WITHDRAW_SPECIAL); }
    /// The answer to an emergency, 1 or 2.
    static void CG_WITHDRAW_SELECTED(s32 eventId, s32 answer) {
        send(MessageType::CG_WITHDRAW_SELECTED, eventId, answer);
    }
    static void CG_COMPANY_CAN_UPGRADE() { send(MessageType::CG_COMPANY_CAN_UPGRADE); }
    static void CG_COMPANY_UPGRADE() { send(MessageType::CG_COMPANY_UPGRADE); }
    static void CG_BRANCH_INFO(Long branchId) { send(MessageType::CG_BRANCH_INFO, branchId); }
    static void CG_BRANCH_INFO_LIST() { send(MessageType::CG_BRANCH_INFO_LIST); }
    static void CG_BRANCH_CAN_UPGRADE(Long branchId) { send(MessageType::CG_BRANCH_CAN_UPGRADE, branchId); }
    static void CG_BRANCH_UPGRADE(Long branchId) { send(MessageType::CG_BRANCH_UPGRADE, branchId); }
    // Takes the same arguments as the one-key upgrade itself, so a caller can pass one set of
    // values to both.
    static void CG_BRANCH_UPGRADE_ONE_KEY_INFO(Long branchId, s32 cdType, s32 alwaysZero) {
        send(MessageType::CG_BRANCH_UPGRADE_ONE_KEY_INFO, branchId, cdType, alwaysZero);
    }
    static void CG_BRANCH_UPGRADE_ONE_KEY(Long branchId, s32 cdType, s32 alwaysZero) {
        send(MessageType::CG_BRANCH_UPGRADE_ONE_KEY, branchId, cdType, alwaysZero);
    }
    /// Asks for the bulk-collection prompt.
    static void CG_WITHDRAW_SPECIAL_ONEKEY_PNAL() { send(MessageType::CG_WITHDRAW_SPECIAL_ONEKEY_PNAL); }
    // The count goes out as given, with no range check here.
    static void CG_WITHDRAW_SPECIAL_ONEKEY(s32 collections) {
        send(MessageType::CG_WITHDRAW_SPECIAL_ONEKEY, collections);
    }
    /// Asks for the fast-collection window.
    static void CG_WITHDRAW_SPECIAL_PNAL() { send(MessageType::CG_WITHDRAW_SPECIAL_PNAL); }
    // Sends the same kind of count as the bulk collection, but under the calculation's own message
    // type.
    static void CG_WITHDRAW_SPECIAL_CALCULATE(s32 collections) {
        send(MessageType::CG_WITHDRAW_SPECIAL_CALCULATE, collections);
    }
    // Asks about expanding this branch; the expansion itself is the separate message below.
    static void CG_BRANCH_EXPANSION_PNAL(Long branchId) { send(MessageType::CG_BRANCH_EXPANSION_PNAL, branchId); }
    static void CG_BRANCH_EXPANSION(Long branchId) { send(MessageType::CG_BRANCH_EXPANSION, branchId); }
};
