/*
 * Declares the quest feature: its window for both trees, its messages, two text links and the
 * names under which its parts can be addressed. Following either link sends the server a request
 * for an enemy's route.
 */
#include "app/Feature.h"
#include "components/Button.h"
#include "handler/QuestHandler.h"
#include "model/ModelWriter.h"
#include "model/QuestModelLocator.h"
#include "net/message/c2s/QuestCGMessage.h"
#include "view/quest/QuestInfo.h"
#include "view/quest/QuestList.h"
#include "view/quest/QuestPanel.h"

namespace {

using ReflectUtil::Addressable;

void addAnchors() {
    anchor<QuestMainPanel>("QuestMainPanel");
    anchor<QuestListPanel>("QuestListPanel").member("firstItem", &QuestListPanel::firstItem);
    Addressable<QuestItem>("QuestItem").member("getRewardBtn", &QuestItem::getRewardBtn);
    anchor<QuestInfoPanel>("QuestInfoPanel").member("getRewardButton", &QuestInfoPanel::getRewardButton);
    anchor<WebQuestPanel>("WebQuestPanel").member("questList", &WebQuestPanel::questList);
    anchor<WebQuestInfo>("WebQuestInfo").member("getRewardButton", &WebQuestInfo::getRewardButton);
}

void askEnemyRoute(const LinkManager::Arguments& arguments) {
    QuestCGMessage::CG_GET_ENEMY_ROUTE(LinkManager::number(arguments, 0));
}

// Both codes share one handler, so only the link's first argument tells their requests apart.
constexpr LinkManager::Row links[] = {
    {.code = 12, .follow = &askEnemyRoute},
    {.code = 13, .follow = &askEnemyRoute},
};

// forgetRole ignores its flag: the quest model is emptied even if the same role enters again.
const Feature quest{
    "quest",
    {
        .screens = [](const ScreenRows& add) { add.panel<QuestMainPanel, WebQuestPanel>(PanelType::PANEL_MAIN_QUEST); },
        .anchors = &addAnchors,
        .messages = [](const MessageRows& add) { add.family<QuestGCMessage, QuestHandler>(); },
        .links = links,
        .forgetRole = [](bool) { QuestModelLocator::edit(ModelWriter())->clear(); },
    }};

}  // namespace
