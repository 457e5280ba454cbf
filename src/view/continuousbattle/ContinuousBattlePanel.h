#pragma once

#include <deque>
#include <optional>

#include "components/RadioItemGroup.h"
#include "net/message/s2c/CleanmissionGCMessage.h"
#include "utils/CountDownTimer.h"
#include "view/common/frame/BasePanel.h"
#include "view/contracts/IContinuousBattlePanel.h"

class CheckBox;
class GuanQianListBase;
class HookDetailItemBase;
class InputText;
class NineSlice;
template <class Row>
class RowList;

/// Repeated battles, which the server fights for the player: what a run costs and takes, its start, its countdown,
/// what each round won, and a stop or an instant finish. A negotiation repeats one stage as often as the strength
/// allows or a typed number of times; a sweep runs a whole elite map as often as the strength allows.
class ContinuousBattlePanelBase : public BasePanel, public IContinuousBattlePanel {
public:
    static constexpr int itemShowNum = 10;             // finished rounds in the log
    static constexpr int initializedSaoDangTimes = 3;  // proposed for a negotiation
    static constexpr int checkTicks = 30;              // countdown seconds between status checks

    void setName(std::string_view title) override;
    void openCleanMissionDLG(const gc::GC_OPEN_CLEAN_MISSION_DLG& terms) override;
    void showDoingCleanMissionMsg(const gc::GC_DOING_CLEAN_MISSION_DLG& progress) override;
    /// Also when the player's role changes, and when a run ends: the log leaves the view, the time and the rounds left
    /// go.
    void clear() override;

    // What a player reads and touches.
    Ref<Button> startButton, stopButton, finishButton;
    Ref<CheckBox> allStrength, typedRounds, autoSell;
    Ref<InputText> roundsInput;
    Ref<TextField> needs, timeLeft, roundsLeft, tips;
    Ref<RowList<HookDetailItemBase>> logRows;  // the finished rounds on view, then the running one
    /// The finished rounds of the log, on view or not.
    int logged() const { return int(log_.size()); }

public:
    struct Look {
        int headingSize, textSize;
        int checkSize;       // of the check boxes' labels; 0 for the box's own
        int listSize;        // of the targets
        int needsValueSize;  // of the figures of the needs
        Color headingColor;
        const char* buttonSkin;
        Size buttonSize;
        Color buttonInk;  // of the buttons' labels
        const char *box, *inputBackground, *line;
        const char* roundsLeftText;  // with its mark-up
        const char* dropsText;       // under the stage's rewards
        const char* autoSellText;
        bool negotiationStartsWithStart;  // text 163 rather than the sweep's
        bool showsZeroAtEnd;              // the last tick writes "0"
        bool progressRestartsChecks;      // each progress message counts 30 s anew
        bool clearEmptiesSetUp;           // `clear` also empties the rounds and the needs
        Rect upperBox, leftBox, rightBox;
        Rect log;  // the scroll view
        double tipsWidth;
        int tipsSize;
        int roundsLeftSize;  // of the rounds left while a run goes on
        Point heading, allStrengthBox, typedRoundsBox;
        Size input;
        Point needsPlace, sweepNeedsPlace;
        double needsWidth;
        Point start, stop, finish;
        Point timeHeading, time, roundsHeading, rounds;
        Point targetHeading, drops, targets, sweepTargets, autoSellBox;
        std::optional<Rect> dividers[2];
    };

protected:
    explicit ContinuousBattlePanelBase(const Look& look);
    explicit ContinuousBattlePanelBase(Look&&) = delete;  // the table is kept

    /// The frame, the title's place and the close button, which must call `closedByButton` after the close.
    virtual void initFrame() = 0;
    virtual Ref<HookDetailItemBase> makeRow() const = 0;
    virtual Ref<GuanQianListBase> makeTargets() const = 0;
    void closedByButton();

private:
    void initPanel() final;
    void initBeforeRun(Sprite* layer);
    void initRunning(Sprite* layer);
    void initTargets();
    void applyLayout(int kind);
    void showLog(bool log);
    int rounds() const;
    void drawNeeds();
    void normaliseInput();
    void fillTargets(const std::vector<CleanMissionTargetInfo>& targets);
    void refreshLog(const CleanMissionBonusInfo& bonus);
    /// The finished rounds, then the running one when `running`.
    void showRows(bool running);
    void fillRow(HookDetailItemBase& row, int index);
    void tick(int secondsLeft);
    void timeUp();
    void start();

    const Look& look_;
    int cleanType_ = 0, currentIndex_ = 0;
    int roundTime_ = 0;  // seconds
    int roundPower_ = 0, curPower_ = 0, curMaxRound_ = 0;
    int nextMissionIndex_ = 0;  // the round being fought; 0 for none
    int currentTime_ = 0;       // ticks towards the next check
    struct Logged {
        CleanMissionBonusInfo round;
        int blessing = 0;  // per cent; 0 for none
    };
    std::deque<Logged> log_;  // oldest first
    double nextRowY_ = 0;     // of the row that the log fills next
    CountDownTimer countDown_;
    RadioItemGroup choice_;

    Ref<Sprite> beforeRun_, running_;
    Ref<TextField> heading_, single_, rd_, timeHeading_, roundsHeading_, targetHeading_, drops_;
    Ref<NineSlice> inputBackground_;
    Ref<GuanQianListBase> targets_;
};

class ContinuousBattlePanel final : public ContinuousBattlePanelBase {
public:
    ContinuousBattlePanel();

private:
    void initFrame() override;
    Ref<HookDetailItemBase> makeRow() const override;
    Ref<GuanQianListBase> makeTargets() const override;
};

class WebContinuousBattlePanel final : public ContinuousBattlePanelBase {
public:
    WebContinuousBattlePanel();

private:
    void initFrame() override;
    Ref<HookDetailItemBase> makeRow() const override;
    Ref<GuanQianListBase> makeTargets() const override;
};
