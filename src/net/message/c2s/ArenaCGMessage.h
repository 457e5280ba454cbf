#pragma once

#include "net/base/Sender.h"

/// The arena ladder.
namespace ArenaCGMessage {

inline void CG_SHOW_ARENA_PANEL() { send(MessageType::CG_SHOW_ARENA_PANEL); }
inline void CG_BUY_CHALLENGE_TIME() { send(MessageType::CG_BUY_CHALLENGE_TIME); }
inline void CG_ARENA_TOP_RANK_LIST() { send(MessageType::CG_ARENA_TOP_RANK_LIST); }
inline void CG_ARENA_BATTLE_REPORT_HISTORY_LIST() { send(MessageType::CG_ARENA_BATTLE_REPORT_HISTORY_LIST); }
inline void CG_ATTACK_OPPONENT(Long opponentId) { send(MessageType::CG_ATTACK_OPPONENT, opponentId); }
inline void CG_OPEN_RANK_BONUS() { send(MessageType::CG_OPEN_RANK_BONUS); }

}  // namespace ArenaCGMessage
