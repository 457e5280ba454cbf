#pragma once

#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class Bitmap;
class Effect;

/// The "go" marker over the stage to play next.
class MissionGoEffect : public Sprite, public IComponentTouch {
public:
    /// A tap hands over `index`.
    explicit MissionGoEffect(Callback<void(int)> onTap);

    int index = 0;

    /// Shows it now, or as soon as its sheet has loaded.
    void start();
    void hide();

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override { onTap_(index); }

private:
    void build() override;
    void sheetLoaded();

    Callback<void(int)> onTap_;
    Ref<Bitmap> picture_;
    Ref<Effect> effect_;
    bool waiting_ = false;
};
