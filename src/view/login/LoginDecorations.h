#pragma once

#include "resource/Effect.h"

class Sprite;

/// Strips of one common effect that play over the phone's login background.
class LoginDecoration : public Object {
public:
    /// Starts as soon as the frames are there.
    void show(Sprite* parent);
    void disposeEffect();

protected:
    struct Strip {
        Point place;
        int frameTime;  // milliseconds
    };

    LoginDecoration(std::string effect, std::vector<Strip> strips)
        : effectName_(std::move(effect)), strips_(std::move(strips)) {}
    /// Called for each strip once it plays.
    virtual void started(Sprite* /*holder*/) {}

private:
    void play();

    const std::string effectName_;
    const std::vector<Strip> strips_;
    std::vector<Ref<Sprite>> holders_;
    std::vector<Ref<Effect>> playing_;
};

class LoginSunshine final : public LoginDecoration {
public:
    static LoginSunshine* getInstance() { return singleton<LoginSunshine>(); }
    LoginSunshine() : LoginDecoration("loginSunShineEffect", {{{255, 305}, 200}}) {}
};

class LoginBird final : public LoginDecoration {
public:
    static LoginBird* getInstance() { return singleton<LoginBird>(); }
    LoginBird() : LoginDecoration("loginBirdEffect", {{{640, 70}, 200}, {{840, 100}, 150}, {{740, 150}, 175}}) {}

private:
    void started(Sprite* holder) override;
};
