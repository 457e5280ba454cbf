/*
 * Declares the entry points for company and branch messages: data for the company model, answers
 * about upgrades and expansions, and the collection windows with their count.
 */
#pragma once

#include "net/message/s2c/CompanyGCMessage.h"

/* All methods are static and share no state here; what has to last is kept in the models. */
struct CompanyHandler {
    static void GC_COMPANY_INFO(const gc::GC_COMPANY_INFO& message);
    static void GC_WITHDRAW_INFO(const gc::GC_WITHDRAW_INFO& message);
    static void GC_WITHDRAW_EVENT_INFO(const gc::GC_WITHDRAW_EVENT_INFO& message);
    static void GC_COMPANY_CAN_UPGRADE(const gc::GC_COMPANY_CAN_UPGRADE& message);
    static void GC_BRANCH_INFO(const gc::GC_BRANCH_INFO& message);
    static void GC_BRANCH_INFO_LIST(const gc::GC_BRANCH_INFO_LIST& message);
    static void GC_BRANCH_CAN_UPGRADE(const gc::GC_BRANCH_CAN_UPGRADE& message);
    static void GC_BRANCH_UPGRADE(const gc::GC_BRANCH_UPGRADE& message);
    /* Reports an upgrade that is done, whereas GC_COMPANY_CAN_UPGRADE carries information for one
       still to come. */
    static void GC_COMPANY_UPGRADE(const gc::GC_COMPANY_UPGRADE& message);
    static void GC_BRANCH_UPGRADE_ONE_KEY_INFO(const gc::GC_BRANCH_UPGRADE_ONE_KEY_INFO& message);
    static void GC_WITHDRAW_SPECIAL(const gc::GC_WITHDRAW_SPECIAL& message);
    static void GC_WITHDRAW_ONEKEY_SPECIAL(const gc::GC_WITHDRAW_ONEKEY_SPECIAL& message);
    static void GC_WITHDRAW_NUM(const gc::GC_WITHDRAW_NUM& message);
    /* The arrival is the whole news; the message's content is not read. */
    static void GC_WITHDRAW_SPECIAL_PNAL_CLOSE(const gc::GC_WITHDRAW_SPECIAL_PNAL_CLOSE& message);
    static void GC_BRANCH_CAN_EXPANSION(const gc::GC_BRANCH_CAN_EXPANSION& message);
    static void GC_BRANCH_EXPANSION_PNAL(const gc::GC_BRANCH_EXPANSION_PNAL& message);
};
