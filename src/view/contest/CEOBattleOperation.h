#pragma once

#include "view/contest/INode.h"

class ButtonWithTips;

/// A pairing's place of the bracket: a button to bet on it, to look at its games, or the mark of the player's bet on
/// it. Both trees build it.
class CEOBattleOperation final : public Sprite, public INode {
public:
    struct Look {
        const char *bet, *look, *beted;
        double lookLeft, lookRight;  // where the look picture lies across, on either half
    };

    void setData(const NodeRecord* record) override;
    void setIdx(Pair pair) override { pair_ = pair; }
    Pair getIdx() const override { return pair_; }
    /// The half and the column that it stands in.
    void setValue(bool isLeft, int column);
    int state() const { return state_; }
    ButtonWithTips* button() const { return button_; }

private:
    void build() override;
    void opHandler();

    Ref<ButtonWithTips> button_;
    Pair pair_{};
    int state_ = -1;
    bool isLeft_ = true;
};
