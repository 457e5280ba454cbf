#pragma once

#include "net/base/Sender.h"

/// The campaign stage maps.
struct MissionCGMessage final : private Sending {
    /// Stage 0 is the player's current one. Map type 0 is normal, 1 elite.
    static void CG_ENTER_MISSION_STAGE(s32 stageId, s32 mapType) {
        send(MessageType::CG_ENTER_MISSION_STAGE, stageId, mapType);
    }
    static void CG_MISSION_ENEMY_INFO(s32 stageId, s32 enemyId) {
        send(MessageType::CG_MISSION_ENEMY_INFO, stageId, enemyId);
    }
    static void CG_ATTACK_ENEMY(s32 stageId, s32 enemyId) { send(MessageType::CG_ATTACK_ENEMY, stageId, enemyId); }
    static void CG_RESET_ENEMY(s32 stageId, s32 enemyId) { send(MessageType::CG_RESET_ENEMY, stageId, enemyId); }
    static void CG_MISSION_TIPS_INFO(s32 stageId, s32 enemyId) {
        send(MessageType::CG_MISSION_TIPS_INFO, stageId, enemyId);
    }
};
