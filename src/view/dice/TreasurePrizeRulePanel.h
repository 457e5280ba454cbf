#pragma once

#include <string>

#include "view/common/frame/BasePanel.h"

class Scroller;
class TextField;

/// The prize rules of the dice games: one text of the server in a scrolling area.
class TreasurePrizeRulePanelBase : public BasePanel {
public:
    struct Look {
        const char* background;
        Rect area;
        int textSize;
        bool prompt;  // the tablet's prompt, with its OK, else the phone's window with its close
    };

    void setData(const std::string& rule);
    TextField* text() const { return text_; }

    /// Opens the running tree's window with the rules; the phone's also takes the title, which the chamber's gives.
    static void open(const std::string& rule, const std::string& titleWord);

protected:
    explicit TreasurePrizeRulePanelBase(const Look& look)
        : BasePanel(PanelType::PANEL_COMMERCE_TREASURES_PRIZE_TULE, false), look_(look) {}
    TreasurePrizeRulePanelBase(Look&&) = delete;
    void initPanel() override;
    void show() override;

    const Look& look_;

private:
    Ref<TextField> text_;
    Ref<Scroller> scroller_;
};

class TreasurePrizeRulePanel final : public TreasurePrizeRulePanelBase {
public:
    TreasurePrizeRulePanel();
    /// Always "You got", whatever it is given; made at the first call.
    void setCurrentTitle(const std::string& title);
    bool titled() const { return titled_; }

private:
    bool titled_ = false;
};

class WebTreasurePrizeRulePanel final : public TreasurePrizeRulePanelBase {
public:
    WebTreasurePrizeRulePanel();
};
