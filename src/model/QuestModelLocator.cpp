/*
 * Holds main and daily quests in two rosters. A new list or a changed quest sorts its roster, then
 * checks both rosters for something to collect, and only then emits `questsChanged`, so listeners
 * read a finished order and flag. A removal leaves the others in order and needs just the check.
 */
#include "model/QuestModelLocator.h"

#include "shell/events/HudEvents.h"

namespace {

template <class Id>
bool anyCollectable(const Roster<Id, QuestData>& quests) {
    return std::any_of(quests.records().begin(), quests.records().end(),
                       [](const auto& entry) { return entry.second->finishBtnEnable == 1; });
}

}  // namespace

void QuestModelLocator::setQuestDictionary(const std::vector<Ref<QuestData>>& quests) {
    main_.clear();
    for (const auto& quest : quests) main_.put(quest->questId, quest);
    mainChanged();
}

void QuestModelLocator::updateOneQuest(QuestData* quest) {
    main_.put(quest->questId, quest);
    mainChanged();
}

void QuestModelLocator::delOneQuest(int questId) {
    main_.remove(questId);
    checkCollectable();
}

void QuestModelLocator::setDailyQuestDictionary(int difficulty, int doneToday, int allowedPerDay,
                                                const std::vector<Ref<QuestData>>& quests) {
    difficultyPerWeek = difficulty;
    count = doneToday;
    maxCount = allowedPerDay;
    daily_.clear();
    for (const auto& quest : quests) daily_.put(quest->uuid, quest);
    dailyChanged();
}

void QuestModelLocator::updateDailyOneQuest(QuestData* quest) {
    daily_.put(quest->uuid, quest);
    dailyChanged();
}

void QuestModelLocator::delDailyOneQuest(const std::string& uuid) {
    daily_.remove(uuid);
    checkCollectable();
}

// The next check compares with the flag kept from before, so the event follows only if the new
// quests differ from it.
void QuestModelLocator::clear() {
    main_.clear();
    daily_.clear();
}

void QuestModelLocator::mainChanged() {
    main_.sortDescending([](const QuestData& quest) { return quest.finishBtnEnable; });
    checkCollectable();
    questsChanged.emit();
}

void QuestModelLocator::dailyChanged() {
    // Pairs compare from the left: to collect (1, 0), under way (0, 0), to accept (0, -1). The
    // minus sign puts the last group at the end.
    daily_.sortDescending(
        [](const QuestData& quest) { return std::pair(quest.finishBtnEnable, -quest.acceptBtnEnable); });
    checkCollectable();
    questsChanged.emit();
}

void QuestModelLocator::checkCollectable() {
    const bool now = anyCollectable(main_) || anyCollectable(daily_);
    // Stores the flag before the event, so a listener that asks `hasFinishQuest` gets the new
    // answer. A second collectable quest raises nothing.
    if (std::exchange(canCollect_, now) != now) {
        NResponder::dispatch(ApplicationCMD::CURRENT_QUEST_FINISH_NUM_CHANGE, now ? 1 : 0);
    }
}
