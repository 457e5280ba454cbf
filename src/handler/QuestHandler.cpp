#include "handler/QuestHandler.h"

#include "handler/ShownScreens.h"
#include "model/QuestModelLocator.h"
#include "view/common/frame/PanelManager.h"
#include "view/contracts/IQuestPanel.h"

namespace {

QuestModelLocator* quests() { return QuestModelLocator::getInstance(); }
Ref<IQuestPanel> window() {
    return PanelManager::getInstance()->getPanelByType<IQuestPanel>(PanelType::PANEL_MAIN_QUEST);
}

void refreshIfCurrent() {
    if (const auto shown = shownPanel<IQuestPanel>(PanelType::PANEL_MAIN_QUEST)) shown->refresh();
}

}  // namespace

void QuestHandler::GC_COMMON_QUEST_LIST(const gc::GC_COMMON_QUEST_LIST& message) {
    quests()->setQuestDictionary(message.quests);
    refreshIfCurrent();
}

void QuestHandler::GC_QUEST_UPDATE(const gc::GC_QUEST_UPDATE& message) {
    quests()->updateOneQuest(message.quest);
    refreshIfCurrent();
}

void QuestHandler::GC_REMOVE_QUEST(const gc::GC_REMOVE_QUEST& message) { quests()->delOneQuest(message.questId); }

void QuestHandler::GC_DAILY_QUEST_LIST(const gc::GC_DAILY_QUEST_LIST& message) {
    quests()->setDailyQuestDictionary(message.difficultyPerWeek, message.count, message.maxCount, message.quests);
    refreshIfCurrent();
}

void QuestHandler::GC_UPDATE_DAILY_QUEST(const gc::GC_UPDATE_DAILY_QUEST& message) {
    quests()->updateDailyOneQuest(message.quest);
    refreshIfCurrent();
}

void QuestHandler::GC_FINISH_QUEST(const gc::GC_FINISH_QUEST&) {
    if (const auto panel = window()) panel->playSuccessEffect();
}
