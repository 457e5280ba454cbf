#pragma once

#include "view/common/frame/BasePanel.h"

/// The frame that the settings menu and its pages share.
class SettingsWindow : public BasePanel {
protected:
    explicit SettingsWindow(PanelType type) : BasePanel(type, false) {}

    /// Begins `initPanel`. `onClose` follows the close button.
    void initFrame(int titleId, Callback<> onClose = {});
    /// A light ground for the content, which leaves room for the two buttons if asked to.
    void addGround(bool aboveButtons);
};

/// A page of the settings menu, to which its close button leads back. When another window takes its place, the menu
/// stays away: it would be left on the screen behind that window.
class SettingsPage : public SettingsWindow {
protected:
    using SettingsWindow::SettingsWindow;

    void initPage(int titleId);
    /// Default leaves the page open; Save leads back to the menu.
    void addButtons(Callback<> returnDefaultSet, Callback<> saveChanged);
};
