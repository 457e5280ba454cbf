// in view/hud
// does not build: a lookup hands out a window's contract, never a class that is a node
// A screen that finds the battle's prompt by its own class, which it could put anywhere.
#include "view/battle/BattlePromptPanel.h"
#include "view/common/frame/PanelManager.h"

namespace {

[[maybe_unused]] bool promptShows() {
    const auto prompt =
        PanelManager::getInstance()->getPromptPanelByType<BattlePromptPanel>(PanelType::PANEL_BATTLE_PROMPT);
    return prompt && prompt->inShow();
}

}  // namespace
