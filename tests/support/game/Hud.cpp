#include "support/game/Hud.h"

#include "model/PlayerDataLocator.h"
#include "net/message/s2c/HumanGCMessage.h"
#include "view/hud/GameSceneUI.h"
#include "view/hud/functions/MainSceneBottomButtonUI.h"
#include "view/hud/functions/MainSceneUpButtonUI.h"
#include "view/hud/functions/WebMainSceneDownButtonList.h"
#include "view/hud/functions/WebMainSceneUpButtonList.h"

Button* functionButton(int functionId) {
    const FunctionBar* bars[] = {MainSceneUpButtonUI::ins.get(), MainSceneBottomButtonUI::ins.get(),
                                 WebMainSceneUpButtonList::ins.get(), WebMainSceneDownButtonList::ins.get()};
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

void tapFunction(Player& player, int functionId) {
    if (!functionButton(functionId)) {
        const int number = PlayerDataLocator::getInstance()->getUpButtonMaxNum() + 1;
        player.receive(gc::GC_OPEN_CLOSED_FUNC{openedFunction(functionId, number)});
        player.wait(3s);
    }
    const Ref<Button> button = functionButton(functionId);
    const auto upper = MainSceneUpButtonUI::ins;
    if (upper && upper->buttonOf(functionId) && !upper->visible()) player.tap(GameSceneUI::ins->companyJingYing);
    if (MainSceneUpButtonUI::ins && MainSceneUpButtonUI::ins->turnTo(button)) player.wait(1s);
    if (MainSceneBottomButtonUI::ins && MainSceneBottomButtonUI::ins->buttonOf(functionId)) {
        MainSceneBottomButtonUI::ins->setScrollPosition(toInt(button->x()));
    }
    player.tapAt(button->skin()->stageBounds().center());
}
