#pragma once

#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"
#include "view/common/frame/Staging.h"
#include "view/contracts/ScreenKeys.h"

class Bitmap;
class Button;
class TextField;

/// A window, centred over a dimmed screen. On "android" it is scaled to the device once `initPanel` has made it.
///
/// Only the frame puts a window on the stage or takes it off: `show` and `close` take a `Staging`, which only the frame
/// makes, the `PanelManager` as a door asks it through its `Doorway`. An override passes it on to its base; the window
/// closes itself by `close()`, as its close button and a tap outside it do. A class that overrides them keeps them out
/// of its public part, which its registration checks (`PanelManager::registerPanel`).
class BasePanel : public Sprite, public IComponentTouch {
public:
    explicit BasePanel(PanelType type, bool tapClose = true);

    /// Drops what it holds of the current player.
    virtual void clear() {}
    virtual bool inShow() const { return inShow_; }
    PanelType panelType() const { return type_; }

    void resetTitle(std::string_view text) { setTitle(text); }
    void setTitleColor(Color color);

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event& event) override;

    double bgWidth = 0, bgHeight = 0;  // on the stage
    Ref<Button> closeBtn;
    // For a title that is made later.
    int titleSize;
    double titleYOffset = 0;

protected:
    friend class PanelManager;
    /// Does nothing while the panel is fading.
    virtual void show(const Staging& staging);
    /// Also closes the open prompt panel.
    virtual void close(const Staging& staging);
    /// Closes this window, its own override included.
    void close() { close(Staging{}); }
    /// Closes this window as the base does, for an override's own way out that ends as the base's close.
    void baseClose() { BasePanel::close(Staging{}); }
    /// Shows this window where no key registers it, as a prompt that is its own one instance does. A registered
    /// window is the frame's to show, through its door: for one, this does nothing.
    void showItself();

    /// Makes the content: the background first, then the title, the close button and the rest.
    virtual void initPanel() = 0;

    /// Once is enough: the picture stays. The window takes the picture's size.
    void initBackground(const std::string& key);
    void initPromptBG() { initPromptBackground("promptPanelBg"); }
    void initSmallMessageBG() { initPromptBackground("webSmallMessageContentbg"); }
    void initBattlePromptBG() { initPromptBackground("webBattlePromptBg"); }
    /// Of the background, in the panel's own space.
    Size designSize() const;

    void setTitle(std::string_view text);
    void resetTitlePosition(double dx, double dy);
    /// The callback follows the close.
    void showCloseBtn(Callback<> onClose = {});
    void showBigNoteCloseBtn(Callback<> onClose = {}) { addCloseButton("closequest", {448, 12}, std::move(onClose)); }
    void showNoteCloseBtn(Callback<> onClose = {}) { addCloseButton("closequest", {388, 12}, std::move(onClose)); }
    void setCloseBtnPosition(double x, double y);

private:
    friend class Screens;
    /// The windows' layer, which the game world's scene hands the frame (`Screens::setLayers`).
    static inline Weak<Sprite> holder;

    void build() final;
    void initPromptBackground(const std::string& key);
    void addCloseButton(const std::string& skin, Point place, Callback<> onClose);

    PanelType type_;
    bool tapClose_, inShow_ = false;
    Color titleColor_ = 0xFFFFFF;
    Ref<TextField> title_;
    Ref<Bitmap> background_;
    Ref<Sprite> dimming_;
};
