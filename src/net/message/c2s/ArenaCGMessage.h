#pragma once

#include "net/base/Sender.h"

/// The arena ladder.
struct ArenaCGMessage final : private Sending {
    static void CG_SHOW_ARENA_PANEL() { send(MessageType::CG_SHOW_ARENA_PANEL); }
    static void CG_BUY_CHALLENGE_TIME() { send(MessageType::CG_BUY_CHALLENGE_TIME); }
    static void CG_ARENA_TOP_RANK_LIST() { send(MessageType::CG_ARENA_TOP_RANK_LIST); }
    static void CG_ARENA_BATTLE_REPORT_HISTORY_LIST() { send(MessageType::CG_ARENA_BATTLE_REPORT_HISTORY_LIST); }
    static void CG_ATTACK_OPPONENT(Long opponentId) { send(MessageType::CG_ATTACK_OPPONENT, opponentId); }
    static void CG_OPEN_RANK_BONUS() { send(MessageType::CG_OPEN_RANK_BONUS); }
};
