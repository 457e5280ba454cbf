#pragma once

#include <string>

#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class Bitmap;
class CountDownTimer;
class TextField;

/// The satellite bonus over the lane: who unlocked it and how long it lasts. A press shows what it gives.
class NavigateBtnBase : public Sprite, public ITips {
public:
    struct Look {
        const char *openPicture, *waitPicture;
        Rect name, time;  // under or beside the picture
        int textSize;     // the time left's, and the unlocker's where the name allows
        int nameSize;     // the unlocker's
        int tipsWidth;
    };

    /// `left` in milliseconds; a bonus under a second still counts one.
    virtual void setData(const std::string& unlockerName, int left, int percent) = 0;
    void showTips(Event& event) override;
    bool hasOpened() const { return hasOpened_; }

    Ref<Bitmap> btnBg;

protected:
    NavigateBtnBase(Look&&) = delete;
    explicit NavigateBtnBase(const Look& look) : look_(look) {}
    /// Starts the countdown and the tip; false when nothing is left.
    bool start(const std::string& unlockerName, int left, int percent);
    virtual void ended() = 0;
    virtual void tipsWhileWaiting(Event&) {}

    const Look& look_;
    Ref<TextField> name_, time_;
    bool hasOpened_ = false;

private:
    void build() override;
    void tick(int seconds);

    Ref<CountDownTimer> timer_;
    std::string tipsMsgInfo_;
};

/// The phone's indicator, shown only while the bonus runs; the face's opener stands in for it otherwise.
class NavigateBtn final : public NavigateBtnBase {
public:
    /// Told true when the opener should show.
    explicit NavigateBtn(Callback<void(bool)> showOpener);
    void setData(const std::string& unlockerName, int left, int percent) override;

private:
    void ended() override;

    const Callback<void(bool)> showOpener_;
};

/// The tablet's one button: waiting, it opens the bonus for the lane; running, it counts down.
class WebNavigateBtn final : public NavigateBtnBase, public IComponentTouch {
public:
    /// `onEnd` hears of the end of a bonus.
    explicit WebNavigateBtn(Callback<> onEnd);
    void setData(const std::string& unlockerName, int left, int percent) override;

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override;

private:
    void ended() override;
    void tipsWhileWaiting(Event& event) override;
    void showWaiting();

    const Callback<> onEnd_;
};
