/*
 * Decodes the messages that fill, update and shrink the quest lists. Main and daily quests share
 * the QuestData layout, but have separate list and update messages.
 */
#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/QuestData.h"

namespace gc {

/// The main quests.
struct GC_COMMON_QUEST_LIST {
    std::vector<Ref<QuestData>> quests;
    void wire(Wire& io) { io(quests); }
};

struct GC_QUEST_UPDATE {
    Ref<QuestData> quest;
    void wire(Wire& io) { io(quest); }
};

struct GC_REMOVE_QUEST {
    // Only the id is sent, so the receiver has to find the quest itself.
    s32 questId = 0;
    void wire(Wire& io) { io(questId); }
};

struct GC_DAILY_QUEST_LIST {
    s16 difficultyPerWeek = 0;
    // With count 3 and maxCount 10, seven are left today.
    s16 count = 0, maxCount = 0;  // done today, and allowed a day
    std::vector<Ref<QuestData>> quests;
    void wire(Wire& io) { io(difficultyPerWeek, count, maxCount, quests); }
};

struct GC_UPDATE_DAILY_QUEST {
    Ref<QuestData> quest;
    void wire(Wire& io) { io(quest); }
};

struct GC_FINISH_QUEST : EmptyBody {};

}  // namespace gc

GC_DECODER(QuestGCMessage, GC_COMMON_QUEST_LIST, GC_QUEST_UPDATE, GC_REMOVE_QUEST, GC_DAILY_QUEST_LIST,
           GC_UPDATE_DAILY_QUEST, GC_FINISH_QUEST);
