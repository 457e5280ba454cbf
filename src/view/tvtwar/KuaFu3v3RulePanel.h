#pragma once

#include "view/common/frame/BasePanel.h"
#include "view/tvtwar/KuaFu3v3Data.h"

class Scroller;
class TipsTextField;

/// `PANEL_KUA_FU_3V3_RULE`: the cross-server rules, scrolled, and under them the champion, whose name shows a tip.
class KuaFu3v3RulePanelBase : public BasePanel {
public:
    void setRule(const KuaFuRulesData& rules);

    Ref<TextField> mRuleTxt, mGuanJunTxt;
    Ref<TipsTextField> mNameTxt;
    Ref<Scroller> mScroller;

protected:
    KuaFu3v3RulePanelBase() : BasePanel(PanelType::PANEL_KUA_FU_3V3_RULE, false) {}

private:
    void initPanel() final;

    Ref<Sprite> mHolder;
};

class KuaFu3v3RulePanel final : public KuaFu3v3RulePanelBase {};
class WebKuaFu3v3RulePanel final : public KuaFu3v3RulePanelBase {};
