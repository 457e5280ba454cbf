#pragma once

#include <string>

#include "view/common/frame/BasePanel.h"
#include "view/dice/ITreasurePrizeRulePanel.h"

class Scroller;
class TextField;

/// The prize rules of the dice games: one text of the server in a scrolling area.
class TreasurePrizeRulePanelBase : public BasePanel, public ITreasurePrizeRulePanel {
public:
    struct Look {
        const char* background;
        Rect area;                // of the scroller
        double textWidth, textX;  // in the scroller
        int textSize;
        bool prompt;  // the tablet's prompt, with its OK, else the phone's window with its close
    };

    void setData(const std::string& rule) override;
    TextField* text() const { return text_; }

protected:
    explicit TreasurePrizeRulePanelBase(const Look& look)
        : BasePanel(PanelType::PANEL_COMMERCE_TREASURES_PRIZE_TULE, false), look_(look) {}
    TreasurePrizeRulePanelBase(Look&&) = delete;
    void initPanel() override;
    void willShow() override;

    const Look& look_;

private:
    Ref<TextField> text_;
    Ref<Scroller> scroller_;
};

class TreasurePrizeRulePanel final : public TreasurePrizeRulePanelBase {
public:
    TreasurePrizeRulePanel();
    /// Opens the window with the rules, and the title that the chamber's game gives: a panel of its own.
    static void open(const std::string& rule, const std::string& titleWord);
    /// Always "You got", whatever it is given; made at the first call.
    void setCurrentTitle(const std::string& title) override;
    bool titled() const { return titled_; }

private:
    bool titled_ = false;
};

class WebTreasurePrizeRulePanel final : public TreasurePrizeRulePanelBase {
public:
    WebTreasurePrizeRulePanel();
    /// Opens the prompt with the rules over the game's window, which stays open; it has no title.
    static void open(const std::string& rule, const std::string& titleWord);
};
