/*
 * Sends the requests about other players. Adding a friend, a follow or a blacklist entry names the
 * player by a string, while removing one needs the Long id, so the caller has to know both forms.
 * No relation is stored here, and a call changes nothing on this side by itself.
 */
#pragma once

#include "net/base/Sender.h"

/// Friends, the blacklist, friend chat and other players' details.
struct RelationCGMessage final : private Sending {
    static void CG_ADD_FRIEND(const std::string& playerName) { send(MessageType::CG_ADD_FRIEND, playerName); }
    // Both strings go out in the order given, and their shared type means that a swap would not be
    // noticed by the compiler.
    static void CG_ADD_FRIEND_COMMIT(const std::string& text1, const std::string& text2) {
        send(MessageType::CG_ADD_FRIEND_COMMIT, text1, text2);
    }
    static void CG_REMOVE_FRIEND(Long playerId) { send(MessageType::CG_REMOVE_FRIEND, playerId); }
    static void CG_REMOVE_BLACKLIST(Long playerId) { send(MessageType::CG_REMOVE_BLACKLIST, playerId); }
    static void CG_ADD_FOLLOW(const std::string& playerName) { send(MessageType::CG_ADD_FOLLOW, playerName); }
    static void CG_REMOVE_FOLLOW(Long playerId) { send(MessageType::CG_REMOVE_FOLLOW, playerId); }
    // The s16 parameter narrows what the caller passes before `send` sees it, so the value must
    // fit 16 bits.
    static void CG_OPT_FRIEND_APPLY(Long playerId, s16 value) {
        send(MessageType::CG_OPT_FRIEND_APPLY, playerId, value);
    }
    static void CG_QUERY_FRIEND_PK(Long playerId) { send(MessageType::CG_QUERY_FRIEND_PK, playerId); }
    static void CG_QUERY_FRIEND_INFO(Long playerId) { send(MessageType::CG_QUERY_FRIEND_INFO, playerId); }
    static void CG_FRIEND_CHAT(Long partnerId, const std::string& text) {
        send(MessageType::CG_FRIEND_CHAT, partnerId, text);
    }
    static void CG_CHANGE_FRIEND_GROUP(Long playerId, s32 group) {
        send(MessageType::CG_CHANGE_FRIEND_GROUP, playerId, group);
    }
    static void CG_SEARCH_FRIEND(const std::string& text) { send(MessageType::CG_SEARCH_FRIEND, text); }
    static void CG_SHOW_RELATION_FUNC(Long playerId) { send(MessageType::CG_SHOW_RELATION_FUNC, playerId); }
    static void CG_ADD_BLACKLIST(const std::string& playerName) { send(MessageType::CG_ADD_BLACKLIST, playerName); }
    // Serves callers that hold the id as text; CG_QUERY_FRIEND_INFO takes it as a Long.
    static void CG_QUERY_FRIEND_INFO_BY_STR_ID(const std::string& playerId) {
        send(MessageType::CG_QUERY_FRIEND_INFO_BY_STR_ID, playerId);
    }
};
