#pragma once

#include "net/message/s2c/BosswarGCMessage.h"

/// The boss battle: its window in both trees, and the HUD's reward flag.
struct BosswarHandler {
    static void GC_OPEN_BOSSWAR_DLG(const gc::GC_OPEN_BOSSWAR_DLG& message);
    static void GC_BOSS_BLOOD(const gc::GC_BOSS_BLOOD& message);
    static void GC_WAR_ENCOURAGE(const gc::GC_WAR_ENCOURAGE& message);
    static void GC_ATTACK_BOSS(const gc::GC_ATTACK_BOSS& message);
    static void GC_IS_DRAW_REWARD(const gc::GC_IS_DRAW_REWARD& message);
    static void GC_IS_START_BOSSWAR(const gc::GC_IS_START_BOSSWAR& message);
    static void GC_BOSS_RANK(const gc::GC_BOSS_RANK& message);
    static void GC_BOSS_JOIN(const gc::GC_BOSS_JOIN& message);
};
