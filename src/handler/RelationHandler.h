/*
 * Declares the handlers for relations, private chat and the look at another player. They hold no
 * state; relations live in the friend model.
 */
#pragma once

#include "net/message/s2c/RelationGCMessage.h"

/// Friends and the blacklist, private chats, and another player's secretaries.
struct RelationHandler {
    static void GC_FRIEND_SEARCH_RESULT_LIST(const gc::GC_FRIEND_SEARCH_RESULT_LIST& message);
    // Replaces no single entry but hands over the whole list.
    static void GC_RELATION_LIST(const gc::GC_RELATION_LIST& message);
    static void GC_ADD_RELATION(const gc::GC_ADD_RELATION& message);
    static void GC_REMOVE_RELATION(const gc::GC_REMOVE_RELATION& message);
    // Updates an entry without a signal from the handler.
    static void GC_UPDATE_RELATION(const gc::GC_UPDATE_RELATION& message);
    static void GC_QUERY_FRIEND_INFO(const gc::GC_QUERY_FRIEND_INFO& message);
    static void GC_FRIEND_CHAT(const gc::GC_FRIEND_CHAT& message);
    // Carries the whole relation, which is written to the model before the signal.
    static void GC_RELATION_PLAYER_LOGIN(const gc::GC_RELATION_PLAYER_LOGIN& message);
    // Carries just id and type, as the entry is already known.
    static void GC_RELATION_PLAYER_LOGOUT(const gc::GC_RELATION_PLAYER_LOGOUT& message);
    static void GC_SHOW_APPLY_PANEL(const gc::GC_SHOW_APPLY_PANEL& message);
    static void GC_FRIENDSHIP_UPDATE(const gc::GC_FRIENDSHIP_UPDATE& message);
    static void GC_RELATION_FUNC_UPDATE(const gc::GC_RELATION_FUNC_UPDATE& message);
    // Fills the same window as GC_QUERY_FRIEND_INFO.
    static void GC_QUERY_FRIEND_INFO_SINGLE_SECRETARY(const gc::GC_QUERY_FRIEND_INFO_SINGLE_SECRETARY& message);
    static void GC_FRIEND_CHAT_TIME(const gc::GC_FRIEND_CHAT_TIME& message);
};
