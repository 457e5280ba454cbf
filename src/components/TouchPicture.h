#pragma once

#include "components/GameImage.h"
#include "platform/Callback.h"
#include "shell/touch/TouchContracts.h"

/// A picture that is a touch's target itself, and hands the touch to its handler as it is pressed or as it is tapped.
/// A plain picture takes no touch: one on it counts as its parent's, so that a row that asks whether its touch fell on
/// its picture never hears yes. A screen binds what a touch on a picture does here instead. A press on it starts no
/// swipe of what it lies on.
///
///     icon_ = add(make<TouchPicture>(TouchPicture::On::Press, Callback<void(Event&)>{this, &Row::showTip}));
class TouchPicture final : public GameImage, public IComponentTouch {
public:
    enum class On { Press, Tap };  // the tap is heard as the finger lifts on it

    TouchPicture(On on, Callback<void(Event&)> handler, GameImageType type = GameImageType::ITEM_ICON,
                 bool cache = true);

    void touchOnItem(Event& event) override;
    void touchOutItem(Event&) override {}
    void tapItem(Event& event) override;

private:
    const On on_;
    const Callback<void(Event&)> handler_;
};
