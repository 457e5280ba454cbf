/*
 * Declares the handlers for messages about the player. They are static and keep nothing
 * themselves: results live in the shared models or travel on as commands.
 */
#pragma once

#include "net/message/s2c/HumanGCMessage.h"

/// The player's own record, cool-downs, opened functions, VIP data and tooltip texts.
struct HumanHandler {
    // Brings the whole record. When its UUID differs from the held one, panels and faces are
    // cleared and the change of role is announced.
    static void GC_HUMAN_DETAIL_INFO(const gc::GC_HUMAN_DETAIL_INFO& message);
    static void GC_HUMAN_CD_QUEUE_UPDATE(const gc::GC_HUMAN_CD_QUEUE_UPDATE& message);
    // Serves the player and the secretaries alike, told apart by the object type.
    static void GC_PROPERTY_CHANGED_NUMBER(const gc::GC_PROPERTY_CHANGED_NUMBER& message);
    static void GC_GIFT_NEXT(const gc::GC_GIFT_NEXT& message);
    static void GC_VIP_INFO(const gc::GC_VIP_INFO& message);
    static void GC_SHOW_CHARGE_PANEL(const gc::GC_SHOW_CHARGE_PANEL& message);
    // Hands over the opened functions as a whole; the additions below come one at a time.
    static void GC_GET_OPENED_FUNC_LIST(const gc::GC_GET_OPENED_FUNC_LIST& message);
    static void GC_ADD_OPENED_FUNC(const gc::GC_ADD_OPENED_FUNC& message);
    static void GC_GET_TIPS_LIST(const gc::GC_GET_TIPS_LIST& message);
    static void GC_UPDATE_TIPS_INFO(const gc::GC_UPDATE_TIPS_INFO& message);
    static void GC_CLOSE_OPENED_FUNC(const gc::GC_CLOSE_OPENED_FUNC& message);
    static void GC_OPEN_CLOSED_FUNC(const gc::GC_OPEN_CLOSED_FUNC& message);
    static void GC_VIP_EVENT(const gc::GC_VIP_EVENT& message);
    // Takes changes of the player only, and leaves out the score.
    static void GC_PROPERTY_CHANGED_NUMBER_EXTRA(const gc::GC_PROPERTY_CHANGED_NUMBER_EXTRA& message);
    static void GC_SHOW_GIFT_NUM(const gc::GC_SHOW_GIFT_NUM& message);

    // The client does not act on these.
    static void GC_HUMAN_ASSETS_UPDATE(const gc::GC_HUMAN_ASSETS_UPDATE&) {}
    static void GC_PROPERTY_CHANGED_STRING(const gc::GC_PROPERTY_CHANGED_STRING&) {}
    static void GC_GIFT_RECEIVE_SUCCESS(const gc::GC_GIFT_RECEIVE_SUCCESS&) {}
    static void GC_VIP_CONFIG(const gc::GC_VIP_CONFIG&) {}
    static void GC_BOOKMARK_GIFT(const gc::GC_BOOKMARK_GIFT&) {}
    static void GC_SHOW_TOTAL_CHARGE(const gc::GC_SHOW_TOTAL_CHARGE&) {}
};
