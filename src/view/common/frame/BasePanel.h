#pragma once

#include "platform/Held.h"
#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"
#include "view/contracts/ScreenKeys.h"

class Bitmap;
class Button;
class TextField;

/// A window, centred over a dimmed screen. On "android" it is scaled to the device once `initPanel` has made it.
///
/// Only the frame puts a window on the stage or takes it off: its show and its close are private, the `PanelManager`'s
/// as a door asks it through its `Doorway`. A window does its own part in the stage hooks
/// (`willShow`, `didShow`, `willClose`, `didClose`), which put nothing on the stage and take nothing off, and closes
/// itself by `close()`, as its close button and a tap outside it do.
class BasePanel : public Sprite, public IComponentTouch {
public:
    explicit BasePanel(PanelType type, bool tapClose = true);

    /// Drops what it holds of the current player.
    virtual void clear() {}
    /// Whether the window keeps what the server told the role that plays and asks for it only as it is built (a
    /// ranking's own place, the store's first page): the frame lets such a window go as another role enters, so that
    /// its next opening builds it anew and asks as a first opening does.
    virtual bool keepsTheRolesOwn() const { return false; }
    virtual bool inShow() const { return inShow_; }
    PanelType panelType() const { return type_; }

    void resetTitle(std::string_view text) { setTitle(text); }
    void setTitleColor(Color color);

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event& event) override;

    double bgWidth = 0, bgHeight = 0;  // on the stage
    /// Const on a const window, as its children are.
    Held<Button> closeBtn;
    // For a title that is made later.
    int titleSize;
    double titleYOffset = 0;

private:
    /// A call on this window of its own, which its class makes by name (`close()`). A window holds it by reference, and
    /// no member pointer can be formed to a reference: none applies it to another window.
    class OwnCall {
    public:
        void operator()() const { (window_.*call_)(); }

    private:
        friend class BasePanel;
        OwnCall(BasePanel& window, void (BasePanel::*call)()) : window_(window), call_(call) {}
        BasePanel& window_;
        void (BasePanel::*call_)();
    };
    OwnCall closing_{*this, &BasePanel::takeOff}, showingItself_{*this, &BasePanel::showUnregistered};

protected:
    friend class PanelManager;
    /// Closes this window; the frame closes it so too. Also closes the open prompt panel.
    const OwnCall& close = closing_;
    /// Shows this window where no key registers it, as a prompt that is its own one instance does. A registered
    /// window is the frame's to show, through its door: for one, this does nothing.
    const OwnCall& showItself = showingItself_;

    // The stage hooks, for what a window does as it shows and closes. The show runs `willShow`, puts the window on the
    // stage unless it is fading, then runs `didShow`; the close runs `willClose`, takes it off, then runs `didClose`.
    // Each runs at every show and every close, also one that finds the window fading or already closed.
    virtual void willShow() {}
    virtual void didShow() {}
    virtual void willClose() {}
    virtual void didClose() {}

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
    /// The frame's show and close, each between its hooks: the window goes on the stage unless it is fading
    /// (`enterStage`), and comes off the layer where the frame put it (`leaveStage`), whichever layer the frame has
    /// now. `takeOff` is what `close()` does.
    void show();
    void takeOff();
    void enterStage();
    void leaveStage();
    void showUnregistered();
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
    Weak<Sprite> placedOn_;
};

/// The title of a view that stands in a window as its content, as a window's own title looks: over the view's
/// `width`, at the top.
Ref<TextField> addWindowTitle(Sprite* view, std::string_view text, double width);
