#pragma once

#include "view/contracts/IPrizeButton.h"

/// The reward buttons of one HUD. Each is visible while its reward waits; where it stands is the owner's business.
class PrizeSlots final : public Object {
public:
    /// Makes the reward's button in the layer and gives it its state. Null when no feature supplies one.
    IPrizeButton* fill(Prize prize, Sprite* layer);
    IPrizeButton* button(Prize prize) const;
    /// In the order in which they appeared.
    const std::vector<Ref<IPrizeButton>>& shown() const { return shown_; }

    Signal<> changed;

private:
    void refresh(Prize prize);
    void setShown(IPrizeButton* button, bool shown);
    bool waits(Prize prize) const;

    std::map<Prize, Ref<IPrizeButton>> buttons_;
    std::vector<Ref<IPrizeButton>> shown_;
    bool rechargeRewardWaits_ = false;  // no model holds this one
};
