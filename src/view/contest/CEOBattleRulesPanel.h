/*
 * Declares a rules window whose base does all the work, with two final classes that choose nothing
 * but the look.
 */
#pragma once

#include "view/common/frame/BasePanel.h"
#include "view/contest/ICEOBattleRulesPanel.h"

class Scroller;

/// The contest's rules, as the server words them, in a box that scrolls.
class CEOBattleRulesPanelBase : public BasePanel, public ICEOBattleRulesPanel {
public:
    // The box and the scroller are placed in the panel, but `textAt` is a point inside the
    // scrolled content.
    struct Look {
        const char *background, *box;
        Rect boxAt, scroller;
        Point textAt;
        double textWidth;
        int textSize;
    };

    void setData(std::string_view markup) override;
    TextField* text() const { return text_; }
    Scroller* scroller() const { return scroller_; }

protected:
    void willShow() override;
    // Deleted so that a temporary look cannot bind to the constructor below and leave `look_`
    // dangling.
    CEOBattleRulesPanelBase(Look&&) = delete;
    explicit CEOBattleRulesPanelBase(const Look& look)
        : BasePanel(PanelType::PANEL_CEO_BATTLE_RULE, false), look_(look) {}

private:
    void initPanel() override;

    // A reference, so the look must live longer than the panel.
    const Look& look_;
    Ref<Scroller> scroller_;
    Ref<Sprite> content_;
    Ref<TextField> text_;
};

class CEOBattleRulesPanel final : public CEOBattleRulesPanelBase {
public:
    CEOBattleRulesPanel();
};

class WebCEOBattleRulesPanel final : public CEOBattleRulesPanelBase {
public:
    WebCEOBattleRulesPanel();
};
