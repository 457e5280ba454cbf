/*
 * Builds the frame shared by the settings menu and its pages, with measurements picked for the
 * device tree. A page calls initPage, whose close button leads to the menu, and addButtons, which
 * ties the two lower buttons to the page's own callbacks.
 */
#include "view/settings/SettingsWindow.h"

#include "components/Button.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "shell/GameConfig.h"
#include "view/common/Labels.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"

namespace {

struct Look {
    const char* background;
    Rect ground;
    double buttonRoom;
    Point defaultButton, saveButton;
};
constexpr Look phoneLook{.background = "panel520_660Bg",
                         .ground = {20, 84, 480, 556},
                         .buttonRoom = 70,
                         .defaultButton = {94, 584},
                         .saveButton = {300, 584}};
constexpr Look tabletLook{.background = "web569_417PanelBg",
                          .ground = {16, 52, 537, 349},
                          .buttonRoom = 42,
                          .defaultButton = {168, 369},
                          .saveButton = {325, 369}};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

void showMenu() { Doors::open(PanelType::PANEL_SYSTEM_SET); }

}  // namespace

void SettingsWindow::initFrame(int titleId, Callback<> onClose) {
    initBackground(look().background);
    setTitle(tr(titleId));
    showCloseBtn(std::move(onClose));
}

void SettingsWindow::addGround(bool aboveButtons) {
    Rect box = look().ground;
    // On the phone the height becomes 556 - 70 = 486, so the ground ends at y = 570, above the
    // buttons at 584.
    if (aboveButtons) box.height -= look().buttonRoom;
    addFrame(this, "settingsGround", box);
}

void SettingsPage::initPage(int titleId) {
    initFrame(titleId, {this, [] { showMenu(); }});
}

void SettingsPage::addButtons(Callback<> returnDefaultSet, Callback<> saveChanged) {
    const auto reset = [returnDefaultSet] { returnDefaultSet(); };
    // The order matters: a page may take back unsaved changes in didClose, as the sound page does,
    // so saving comes before the close. The menu opens last, once the page is closed.
    const auto save = [this, saveChanged] {
        saveChanged();
        close();
        showMenu();
    };
    add(Button::create(tr(118), {this, reset}, {.skin = "button"}), look().defaultButton);  // Default
    add(Button::create(tr(16), {this, save}, {.skin = "button"}), look().saveButton);       // Save
}
