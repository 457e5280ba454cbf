#pragma once

#include <cstdint>

#include "platform/Timer.h"
#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class Bitmap;
class Effect;
class TextField;

/// The tablet's throw, inside the loop of squares: the throw picture, the roll, the die thrown and "In Quest".
class ShakeEffect final : public Sprite, public IComponentTouch {
public:
    enum State { IDLE, DIE_SHOWN, TASK, ROLLING };

    ShakeEffect(Callback<> onThrow, Callback<> onRolled)
        : onThrow_(std::move(onThrow)), onRolled_(std::move(onRolled)) {}

    void setState(State state);
    State state() const { return state_; }
    /// Rolls the die to its face, 1 to 6, and then walks.
    void showThrow(int face);

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event& event) override;

    TextField* inTask() const { return inTask_; }
    Bitmap* die() const { return die_; }

private:
    void build() override;
    void play();
    void rolled();
    void tick();

    Callback<> onThrow_, onRolled_;
    State state_ = IDLE;
    Ref<Bitmap> throw_, die_;
    Ref<TextField> inTask_;
    Ref<Effect> roll_;
    Timer timer_{500};
    int bullets_ = 1;
    std::int64_t lockedUntil_ = 0;
    bool rollWanted_ = false;
};
