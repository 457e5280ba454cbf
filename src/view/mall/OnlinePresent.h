#pragma once

#include "net/message/data/HudData.h"
#include "utils/CountDownTimer.h"
#include "view/contracts/IPrizeButton.h"

class ButtonWithEffect;
class TextField;

/// The HUD's button of the present for time spent online: it counts down to the next present, then reads "Collect",
/// glows and collects it on a tap.
class OnlinePresentBase : public IPrizeButton {
public:
    struct Look {
        const char* picture;
        int textSize;
        double textY;     // of the time, from the picture's top
        int countsAbove;  // a wait of more seconds than this counts down; a shorter one is ready
    };

    void setData(const OnLinePresentModel& present) override;
    bool canGet() const { return canGet_; }
    TextField* timeText() const { return time_; }
    ButtonWithEffect* button() const { return button_; }

protected:
    OnlinePresentBase(Look&&) = delete;
    explicit OnlinePresentBase(const Look& look)
        : look_(look), countDown_({this, &OnlinePresentBase::tick}, {this, &OnlinePresentBase::ready}) {}

private:
    void build() final;
    void tick(int seconds);
    void ready();
    void tap();
    void showTime(const std::string& text);

    const Look& look_;
    CountDownTimer countDown_;
    Ref<ButtonWithEffect> button_;
    Ref<TextField> time_;
    bool canGet_ = false;
};

class OnlinePresent final : public OnlinePresentBase {
public:
    OnlinePresent();
};

class WebOnlinePresent final : public OnlinePresentBase {
public:
    WebOnlinePresent();
};
