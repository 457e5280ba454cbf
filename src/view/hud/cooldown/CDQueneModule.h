#pragma once

#include "view/common/frame/BasePanel.h"
#include "view/hud/cooldown/CDQueueBase.h"

class ButtonWithTips;

/// The phone's queue: a window, whose rows count whether or not it is open.
class CDQueneModule final : public BasePanel, public CDQueueBase {
public:
    CDQueneModule() : BasePanel(PanelType::PANEL_CD_QUEUEMODULE, false) {}

private:
    void initPanel() override;
    Ref<CDItemBase> makeRow() const override;
    void updated() override;
};

/// The tablet's queue: a strip at the left edge of the HUD's layer, which a button slides in and out.
class WebCDQueneModule final : public Sprite, public CDQueueBase {
public:
    explicit WebCDQueneModule(Sprite* layer) : layer_(layer) {}

private:
    void build() override;
    Ref<CDItemBase> makeRow() const override;
    void toggle();
    void showToggle();

    Weak<Sprite> layer_;
    Ref<ButtonWithTips> toggle_;
    bool out_ = true;
};
