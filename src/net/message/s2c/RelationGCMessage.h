/*
 * Decodes the messages about friends, blacklisted players, friend chat and visits to another
 * player. Whole lists come in one message, and later ones add, update or remove a single relation.
 * RelationInfoData keeps one layout throughout, whereas secretaries and items use special forms
 * for visits. Fields with the same name can differ in width and position from one message to the
 * next, so each wire method has to be read on its own.
 */
#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/CommonItem.h"
#include "net/message/data/RelationData.h"
#include "net/message/data/SecretaryData.h"
#include "net/message/data/VisitData.h"

namespace gc {

struct GC_FRIEND_SEARCH_RESULT_LIST {
    std::vector<Ref<RelationInfoData>> players;
    void wire(Wire& io) { io(players); }
};

/// The friends and the blacklist together.
struct GC_RELATION_LIST {
    std::vector<Ref<RelationInfoData>> relations;
    void wire(Wire& io) { io(relations); }
};

struct GC_ADD_RELATION {
    Ref<RelationInfoData> relation;
    void wire(Wire& io) { io(relation); }
};

struct GC_REMOVE_RELATION {
    s32 relationType = 0;  // 1 friend, else blacklisted
    Long roleId;
    // The type comes first and is an s32; GC_RELATION_PLAYER_LOGOUT sends the id first and the
    // type as an s16.
    void wire(Wire& io) { io(relationType, roleId); }
};

struct GC_UPDATE_RELATION {
    Ref<RelationInfoData> relation;
    void wire(Wire& io) { io(relation); }
};

/// Another player's secretaries and what they wear.
struct GC_QUERY_FRIEND_INFO {
    Long roleId;
    std::vector<Ref<SecretaryData>> secretaries;
    std::vector<Ref<CommonItem>> items;
    void wire(Wire& io) {
        // Both lists are flat: the items are not nested in their secretaries, and wireWornBy gives
        // them a different form from the one used for bags.
        io(roleId, each(secretaries, &SecretaryData::wireVisited), each(items, &CommonItem::wireWornBy));
    }
};

/// A line of friend chat; its time is that of the last `GC_FRIEND_CHAT_TIME`.
struct GC_FRIEND_CHAT {
    // Test for zero before looking the sender up among the relations.
    Long senderId;  // zero for the player's own line
    std::string text, senderName;
    s32 senderLevel = 0;
    void wire(Wire& io) { io(senderId, text, senderName, senderLevel); }
};

struct GC_RELATION_PLAYER_LOGIN {
    Ref<RelationInfoData> relation;
    void wire(Wire& io) { io(relation); }
};

struct GC_RELATION_PLAYER_LOGOUT {
    Long roleId;
    s16 relationType = 0;  // 1 friend, else blacklisted
    void wire(Wire& io) { io(roleId, relationType); }
};

struct GC_SHOW_APPLY_PANEL {
    std::string text;
    void wire(Wire& io) { io(text); }
};

struct GC_FRIENDSHIP_UPDATE {
    Long roleId;
    s32 friendship = 0;
    // Carries the new friendship value and the role it belongs to, not the whole relation.
    void wire(Wire& io) { io(roleId, friendship); }
};

struct GC_RELATION_FUNC_UPDATE {
    Long roleId;
    std::vector<RelationFuncInfoData> buttons;
    void wire(Wire& io) { io(roleId, buttons); }
};

/// Another player's secretaries and what they wear, in short.
struct GC_QUERY_FRIEND_INFO_SINGLE_SECRETARY {
    Long roleId;
    std::vector<QuerySecretaryData> secretaries;
    std::vector<QuerySecretaryCommonItemInfoData> items;
    // The same three parts as GC_QUERY_FRIEND_INFO, but with smaller data types in their default
    // layout, so the bodies are not compatible.
    void wire(Wire& io) { io(roleId, secretaries, items); }
};

struct GC_FRIEND_CHAT_TIME {
    // Keep this value after decoding, since the chat lines that follow carry no time of their own.
    std::string time, unusedText;
    void wire(Wire& io) { io(time, unusedText); }
};

}  // namespace gc

GC_DECODER(RelationGCMessage, GC_FRIEND_SEARCH_RESULT_LIST, GC_RELATION_LIST, GC_ADD_RELATION, GC_REMOVE_RELATION,
           GC_UPDATE_RELATION, GC_QUERY_FRIEND_INFO, GC_FRIEND_CHAT, GC_RELATION_PLAYER_LOGIN,
           GC_RELATION_PLAYER_LOGOUT, GC_SHOW_APPLY_PANEL, GC_FRIENDSHIP_UPDATE, GC_RELATION_FUNC_UPDATE,
           GC_QUERY_FRIEND_INFO_SINGLE_SECRETARY, GC_FRIEND_CHAT_TIME);
