#pragma once

#include "platform/display/Sprite.h"

struct PopUpPath;

/// Carries a number or a flag through the stages of its pop-up.
class PopUpMover : public Sprite {
public:
    /// Centres the content on (fx, fy) and drops any earlier run; without content nothing happens. The content is taken
    /// out after the handler. Only dodges and counters follow the direction: 1 for a figure that faces right.
    void start(Node* content, double fx, double fy, Callback<void(PopUpMover*)> onComplete, int direction = 1);
    Node* content() const { return content_; }

protected:
    explicit PopUpMover(const PopUpPath& path) : path_(path) {}

private:
    void end();

    const PopUpPath& path_;
    Ref<Node> content_;
    Callback<void(PopUpMover*)> onComplete_;
};

/// A damage number.
struct LoseBloodEffect final : PopUpMover {
    LoseBloodEffect();
};

/// A heal number.
struct AddBloodEffect final : PopUpMover {
    AddBloodEffect();
};

/// The crit flag.
struct BaojiEffect final : PopUpMover {
    BaojiEffect();
};

/// The block flag.
struct GeDangEffect final : PopUpMover {
    GeDangEffect();
};

/// The dodge flag.
struct ShanbiEffect final : PopUpMover {
    ShanbiEffect();
};

/// The counter flag.
struct FanjiEffect final : PopUpMover {
    FanjiEffect();
};

namespace SkillNameEffect {
/// Pops any node up from its own origin at (x, y), and takes it out of its container 1.1 seconds later.
void start(Node* target, double x, double y);
}  // namespace SkillNameEffect
