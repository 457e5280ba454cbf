#pragma once

#include "model/PlayerDataLocator.h"
#include "platform/Ref.h"

/// What the HUD keeps in the player's model of its steps: the function buttons that it announces, places and takes
/// away, and the buttons of enhancing and of the chips as it makes them.
class PlayerDataLocator::HudSteps {
public:
    Ref<OpenedFuncInfoData> takeOneMainButton() { return instance()->takeOneMainButton(); }
    void addOneOpenMainButton(OpenedFuncInfoData* function) { instance()->addOneOpenMainButton(function); }
    void delOneOpenMainButton(const OpenedFuncInfoData* function) { instance()->delOneOpenMainButton(function); }
    void equipUpgradeButtonMade() { instance()->equipUpgradeButtonMade(); }
    void chipButtonMade() { instance()->chipButtonMade(); }

private:
    friend class GameSceneUI;
    friend class WebFunctionList;
    friend class MainSceneUpButtonUI;
    friend class WebMainSceneUpButtonList;
    friend class FunctionBar;
    HudSteps() = default;
};
