#pragma once

#include <array>

#include "model/battle/BattleReport.h"
#include "view/common/frame/BasePanel.h"

class Effect;
class FrameStopEffect;

/// `PANEL_3V3_RESULT`: the outcome of a 3v3 fight and what each rewarded player got, with OK and Replay. Every way
/// out but Replay leaves the battle for the company map and asks for the lobby's teams, or, after a cross-server
/// replay, for the team's reports. A press anywhere but on a button is such a way out.
class Battle3v3ResultPanelBase : public BasePanel {
public:
    /// A player's gains.
    class Row;
    struct Look {
        const char* background;
        Rect grid;  // of the stretched frame
        Size size;
        Rect title;
        int titleSize;
        Point rows;
        double rowHeight;
        Rect name;          // in a row
        double firstValue;  // from a row's left
        double valueStep;
        int textSize;
        const char *exp, *honour, *points, *streak;
        Point winEffect, loseEffect;
        std::array<Point, 3> fireworks;
        const char* buttonSkin;
        Point replay, ok;
        int buttonTextSize;
    };
    static constexpr int ROWS = 3;

    void show() override;
    void close() override;
    /// The result of the fight, and the face that the report named to go back to.
    void setData(const BattleResult& result, int backFaceType);

    Ref<Button> okBtn, replayBtn;
    std::array<Ref<Row>, ROWS> rows;

protected:
    explicit Battle3v3ResultPanelBase(Look&&) = delete;
    explicit Battle3v3ResultPanelBase(const Look& look);
    /// Whether a tutorial step keeps a press of the stage from closing the window.
    virtual bool tutorialHoldsStage() const = 0;

private:
    void initPanel() final;
    void replay();
    void stageTouched(Event& event);
    void stopListening();
    void disposeEffects();
    void startFireworks();

    const Look& look_;
    Ref<FrameStopEffect> resultEffect_;
    std::array<Ref<Effect>, 3> fireworks_;
    int backFaceType_ = 0;
};

class Battle3v3ResultPanelBase::Row final : public Sprite {
public:
    Row(Look&&) = delete;
    explicit Row(const Look& look) : look_(look) {}

    void setData(const BattleResult::TeamBonus& bonus);

    Ref<TextField> name;
    std::array<Ref<TextField>, 4> values;  // practice, reputation, points, win streak

private:
    void build() override;

    const Look& look_;
};

class Battle3v3ResultPanel final : public Battle3v3ResultPanelBase {
public:
    Battle3v3ResultPanel();

    void show() override;

private:
    bool tutorialHoldsStage() const override;
};

class WebBattle3v3ResultPanel final : public Battle3v3ResultPanelBase {
public:
    WebBattle3v3ResultPanel();

private:
    bool tutorialHoldsStage() const override;
};
