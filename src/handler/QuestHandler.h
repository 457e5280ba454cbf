/*
 * Declares the quest handlers; main and daily quests have separate list and update messages.
 */
#pragma once

#include "net/message/s2c/QuestGCMessage.h"

/// The main and the daily quests.
struct QuestHandler {
    static void GC_COMMON_QUEST_LIST(const gc::GC_COMMON_QUEST_LIST& message);
    static void GC_QUEST_UPDATE(const gc::GC_QUEST_UPDATE& message);
    // Takes an id instead of a whole quest.
    static void GC_REMOVE_QUEST(const gc::GC_REMOVE_QUEST& message);
    static void GC_DAILY_QUEST_LIST(const gc::GC_DAILY_QUEST_LIST& message);
    static void GC_UPDATE_DAILY_QUEST(const gc::GC_UPDATE_DAILY_QUEST& message);
    // Signals the finish without any data.
    static void GC_FINISH_QUEST(const gc::GC_FINISH_QUEST& message);
};
