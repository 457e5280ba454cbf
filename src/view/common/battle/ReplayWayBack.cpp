/*
 * Stores the asking screen's way back in the battle result window; when the panel manager yields
 * none, nothing happens.
 */
#include "view/common/battle/ReplayWayBack.h"

#include "view/common/frame/PanelManager.h"

namespace ReplayWayBack {

void expect(IBattleResultPanel::WayBack back) {
    if (const auto window =
            PanelManager::getInstance()->getPanelByType<IBattleResultPanel>(PanelType::PANEL_BATTLE_RESULT))
        window->wayBack = std::move(back);
}

}  // namespace ReplayWayBack
