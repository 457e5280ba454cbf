#pragma once

#include <array>

#include "model/battle/BattleReport.h"
#include "view/common/battle/BattleOutcomePanel.h"
#include "view/tvtwar/IBattle3v3ResultPanel.h"

class Bitmap;

/// `PANEL_3V3_RESULT`: the outcome of a 3v3 fight and what each rewarded player got, with OK and Replay. Every way
/// out but Replay leaves the battle for the company map and asks for the lobby's teams, or, after a cross-server
/// replay, for the team's reports. A press anywhere but on a button is such a way out.
class Battle3v3ResultPanelBase : public BattleOutcomePanel, public IBattle3v3ResultPanel {
public:
    /// A player's gains.
    class Row;
    struct Look {
        const BattleOutcomePanel::Look& frame;
        double titleY, titleHeight;  // of the window's title
        int titleSize;
        Point rows;
        double rowHeight;
        Rect name;        // in a row
        Point values;     // where the first value's icon stands in a row
        double valueGap;  // from the end of a value to the next icon
        int textSize;
        const char *exp, *honour, *points, *streak;
    };
    static constexpr int ROWS = 3;

    void setData(const BattleResult& result, int backFaceType) override;

    std::array<Ref<Row>, ROWS> rows;

protected:
    explicit Battle3v3ResultPanelBase(Look&&) = delete;
    explicit Battle3v3ResultPanelBase(const Look& look);

private:
    void initContent() final;
    void leave() final;
    void replayed() final;

    const Look& look_;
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
    std::array<Ref<Bitmap>, 4> icons;

    void build() override;

    const Look& look_;
};

class Battle3v3ResultPanel final : public Battle3v3ResultPanelBase {
public:
    Battle3v3ResultPanel();

protected:
    void willShow() override;
};

class WebBattle3v3ResultPanel final : public Battle3v3ResultPanelBase {
public:
    WebBattle3v3ResultPanel();
};
