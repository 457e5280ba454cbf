#pragma once

#include "platform/Held.h"
#include "platform/display/Sprite.h"
#include "view/contracts/ScreenKeys.h"

class Bitmap;
class Button;
class TextField;

/// A full-screen page.
///
/// Only the frame puts a face on the stage or takes it off: `forward`, `backward`, `close` and `dispose` are private,
/// the `FaceManager`'s as a door asks it through its `Doorway`. A face does its own part in the stage hooks
/// (`willEnter`, `didEnter`, `didLeave`, `willDispose`), which put nothing on the stage and take nothing off.
class BaseFace : public Sprite {
public:
    /// A built-in background, and how often it was asked for or let go: a picture decoded late is then dropped.
    struct Background {
        Ref<Bitmap> bitmap;
        int asked = 0;
    };

    /// True during a slide.
    static inline bool inMoving = false;
    /// The base `afterShow` raises this, and the pop-up menus go.
    static inline Signal<> arrived;

    explicit BaseFace(FaceType type = FaceType::NONE) : type_(type) {}

    /// Drops what it holds of the current player.
    virtual void clear() {}
    /// Whether it is the current face and has fully arrived.
    virtual bool isShow() const { return isShow_; }
    virtual void setIsShow(bool shown) { isShow_ = shown; }
    FaceType faceType() const { return type_; }

    /// Where the opener asked the face's way back to lead, a face or a window; none for the face's own way.
    ScreenKey backTo() const { return backTo_; }
    void setBackTo(ScreenKey key) { backTo_ = key; }
    void resetTitle(std::string_view text);

    /// Const on a const face, as its children are.
    Held<Button> backBtn;

protected:
    // The stage hooks, for what a face does as it comes and goes. `forward` is true for a face that enters from the
    // right, false for one from the left.
    /// Runs as it is about to become the current face, before it is on its layer.
    virtual void willEnter(bool /*forward*/) {}
    /// Runs once it has begun to come in (or has come in, without a slide); `afterShow` follows once it has arrived.
    virtual void didEnter(bool /*forward*/) {}
    /// Runs as it has just stopped being the current face.
    virtual void didLeave() {}
    /// Runs before it is torn down for good.
    virtual void willDispose() {}

    virtual void initFace() = 0;
    /// Runs each time it has become the current face.
    virtual void afterShow() { arrived.emit(); }

    // The first call adds the picture as the next child; a later one brings it back after it was released.
    void initBg();
    void initAllPanelBg(double x, double y);
    void disposePanelCenterBg();
    void disposeAllPanelBg();

    /// Adds a title each time; `resetTitle` changes the last.
    void setTitle(std::string_view text);
    Button* showBackBtn(Callback<void(Button*)> onTap = {});
    /// Centres the 640 x 960 canvas on a taller screen and fills the rest.
    void showFaceUpDown();

private:
    friend class FaceManager;
    friend class Screens;
    /// The frame's calls: it becomes the current face, entering from the right, or the same from the left; it has just
    /// stopped being the current face; it is torn down for good. Each runs its hooks.
    void forward(bool immediate);
    void backward(bool immediate);
    void close() { didLeave(); }
    void dispose();
    /// Ends the slide of a face that has been taken off on its way in, and gives the face that stays on view, if any.
    static BaseFace* stopComingIn();
    /// The faces' layer, which the game world's scene hands the frame (`Screens::setLayers`).
    static inline Weak<Sprite> slipContainer;

    void build() final { initFace(); }
    void enter(bool forward, bool immediate);
    void endSlide();
    void addStrips(double width, double height);

    FaceType type_;
    ScreenKey backTo_;
    bool isShow_ = false;
    Ref<TextField> title_;
    Background centerBackground_, allPanelBackground_;
};
