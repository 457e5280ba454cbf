/*
 * Finds a function's button on whichever of the HUD's bars exist, and taps it as a player would.
 * The order in tapFunction matters: the upper bar is unfolded, then turned to the button, the
 * bottom bar is scrolled, and the tap comes last, when the button is within reach. Each bar may be
 * null and is tested before use.
 */
#include "support/game/Hud.h"

#include <stdexcept>
#include <string>

#include "net/message/data/HudData.h"
#include "shell/constants/MainFuncButtonType.h"
#include "standin/scripts/HudScript.h"
#include "view/hud/GameSceneUI.h"
#include "view/hud/functions/MainSceneBottomButtonUI.h"
#include "view/hud/functions/MainSceneUpButtonUI.h"
#include "view/hud/functions/WebMainSceneDownButtonList.h"
#include "view/hud/functions/WebMainSceneUpButtonList.h"

Button* functionButton(int functionId) {
    const FunctionBar* bars[] = {MainSceneUpButtonUI::ins.get(), MainSceneBottomButtonUI::ins.get(),
                                 WebMainSceneUpButtonList::ins.get(), WebMainSceneDownButtonList::ins.get()};
    // The first bar that has the button wins, in the order of the array.
    for (const FunctionBar* bar : bars) {
        if (bar && bar->buttonOf(functionId)) return bar->buttonOf(functionId);
    }
    return nullptr;
}

Ref<OpenedFuncInfoData> openedFunction(int functionId, int number, std::string hint) {
    const auto function = make<OpenedFuncInfoData>();
    function->id = functionId;
    function->num = number;
    function->desc = std::move(hint);
    return function;
}

namespace {

// One tap on the title both opens and folds the bar, so it is tapped only when the bar is not yet
// as wanted; a needless tap would undo the state.
void showUpperBar(Player& player, bool open) {
    if (GameSceneUI::ins && MainSceneUpButtonUI::ins->visible() != open) player.tap(GameSceneUI::ins->companyJingYing);
}

}  // namespace

void unfoldUpperBar(Player& player) { showUpperBar(player, true); }
void foldUpperBar(Player& player) { showUpperBar(player, false); }

void tapFunction(Player& player, int functionId) {
    // The Ref keeps the button alive through the taps and waits that follow.
    const Ref<Button> button = functionButton(functionId);
    if (!button && !MainFuncButtonType::isKnown(functionId))
        throw std::runtime_error("Function " + std::to_string(functionId) +
                                 " is in no table: the client drops it from the server's list until it is a name of "
                                 "MainFuncButtonType::known (shell/constants/MainFuncButtonType.h)");
    if (!button) throw std::runtime_error("The HUD shows no button for function " + std::to_string(functionId));
    const auto upper = MainSceneUpButtonUI::ins;
    if (upper && upper->buttonOf(functionId)) unfoldUpperBar(player);
    // The second of waiting is spent only when turnTo returns true.
    if (upper && upper->turnTo(button)) player.wait(1s);
    if (MainSceneBottomButtonUI::ins && MainSceneBottomButtonUI::ins->buttonOf(functionId)) {
        MainSceneBottomButtonUI::ins->setScrollPosition(toInt(button->x()));
    }
    player.tap(button->skin());
}

void openFunction(Player& player, int functionId) {
    if (player.server().script<HudScript>()->open(functionId)) player.wait(3s);
}
