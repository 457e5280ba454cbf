#pragma once

#include "platform/display/Sprite.h"
#include "resource/Effect.h"
#include "shell/touch/TouchContracts.h"

/// The sparkle on the company building, which collects the revenue when it is tapped.
class TakeGoldEffect final : public Sprite, public IComponentTouch {
public:
    /// It adds itself to the container.
    explicit TakeGoldEffect(Sprite* container) : container_(container) {}

    /// The effect sheet of the running tree.
    static std::string sheetName();

    Effect* effect() const { return effect_; }
    void setSource(FrameList* frames) { effect_->setSource(frames); }
    /// Plays on top of the container until `dispose`.
    void show();
    void dispose() { effect_->dispose(); }

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event& event) override;

private:
    void build() override;
    Point coinStart() const;

    Weak<Sprite> container_;
    Ref<Effect> effect_;
};
