/*
 * Lays out the boss battle's messages: one with the whole state, and smaller ones for the boss's
 * hit points, the encouragement, the ranking and single flags. The flags are s32 and start at 0,
 * which means off until a message sets them.
 */
#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/BossWarRankingInfoData.h"

namespace gc {

/// The whole state of the boss battle.
struct GC_OPEN_BOSSWAR_DLG {
    s32 status = 0;    // 1 before the fight, 2 fighting
    s32 timeLeft = 0;  // milliseconds to the next phase
    std::string bossName;
    // `bossMaxHp` is 0 until it is read, so a health bar that divides by it has to allow for 0.
    s32 bossPhotoId = 0, bossLevel = 0, bossHp = 0, bossMaxHp = 0, participants = 0;
    s32 encourageRate = 0;  // per cent
    s32 unusedValue = 0;
    s32 canEncourage = 0, canRevive = 0, canAttack = 0;  // 1 enables the button
    s32 reviveCdTime = 0;                                // milliseconds
    std::string unusedText1, unusedText2, unusedText3;
    void wire(Wire& io) {
        // The unused fields hold their places: without `unusedValue`, `canEncourage` would take
        // its number and the flags after it would each be off by one.
        io(status, timeLeft, bossName, bossPhotoId, bossLevel, bossHp, bossMaxHp, participants, encourageRate,
           unusedValue, canEncourage, canRevive, canAttack, reviveCdTime, unusedText1, unusedText2, unusedText3);
    }
};

// Holds hit points left, not damage: from 1000, hits of 200 and 50 give 800 and 750.
struct GC_BOSS_BLOOD {
    std::vector<s32> hpAfterHits;
    void wire(Wire& io) { io(hpAfterHits); }
};

// Carries three neighbouring fields of the whole state, in the same order.
struct GC_WAR_ENCOURAGE {
    s32 encourageRate = 0;  // per cent
    s32 unusedValue = 0;
    s32 canEncourage = 0;  // 1 enables the button
    void wire(Wire& io) { io(encourageRate, unusedValue, canEncourage); }
};

struct GC_ATTACK_BOSS {
    std::string unusedText;
    void wire(Wire& io) { io(unusedText); }
};

struct GC_IS_DRAW_REWARD {
    s32 hasReward = 0;
    void wire(Wire& io) { io(hasReward); }
};

struct GC_IS_START_BOSSWAR {
    s32 started = 0;
    void wire(Wire& io) { io(started); }
};

struct GC_BOSS_RANK {
    s32 ownDamage = 0;
    f32 ownPercentage = 0;
    std::vector<BossWarRankingInfoData> ranking;
    void wire(Wire& io) { io(ownDamage, ownPercentage, ranking); }
};

struct GC_BOSS_JOIN {
    s32 canAutoAttack = 0;  // 1 offers the check box
    void wire(Wire& io) { io(canAutoAttack); }
};

}  // namespace gc

GC_DECODER(BosswarGCMessage, GC_OPEN_BOSSWAR_DLG, GC_BOSS_BLOOD, GC_WAR_ENCOURAGE, GC_ATTACK_BOSS, GC_IS_DRAW_REWARD,
           GC_IS_START_BOSSWAR, GC_BOSS_RANK, GC_BOSS_JOIN);
