/*
 * Declares the static handlers for the chamber's messages. Two of them open a main window and then
 * signal its data, others fill a dialog or window directly, and the rest only signal. Moving a
 * handler from one group to another changes whether an answer can bring up a window.
 */
#pragma once

#include "net/message/s2c/CommerceGCMessage.h"

/// The chamber: its list, the own chamber's tabs, another chamber and the dialogs.
struct CommerceHandler {
    static void GC_OPEN_COMMERCE_PANEL(const gc::GC_OPEN_COMMERCE_PANEL& message);
    static void GC_SHOW_CREATE_COMMERCE_DLG(const gc::GC_SHOW_CREATE_COMMERCE_DLG& message);
    static void GC_SHOW_OTHER_COMMERCE_INFO_PANEL(const gc::GC_SHOW_OTHER_COMMERCE_INFO_PANEL& message);
    static void GC_SHOW_OTHER_COMMERCE_MEMBER_LIST(const gc::GC_SHOW_OTHER_COMMERCE_MEMBER_LIST& message);
    // Opens the own chamber's window; the handlers for its members, log, activities and applicants
    // do not.
    static void GC_SHOW_SELF_COMMERCE_INFO_PANEL(const gc::GC_SHOW_SELF_COMMERCE_INFO_PANEL& message);
    static void GC_SHOW_SELF_MODIFY_COMMERCE_NOTICE(const gc::GC_SHOW_SELF_MODIFY_COMMERCE_NOTICE& message);
    static void GC_SHOW_SELF_COMMERCE_MEMBER_PANEL(const gc::GC_SHOW_SELF_COMMERCE_MEMBER_PANEL& message);
    static void GC_SHOW_SELF_COMMERCE_LOG_PANEL(const gc::GC_SHOW_SELF_COMMERCE_LOG_PANEL& message);
    static void GC_SHOW_SELF_COMMERCE_ACTIVITY_PANEL(const gc::GC_SHOW_SELF_COMMERCE_ACTIVITY_PANEL& message);
    static void GC_COMMERCE_APPLICANT_LIST(const gc::GC_COMMERCE_APPLICANT_LIST& message);
    static void GC_SHOW_DISMISS_COMMERCE_DLG(const gc::GC_SHOW_DISMISS_COMMERCE_DLG& message);
    static void GC_UPDATE_COMMERCE_INFO(const gc::GC_UPDATE_COMMERCE_INFO& message);
    // Leads to the chat and not to a window of the chamber.
    static void GC_COMMERCE_MEMBER_PRIVATE_CHART_INFO(const gc::GC_COMMERCE_MEMBER_PRIVATE_CHART_INFO& message);
};
