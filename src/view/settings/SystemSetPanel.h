#pragma once

#include "net/message/data/SettingsData.h"
#include "view/contracts/SettingsScreens.h"
#include "view/settings/SettingsWindow.h"

class Scroller;

/// The settings menu: the rows that the server offers, each leading to a page or to an outside address.
class SystemSetPanelBase : public SettingsWindow, public ISystemSetPanel {
public:
    struct Look {
        Rect list;
        double rowHeight, rowGap;
        int textSize;
    };

    void setData(const std::vector<SettingsInfo>& rows) override;

protected:
    explicit SystemSetPanelBase(Look&&) = delete;
    explicit SystemSetPanelBase(const Look& look) : SettingsWindow(PanelType::PANEL_SYSTEM_SET), look_(look) {}
    /// The tree's own filter, which may also rename the row.
    virtual bool admit(SettingsInfo& row) const = 0;
    virtual void exitTapped() {}

private:
    void initPanel() final;
    void choose(const SettingsInfo& row);

    const Look& look_;
    Ref<Sprite> rows_;
    Ref<Scroller> scroller_;
};

/// Has an exit row on the channels that ask for one.
class SystemSetPanel final : public SystemSetPanelBase {
public:
    SystemSetPanel();

private:
    bool admit(SettingsInfo& row) const override;
    void exitTapped() override;
};

class WebSystemSetPanel final : public SystemSetPanelBase {
public:
    WebSystemSetPanel();

private:
    bool admit(SettingsInfo& row) const override;
};
