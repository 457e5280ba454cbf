#pragma once

#include "model/IModel.h"
#include "model/Roster.h"
#include "net/message/data/QuestData.h"
#include "platform/Signal.h"

/// The main and the daily quests, collectable ones first. Raises `CURRENT_QUEST_FINISH_NUM_CHANGE` when
/// `hasFinishQuest` changes.
class QuestModelLocator final : public Model<QuestModelLocator> {
public:
    void setQuestDictionary(const std::vector<Ref<QuestData>>& quests);
    /// Adds the quest when it is not held.
    void updateOneQuest(QuestData* quest);
    void delOneQuest(int questId);
    Ref<const QuestData> getQuest(int questId) const { return main_.find(questId); }
    Ref<QuestData> getQuest(int questId) { return main_.find(questId); }
    const std::map<int, Held<QuestData>>& questDictionary() const { return main_.records(); }
    const std::vector<int>& questIdArr() const { return main_.ids(); }
    int questNumber() const { return main_.size(); }

    void setDailyQuestDictionary(int difficulty, int doneToday, int allowedPerDay,
                                 const std::vector<Ref<QuestData>>& quests);
    void updateDailyOneQuest(QuestData* quest);
    void delDailyOneQuest(const std::string& uuid);
    Ref<const QuestData> getDailyQuest(const std::string& uuid) const { return daily_.find(uuid); }
    /// Those to collect, then those under way, then those to accept.
    const std::vector<std::string>& dailyQuestIdArr() const { return daily_.ids(); }
    int dailyQuestNumber() const { return daily_.size(); }

    /// Whether some quest can be collected now.
    bool hasFinishQuest() const { return canCollect_; }
    /// Keeps the daily counters and `hasFinishQuest`.
    void clear() override;

    int difficultyPerWeek = 0;
    int count = 0, maxCount = 0;  // daily quests done today, and allowed a day

    /// A list of main or daily quests has arrived, or one of them has changed. A removal emits nothing.
    Signal<> questsChanged;

private:
    void mainChanged();
    void dailyChanged();
    void checkCollectable();

    Roster<int, QuestData> main_;
    Roster<std::string, QuestData> daily_;
    bool canCollect_ = false;
};
