/*
 * Calls message handlers and two screen functions with empty data while no panel is registered,
 * and passes when each returns without throwing and leaves no panel current.
 */
#include "handler/CommonHandler.h"
#include "handler/CompanyHandler.h"
#include "handler/HeritageHandler.h"
#include "handler/QuestHandler.h"
#include "net/message/data/SecretaryData.h"
#include "support/Rig.h"
#include "view/common/frame/PanelManager.h"
#include "view/quest/QuestKind.h"
#include "view/secretary/SecretaryPrompt.h"

// A message, or a screen's call, that shows another screen must leave it out on a tree that does not register it:
// here no tree registers anything.
TEST(AbsentScreens, WhatWouldFillThemOpensNothing) {
    // The calls are wrapped in functions so that each runs inside its own check. An empty message
    // is enough for the handlers, while the last call dereferences its record and so needs a real
    // one.
    const std::vector<std::pair<std::string, std::function<void()>>> cases{
        {"a question with a cost", [] { CommonHandler::GC_SHOW_OPTION_DLG({}); }},
        {"the speeded collection", [] { CompanyHandler::GC_WITHDRAW_SPECIAL({}); }},
        {"the collection of all", [] { CompanyHandler::GC_WITHDRAW_ONEKEY_SPECIAL({}); }},
        {"the one-tap upgrade", [] { CompanyHandler::GC_BRANCH_UPGRADE_ONE_KEY_INFO({}); }},
        {"the branch's expansion", [] { CompanyHandler::GC_BRANCH_EXPANSION_PNAL({}); }},
        {"the heritage list", [] { HeritageHandler::GC_HERITAGE_SECRETARY_LIST({}); }},
        {"the heritage price", [] { HeritageHandler::GC_HERITAGE_SECRETARY_MONEY({}); }},
        {"the heritage done", [] { HeritageHandler::GC_HERITAGE_SECRETARY_SUCCESS({}); }},
        {"a quest finished", [] { QuestHandler::GC_FINISH_QUEST({}); }},
        {"a quest handed in", [] { refreshQuestWindow(); }},
        {"a secretary to hire", [] { SecretaryPrompt::open(PanelType::PANEL_SECRETARY_HIRE, *make<SecretaryData>()); }},
    };
    for (const auto& [name, call] : cases) {
        EXPECT_NO_THROW(call()) << name;
        // Checked after each call, so that a failure names the call behind it; as an expectation
        // it lets the remaining cases run.
        EXPECT_EQ(PanelManager::getInstance()->currentShowPanelType(), PanelType::NONE) << name;
    }
}
