/*
 * Sends the finishing request that suits the quest's kind, and refreshes the quest window if the
 * panel manager returns one.
 */
#include "view/quest/QuestKind.h"

#include "net/message/c2s/QuestCGMessage.h"
#include "net/message/data/QuestData.h"
#include "view/common/frame/PanelManager.h"
#include "view/contracts/IQuestPanel.h"

void handIn(const QuestData& quest, QuestKind kind) {
    // Main quests are named by questId, daily ones by uuid.
    if (kind == QuestKind::Main) {
        QuestCGMessage::CG_FINISH_QUEST(quest.questId);
    } else {
        QuestCGMessage::CG_FINISH_DAILY_QUEST(quest.uuid);
    }
}

void refreshQuestWindow() {
    if (const auto window = PanelManager::getInstance()->getPanelByType<IQuestPanel>(PanelType::PANEL_MAIN_QUEST))
        window->refresh();
}
