#pragma once

#include "shell/touch/TouchContracts.h"
#include "view/contracts/IPrizeButton.h"

class Effect;

/// A reward button of the HUD whose glow loops while the HUD shows it, once the glow's strip has come. A press and a
/// release do nothing; the tap is the reward's own.
class GlowingPresent : public IPrizeButton, public IComponentTouch {
public:
    /// Starts the glow from its first frame, or as soon as its strip arrives.
    void show() override;
    void hide() override;
    bool glowing() const { return glowing_; }

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}

protected:
    /// Called by the build hook: each frame of `strip` lies at its own offset plus `place`. The strip is asked for at
    /// once, since the HUD does not wait for it.
    void addGlow(const char* strip, Point place);
    /// Keeps a child above the glow, which sparkles around the whole button: a caption and its plate, whose letters
    /// must stay readable. The glow is added on top of the button each time it starts, and these over it.
    void keepOverGlow(Node* child) { overGlow_.push_back(child); }

private:
    void arrived();

    const char* strip_ = "";
    Ref<Effect> effect_;
    std::vector<Weak<Node>> overGlow_;
    bool waiting_ = false, glowing_ = false;
};
