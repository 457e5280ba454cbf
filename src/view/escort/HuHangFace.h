#pragma once

#include <optional>
#include <string>

#include "components/DeviceLook.h"
#include "utils/TextStyle.h"
#include "view/common/frame/BaseFace.h"

class BattleInfoContent;
class Button;
class CoolDownSlot;
class CountDownTimer;
class Effect;
class FeiJi;
class MoneyItem;
class NavigateBtnBase;
class OpenNavigateBtn;
class SpeedUpContent;
class TextField;
class Timer;
template <class Row>
class RowList;

/// The escort lane: the day's counters, the time left of the player's own convoy with its two speed-ups, the
/// intercept cool-down, the money, the inspire rate, the server's two bonus notices, the satellite bonus, a log and,
/// across the screen, every convoy in flight. It sends nothing when it is shown: the scene comes from the server, which
/// also brings the face up.
class HuHangFaceBase : public BaseFace {
public:
    /// The server's scene brings the lane up unless a fight shows, or the player's own convoy has sped away since
    /// the lane was last opened from the HUD; the model keeps the scene for when it shows.
    static bool opensNow();
    struct Look {
        const char* background;  // none draws none
        bool scaled;             // the top and the lane take the Android fit, the bar the width and height factors
        Point gold, diamonds;
        const char* title;
        Point titlePlace;
        TextStyle::TextSize textSize;
        TextStyle::TextSize moneySize;
        double lineStep;
        Point counters;   // the first of the three lines; the time left and the buttons follow
        double inspireX;  // beside the assists line
        const char *escortSkin, *speedUpSkin, *finishSkin, *clearSkin, *hideSkin, *showSkin, *backSkin;
        int escortSize;
        Point buttons;       // the row of the escort, speed-up and finish buttons
        double notices;      // the height of the first notice; the second follows a line below
        double noticeWidth;  // 0: across the stage, centred; else from the counters' left
        Point lane;
        double laneHeight;          // the height over which the convoys spread
        double barFromBottom;       // the bar's top, above the stage's bottom
        Point log;                  // in the bar; a negative x counts from the stage's right
        Point back, hide;           // in the bar, or on the top row where `topRow` is set
        bool topRow;                // the hide, navigation and back buttons stand at the top right
        Point navigate;             // where the navigation widget stands
        double boxAtMiddle;         // the speed-up box's bottom at this share of the convoy's height
        Point firstEffect, effect;  // the speed-up effect, from the convoy
    };

    /// The lane redraws from the model, unless a speed-up plays.
    void refreshScene();
    /// The widths of the lane and the convoys.
    int laneWidth() const { return totalWidth_; }
    FeiJi* selfFeiJi() const { return selfFeiJi_; }
    /// While the player's speed-up plays, as the model keeps it.
    bool isInSpeed() const;
    /// 0 saves time, 1 finishes the convoy.
    Button* speedUpButton(int index) const { return index == 0 ? speedUpTenMin_ : speedUpAll_; }
    Button* clearButton() const { return jiasuButton_; }
    Button* escortButton() const { return huhangButton_; }
    Button* hideButton() const { return hideButton_; }

protected:
    HuHangFaceBase(Look&&) = delete;
    explicit HuHangFaceBase(const Look& look, int laneWidth)
        : BaseFace(FaceType::FACE_HUHANG), look_(look), totalWidth_(laneWidth) {}
    void initFace() override;
    void afterShow() override;
    void willDispose() override;

    /// What a tap on a speed-up button sends; the tablet asks for the tip on the mouse's coming instead.
    virtual void speedUp(int index) = 0;
    virtual void addNavigate() = 0;
    virtual void showNavigate(const std::string& name, int left, int percent) = 0;
    /// After every change; the tablet lays its top row out again.
    virtual void relayout() {}
    /// The end of the intercept cool-down.
    virtual void coolDownEnded() {}
    virtual void shown() {}
    virtual void leave() = 0;

    void setInfo();
    void stopTick();
    void leaveScene();

    const Look& look_;
    const int totalWidth_;
    Ref<Sprite> top_, lane_, bar_;
    Ref<Button> huhangButton_, speedUpTenMin_, speedUpAll_, jiasuButton_, hideButton_, backButton_;
    Ref<NavigateBtnBase> navigate_;
    bool hasInit_ = false;

private:
    void initControls();
    void subscribe();
    void followCoolDown();
    void showCoolDown(int milliseconds);
    void showFeiJi();
    Ref<FeiJi> makeFeiJi();
    void fillFeiJi(FeiJi& plane, int index);
    void doEnterFrame();
    void doShowPlan();
    void toggleHide();
    void countDown(int left);
    void endCountDown();
    void playSpeedUp(const std::string& text, int left);
    void slideSelf();
    void endSlide();
    void refreshEncourageRate();
    void readNavigate();
    bool shownHere() const;

    Ref<TextField> kelanjie_, kehuwei_, friendHuwei_, leftTime_, xiaciTiaoZhan_, tiaozhanTime_, encourage_;
    Ref<TextField> shengWangJiaChengTime_, shengWangJiaCheng_;
    Ref<MoneyItem> gold_, diamonds_;
    Ref<BattleInfoContent> log_;
    Ref<RowList<FeiJi>> feijiArr_;
    Weak<FeiJi> selfFeiJi_;
    Ref<Timer> movetimer_;
    Ref<CountDownTimer> leftTimer_;
    Ref<SpeedUpContent> speedUpBox_;
    Ref<Effect> speedUpEffect_;
    Weak<const CoolDownSlot> coolDown_;
    bool hideOrShow_ = true, canDoEnterFrame_ = true, firstEffect_ = true;
    int afterSpeedLeftTime_ = 0;
};

class HuHangFace final : public HuHangFaceBase {
public:
    HuHangFace();

private:
    void speedUp(int index) override;
    void addNavigate() override;
    void showNavigate(const std::string& name, int left, int percent) override;
    void leave() override;

    Ref<OpenNavigateBtn> opener_;
};

/// All its controls stand on the face; the hide, navigation and back buttons make a row at the top right.
class WebHuHangFace final : public HuHangFaceBase {
public:
    WebHuHangFace();

private:
    void speedUp(int index) override;
    void addNavigate() override;
    void showNavigate(const std::string& name, int left, int percent) override;
    void relayout() override;
    void coolDownEnded() override;
    void shown() override;
    void leave() override;
};
