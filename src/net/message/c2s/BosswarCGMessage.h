#pragma once

#include "net/base/Sender.h"

/// The boss battle.
struct BosswarCGMessage final : private Sending {
    static void CG_OPEN_BOSSWAR_DLG() { send(MessageType::CG_OPEN_BOSSWAR_DLG); }
    static void CG_LEAVE_BOSSWAR() { send(MessageType::CG_LEAVE_BOSSWAR); }
    /// The kind is always 1.
    static void CG_WAR_ENCOURAGE(s32 kind) { send(MessageType::CG_WAR_ENCOURAGE, kind); }
    static void CG_WAR_REVIVE() { send(MessageType::CG_WAR_REVIVE); }
    static void CG_ATTACK_BOSS() { send(MessageType::CG_ATTACK_BOSS); }
    static void CG_DRAW_REWARD() { send(MessageType::CG_DRAW_REWARD); }
    static void CG_BOSS_RANK() { send(MessageType::CG_BOSS_RANK); }
    static void CG_WAR_ONEY_KEY_ENCOURAGE() { send(MessageType::CG_WAR_ONEY_KEY_ENCOURAGE); }
};
