#pragma once

#include <stdexcept>
#include <string>

#include "shell/Tree.h"
#include "support/game/Hud.h"
#include "support/game/Player.h"
#include "view/hud/functions/FunctionTable.h"

/// The web's tree in both languages, for the galleries of the screens that the web shows as well as the iPad.
inline const auto webTreeAndLanguages =
    testing::Combine(testing::Values<std::string>("web"), testing::Values(Language::English, Language::Chinese));

/// Opens a function as its HUD button does; on the web, whose page holds the HUD, as the page's link to it does.
inline void openFunctionOnAnyTree(Player& player, int functionId) {
    if (!GameConfig::isWeb()) return tapFunction(player, functionId);
    for (const Bar bar : {Bar::Upper, Bar::Lower}) {
        if (const FunctionRow* row = findFunction(bar, functionId)) return row->tap();
    }
    throw std::runtime_error("The web has no link to function " + std::to_string(functionId));
}
