/*
 * Presents a function's new button by a short-delayed hint or by a flight to its place, as the
 * device's look says, and hands onDone on to either way.
 */
#include "view/hud/functions/PhoneFunctionBar.h"

#include "components/DeviceLook.h"
#include "platform/Clock.h"
#include "shell/GameConfig.h"
#include "view/common/tutorial/MainNewButtonInfo.h"

namespace {

constexpr int hintDelay = 100;  // milliseconds

}  // namespace

void PhoneFunctionBar::present(Button* button, const OpenedFuncInfoData* function, Point target, Callback<> onDone) {
    if (!deviceLook().newFunctionFlies) {
        // The Ref keeps the function's data alive through the delay, when the caller's own may be
        // gone.
        const auto hint = [this, function = Ref<const OpenedFuncInfoData>(function), onDone] {
            showNewButtonInfo(function);
            onDone();
        };
        Clock::setTimeout(hintDelay, {this, hint});
        return;
    }
    const auto showBtn = [button = Ref<Button>(button), onDone] {
        button->setVisible(true);
        onDone();
    };
    // Hidden until showBtn runs, so the button isn't seen in its place during the flight.
    button->setVisible(false);
    slowMoveButton(function, target, {this, showBtn});
}

void PhoneFunctionBar::checkNewButtonInfo(int functionId) {
    MainNewButtonInfo* hint = MainNewButtonInfo::getInstance();
    if (hint->currentButtonId() == functionId) hint->setVisible(false);
}
