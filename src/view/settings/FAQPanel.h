#pragma once

#include "view/settings/IFAQPanel.h"
#include "view/settings/SettingsWindow.h"

/// Shows the mark-up that its menu row carries. Its links open in the browser.
class FAQPanelBase : public SettingsPage, public IFAQPanel {
public:
    void setContent(std::string markup) override;

protected:
    FAQPanelBase(const Rect& box, int textSize) : SettingsPage(PanelType::PANEL_FAQ), box_(box), textSize_(textSize) {}

private:
    void initPanel() final;

    Rect box_;
    int textSize_;
    Ref<TextField> text_;
};

class FAQPanel final : public FAQPanelBase {
public:
    FAQPanel() : FAQPanelBase({36, 98, 448, 528}, 22) {}
};

class WebFAQPanel final : public FAQPanelBase {
public:
    WebFAQPanel() : FAQPanelBase({30, 64, 509, 325}, 16) {}
};
