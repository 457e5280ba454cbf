#pragma once

#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class Button;
class Effect;

/// The button of the phone's HUD that opens the queue window.
class CdQueueButtonInfo final : public Sprite, public IComponentTouch {
public:
    /// Shakes: an effect takes the button's place for a moment.
    void show();

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override { openQueue(); }

private:
    void build() override;
    void openQueue();

    Ref<Button> button_;
    Ref<Effect> effect_;
};
