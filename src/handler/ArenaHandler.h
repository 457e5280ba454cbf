/*
 * Declares the static handlers for the arena's messages, which share no state of their own. Those
 * that carry a text or the count for the HUD signal the bus rather than the locator.
 */
#pragma once

#include "net/message/s2c/ArenaGCMessage.h"

/// The arena ladder: every record goes into `JingJiChangModelLocator`, whose signals the arena face follows.
struct ArenaHandler {
    static void GC_SHOW_ARENA_PANEL(const gc::GC_SHOW_ARENA_PANEL& message);
    static void GC_BUY_CHALLENGE_TIME(const gc::GC_BUY_CHALLENGE_TIME& message);
    static void GC_ARENA_TOP_RANK_LIST(const gc::GC_ARENA_TOP_RANK_LIST& message);
    static void GC_ARENA_TOP_BONUS_LIST(const gc::GC_ARENA_TOP_BONUS_LIST& message);
    static void GC_ARENA_BATTLE_REPORT_HISTORY_LIST(const gc::GC_ARENA_BATTLE_REPORT_HISTORY_LIST& message);
    static void GC_ARENA_GLOBAL_MESSAGE(const gc::GC_ARENA_GLOBAL_MESSAGE& message);
    static void GC_ARENA_BONUS(const gc::GC_ARENA_BONUS& message);
    // Has an empty body, so the message changes nothing.
    static void GC_OPEN_RANK_BONUS(const gc::GC_OPEN_RANK_BONUS& message);
    static void GC_UPDATE_NOTICE(const gc::GC_UPDATE_NOTICE& message);
    // Ends in `JING_JI_CHANG_NUM_CHANGE`, not in the locator.
    static void GC_ARENA_NUM_SHOW(const gc::GC_ARENA_NUM_SHOW& message);
};
