#pragma once

#include "view/hud/functions/FunctionBar.h"

/// A bar of the phone HUD. It inserts the button of a newly opened function, and the HUD then draws the eye to it.
class PhoneFunctionBar : public FunctionBar {
public:
    /// Asks for an icon to fly to a place, and to call back when it is there.
    Callback<void(const OpenedFuncInfoData* function, Point target, Callback<> arrived)> slowMoveButton;
    Callback<void(const OpenedFuncInfoData* function)> showNewButtonInfo;

protected:
    explicit PhoneFunctionBar(Bar bar) : FunctionBar(bar, Look::phone) {}

    /// "android" shows the hint at once; the iPhone keeps the button hidden until its icon has flown to the target.
    void present(Button* button, const OpenedFuncInfoData* function, Point target, Callback<> onDone = {});
    void checkNewButtonInfo(int functionId) override;
};
