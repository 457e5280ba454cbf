#pragma once

#include "net/base/Sender.h"

/// Main and daily quests.
namespace QuestCGMessage {

inline void CG_COMMON_QUEST_LIST() { send(MessageType::CG_COMMON_QUEST_LIST); }
inline void CG_ACCEPT_QUEST(s32 questId) { send(MessageType::CG_ACCEPT_QUEST, questId); }
inline void CG_GIVE_UP_QUEST(s32 questId) { send(MessageType::CG_GIVE_UP_QUEST, questId); }
inline void CG_FINISH_QUEST(s32 questId) { send(MessageType::CG_FINISH_QUEST, questId); }
inline void CG_DAILY_QUEST_LIST() { send(MessageType::CG_DAILY_QUEST_LIST); }
inline void CG_ACCEPT_DAILY_QUEST(const std::string& uuid) { send(MessageType::CG_ACCEPT_DAILY_QUEST, uuid); }
inline void CG_GIVEUP_DAILY_QUEST(const std::string& uuid) { send(MessageType::CG_GIVEUP_DAILY_QUEST, uuid); }
inline void CG_FINISH_DAILY_QUEST(const std::string& uuid) { send(MessageType::CG_FINISH_DAILY_QUEST, uuid); }
inline void CG_FINISH_DAILY_QUEST_DEST() { send(MessageType::CG_FINISH_DAILY_QUEST_DEST); }
inline void CG_REFRESH_DAILY_QUEST() { send(MessageType::CG_REFRESH_DAILY_QUEST); }
inline void CG_GET_ENEMY_ROUTE(s32 enemyId) { send(MessageType::CG_GET_ENEMY_ROUTE, enemyId); }

}  // namespace QuestCGMessage
