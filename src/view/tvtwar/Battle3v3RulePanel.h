#pragma once

#include <string>

#include "view/common/frame/BasePanel.h"
#include "view/tvtwar/IBattle3v3RulePanel.h"

class Scroller;

/// `PANEL_3V3_RULE`: the server's rules of the local 3v3 war, scrolled. The lobby hands it the text it last received;
/// it closes when the player leaves the team or matching begins.
class Battle3v3RulePanelBase : public BasePanel, public IBattle3v3RulePanel {
public:
    struct Look {
        const char *background, *textGround;
        Rect text;     // the scrolled area
        int textSize;  // the tablet's: at 32 its 280-wide area cuts a line through at its foot, four words a line
    };

    void setRule(const std::string& markup) override;

    Ref<TextField> mRuleTxt;
    Ref<Scroller> mScroller;

protected:
    explicit Battle3v3RulePanelBase(Look&&) = delete;
    explicit Battle3v3RulePanelBase(const Look& look) : BasePanel(PanelType::PANEL_3V3_RULE, false), look_(look) {}

private:
    void initPanel() final;

    const Look& look_;
    Ref<Sprite> mHolder;
};

class Battle3v3RulePanel final : public Battle3v3RulePanelBase {
public:
    Battle3v3RulePanel();
};

class WebBattle3v3RulePanel final : public Battle3v3RulePanelBase {
public:
    WebBattle3v3RulePanel();
};
