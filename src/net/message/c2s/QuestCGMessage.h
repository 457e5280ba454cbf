/*
 * Sends the quest requests in two parallel sets. Main quests are named by an s32 id and daily
 * quests by a uuid string, so the two kinds of key cannot be exchanged. Neither set is tracked
 * here, and the caller must hold the key from accepting a quest until finishing it.
 */
#pragma once

#include "net/base/Sender.h"

/// Main and daily quests.
struct QuestCGMessage final : private Sending {
    static void CG_COMMON_QUEST_LIST() { send(MessageType::CG_COMMON_QUEST_LIST); }
    static void CG_ACCEPT_QUEST(s32 questId) { send(MessageType::CG_ACCEPT_QUEST, questId); }
    static void CG_GIVE_UP_QUEST(s32 questId) { send(MessageType::CG_GIVE_UP_QUEST, questId); }
    static void CG_FINISH_QUEST(s32 questId) { send(MessageType::CG_FINISH_QUEST, questId); }
    static void CG_DAILY_QUEST_LIST() { send(MessageType::CG_DAILY_QUEST_LIST); }
    static void CG_ACCEPT_DAILY_QUEST(const std::string& uuid) { send(MessageType::CG_ACCEPT_DAILY_QUEST, uuid); }
    static void CG_GIVEUP_DAILY_QUEST(const std::string& uuid) { send(MessageType::CG_GIVEUP_DAILY_QUEST, uuid); }
    static void CG_FINISH_DAILY_QUEST(const std::string& uuid) { send(MessageType::CG_FINISH_DAILY_QUEST, uuid); }
    // Takes no uuid, unlike CG_FINISH_DAILY_QUEST, so the message names no quest.
    static void CG_FINISH_DAILY_QUEST_DEST() { send(MessageType::CG_FINISH_DAILY_QUEST_DEST); }
    static void CG_REFRESH_DAILY_QUEST() { send(MessageType::CG_REFRESH_DAILY_QUEST); }
    static void CG_GET_ENEMY_ROUTE(s32 enemyId) { send(MessageType::CG_GET_ENEMY_ROUTE, enemyId); }
};
