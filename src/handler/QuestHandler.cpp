/*
 * Writes the server's quest messages into the quest model: whole lists, single updates and
 * removals. Only a finished quest goes out as an event from here.
 */
#include "handler/QuestHandler.h"

#include "model/ModelWriter.h"
#include "model/QuestModelLocator.h"
#include "shell/events/QuestEvents.h"

namespace {

// Gives the handlers write access to the one model; the result is used without a null check, so
// edit has to return a model.
QuestModelLocator* quests() { return QuestModelLocator::edit(ModelWriter()); }

}  // namespace

void QuestHandler::GC_COMMON_QUEST_LIST(const gc::GC_COMMON_QUEST_LIST& message) {
    quests()->setQuestDictionary(message.quests);
}

void QuestHandler::GC_QUEST_UPDATE(const gc::GC_QUEST_UPDATE& message) { quests()->updateOneQuest(message.quest); }

void QuestHandler::GC_REMOVE_QUEST(const gc::GC_REMOVE_QUEST& message) { quests()->delOneQuest(message.questId); }

void QuestHandler::GC_DAILY_QUEST_LIST(const gc::GC_DAILY_QUEST_LIST& message) {
    // The weekly difficulty and both counts travel with the list and are set in the same call.
    quests()->setDailyQuestDictionary(message.difficultyPerWeek, message.count, message.maxCount, message.quests);
}

void QuestHandler::GC_UPDATE_DAILY_QUEST(const gc::GC_UPDATE_DAILY_QUEST& message) {
    quests()->updateDailyOneQuest(message.quest);
}

void QuestHandler::GC_FINISH_QUEST(const gc::GC_FINISH_QUEST&) { NResponder::dispatch(ApplicationCMD::QUEST_FINISHED); }
