#pragma once

#include "view/common/battle/BattleReturns.h"
#include "view/common/battle/ShownBattle.h"
#include "view/common/frame/BasePanel.h"
#include "view/contracts/IBattleResultPanel.h"

class CDButton;
class CountDownTimer;
class Effect;
class FrameStopEffect;
class NineSlice;
class RunningNumber;
class ShockStarBar;

/// The end of a single battle: the stars, score and rating of a win, or the advice of a loss, then the rewards. Replay
/// plays the battle again on the battle face; every other way out returns to the screen that the battle came from and
/// asks the server to reopen that mode, or goes the way back of the screen that asked for the replay. Camp battles that
/// fight on by themselves close it after a countdown.
class BattleResultPanelBase : public BasePanel, public IBattleResultPanel {
public:
    struct Look {
        const char *frame, *contestPicture, *buttonSkin;
        Size size;
        int textSize, descSize, scoreSize;
        Point contestPicturePlace;
        Rect contestText;
        Point winEffect, loseEffect;
        Rect winPicture, losePicture;  // what the cup and the heart fill, from their places
        Point fireworks[3];
        Point stars;
        Rect score, rating, loseText;
        Point strip;
        double buttonsY;
        double contentLimit;  // the lowest that the rewards reach in a window of the usual height
        double okX, replayX;
        // The rewards.
        const char *coinIcon, *expIcon, *honourIcon, *diamondIcon;
        double slotX[3], slotTextGap, secondLineY, diamondTextGap, bonusX, bonusAfterDiamondX;
        Color amountColor;
        Rect examText;
        double itemsY, itemX, itemSpacing;
        std::size_t mostItems;
        int itemTextSize;
        const char* itemTimes;  // between an item's name and its count
        int winFrameTime, loseFrameTime;
        bool boldDescription = false;  // of a loss that won nothing
    };

    /// The way back was the role's.
    void clear() override;
    void setData(const ShownBattle& battle) override;

    Ref<Button> confirmButton;  // OK
    Ref<Button> replayButton;

protected:
    void willShow() override;
    void willClose() override;
    void didClose() override;
    explicit BattleResultPanelBase(Look&&) = delete;
    explicit BattleResultPanelBase(const Look& look);
    /// On "MISSION" without a back face, over the campaign map.
    virtual void showBattlePrompt() = 0;
    /// True while a tutorial step keeps stage touches for itself.
    virtual bool tutorialHoldsTouches() const = 0;
    /// True while a tutorial step makes Replay a close.
    virtual bool tutorialRunning() const = 0;
    /// Of a row of a feature's battle returns, this tree's.
    virtual BattleReturns::Return returnOf(const BattleReturns::Row& row) const = 0;

    int _battleType = 0;

private:
    class WinPrieShow;

    void initPanel() final;
    void fitHeight(double contentBottom);
    void showContest(const BattleResult& result);
    void showButtons(bool countdown);
    void showWin(const BattleResult& result);
    void showLoss(const BattleResult& result);
    void playWinEffect();
    void startFireworks();
    void replay();
    /// What Replay and a close share: the stage listener, the stars and the effects; the countdown stops as the window
    /// leaves the stage.
    void stopAll();
    /// A new fill starts from nothing.
    void stopEffects();
    void stageTouched(Event& event);
    void tick(int secondsLeft);
    /// Where a close leads, by the back face, the way back of the replay's asker or the battle type.
    void route();

    const Look& look_;
    ShownBattle battle_;
    Ref<NineSlice> frame_;
    Ref<Sprite> contest_, common_, buttons_;
    Ref<TextField> contestText_, rating_, loseText_;
    Ref<ShockStarBar> stars_;
    Ref<RunningNumber> score_;
    Ref<WinPrieShow> winPrieShow_;
    Ref<CDButton> countdownButton_;
    Ref<CountDownTimer> countdown_;
    Ref<FrameStopEffect> resultEffect_;
    std::vector<Ref<Effect>> fireworks_;
    std::string loseHint_;
    bool listening_ = false;
    // A replay closes the window and leads nowhere; any other close of a shown one leads on.
    bool replaying_ = false, leadsOn_ = false;
};

class BattleResultPanel final : public BattleResultPanelBase {
public:
    static inline Weak<BattleResultPanel> ins;
    BattleResultPanel();

private:
    void showBattlePrompt() override;
    bool tutorialHoldsTouches() const override;
    bool tutorialRunning() const override;
    BattleReturns::Return returnOf(const BattleReturns::Row& row) const override;
};

class WebBattleResultPanel final : public BattleResultPanelBase {
public:
    static inline Weak<WebBattleResultPanel> ins;
    WebBattleResultPanel();

private:
    void showBattlePrompt() override;
    bool tutorialHoldsTouches() const override;
    bool tutorialRunning() const override;
    BattleReturns::Return returnOf(const BattleReturns::Row& row) const override;
};
