#pragma once

#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

/// A row of stars, the luck of a chamber quest. With tips on, a press shows what that luck brings.
class CommerceTaskStar final : public Sprite, public ITips {
public:
    /// Stars beyond this are not drawn: the count comes from the server, and a quest has at most four.
    static constexpr int mostDrawn = 10;

    explicit CommerceTaskStar(bool showTip = false) : showTip_(showTip) {}
    void setStars(int count);
    int stars() const { return nums_; }
    void showTips(Event& event) override;

private:
    bool showTip_;
    int nums_ = 0;
};
