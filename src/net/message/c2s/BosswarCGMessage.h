#pragma once

#include "net/base/Sender.h"

/// The boss battle.
namespace BosswarCGMessage {

inline void CG_OPEN_BOSSWAR_DLG() { send(MessageType::CG_OPEN_BOSSWAR_DLG); }
inline void CG_LEAVE_BOSSWAR() { send(MessageType::CG_LEAVE_BOSSWAR); }
/// The kind is always 1.
inline void CG_WAR_ENCOURAGE(s32 kind) { send(MessageType::CG_WAR_ENCOURAGE, kind); }
inline void CG_WAR_REVIVE() { send(MessageType::CG_WAR_REVIVE); }
inline void CG_ATTACK_BOSS() { send(MessageType::CG_ATTACK_BOSS); }
inline void CG_DRAW_REWARD() { send(MessageType::CG_DRAW_REWARD); }
inline void CG_BOSS_RANK() { send(MessageType::CG_BOSS_RANK); }
inline void CG_WAR_ONEY_KEY_ENCOURAGE() { send(MessageType::CG_WAR_ONEY_KEY_ENCOURAGE); }

}  // namespace BosswarCGMessage
