#pragma once

#include "platform/display/Sprite.h"

class Image;
class QImage;
class QRegion;
class Renderer;

/// A node that takes typing while it has the focus.
class TextInputClient {
public:
    virtual ~TextInputClient() = default;
    virtual bool acceptsTyping() const = 0;
    virtual bool isSecret() const = 0;
    /// From the input method: text to insert, and the text still being composed, which replaces the last such.
    virtual void inputText(const std::string& committed, const std::string& composing) = 0;
    /// In the node's own space.
    virtual Rect caretRect() const = 0;
};

/// The root of the display tree, the screen that it is painted on, and the source of input events. The window, or a
/// test in its place, feeds it.
class Stage final : public Sprite {
public:
    static Stage* instance();
    Stage();
    ~Stage() override;

    /// The device's screen in pixels.
    Size screenSize() const { return screenSize_; }
    void setScreenSize(Size size);
    /// Asks the device to turn a landscape screen upright.
    void requestPortrait();
    /// Stretches this size over the whole screen; without one, a stage unit is a screen pixel.
    void setExactFit(std::optional<Size> size);
    /// The visible area in stage units.
    Size size() const { return exactFit_.value_or(screenSize_); }
    /// The stage's point at the screen's top left, so that content smaller than the visible area can be centred on it.
    Point origin() const { return origin_; }
    void setOrigin(Point origin);
    /// From stage units to the pixels of a screen of this size.
    Matrix toScreen(Size pixels) const;
    Signal<> resized;

    /// The node that a touch at this point would have as its target; the stage itself when there is none.
    Node* nodeAt(Point point) const;
    Point pointerPosition() const { return pointer_; }
    /// The node that the mouse is over; null when it is off the screen or has not moved yet.
    Node* hovered() const { return hovered_.empty() ? nullptr : hovered_.front().get(); }

    Node* focus() const { return focus_; }
    /// A press moves the focus to the touched node when that takes typing, and otherwise clears it.
    void setFocus(Node* node);
    Signal<> focusChanged;

    bool active() const { return active_; }
    Signal<> activated, deactivated;

    /// Raised for each node that comes onto the stage or leaves it, once it and its subtree have heard of it: the owner
    /// of a kind of node follows them so, as the frame follows its screens. A listener may take the node off again.
    Signal<Node&> entered, left;
    /// Raised for a node on the stage that has moved among its siblings, beneath or above them, without leaving its
    /// parent.
    Signal<Node&> restacked;

    // Input, in stage units. Each call is one event of the loop.
    void press(Point point, int touchId = 0);
    void move(Point point, int touchId = 0);
    void release(Point point, int touchId = 0);
    /// A mouse that moves with no button down.
    void hover(Point point);
    /// The mouse has left the screen: what it was over hears of it.
    void leave();
    void pressKey(const KeyPress& key);
    void releaseKey(const KeyPress& key);
    void inputText(const std::string& committed, const std::string& composing = {});
    void setActive(bool active);

    /// Repaints what has changed since the last call, and answers how many pixels that was.
    s64 paint();
    /// From the stage's space to the pixels that it is painted in.
    Matrix view() const;
    /// Makes the next `paint` cover the whole screen.
    void repaintAll();
    /// Has the decoder's threads paint the kept pixels of a node's content that the next `paint` will paint where the
    /// node stands now, when they can (`PaintingAhead`).
    void paintAhead(const Node& node) const;
    /// Paints, and answers a copy of the screen.
    Ref<Image> screenshot();

    // For the window, which may show the screen at another size than the device's.
    void setSurfaceSize(std::optional<Size> pixels) { surfaceSize_ = pixels; }
    const QImage& surface() const;
    const QRegion& lastPainted() const;

private:
    friend class Sprite;

    void raise(EventType type, Node* target, int touchId, Point point);
    void raiseKey(EventType type, const KeyPress& key);
    void movePointer(Point point);
    void followDrag();
    void click(Node* target, Point point);
    void updateHover(Node* node);

    Size screenSize_{720, 1280};
    std::optional<Size> exactFit_, surfaceSize_;
    Point origin_;
    std::unique_ptr<Renderer> renderer_;
    bool active_ = true;
    Point pointer_;
    std::optional<int> primaryTouch_;
    Weak<Node> pressed_, focus_;
    std::vector<Weak<Node>> hovered_;  // the node under the mouse, then its ancestors
    struct {
        Weak<Node> target;
        s64 time = 0;
    } lastClick_;
    struct {
        Weak<Sprite> sprite;
        Point grip;
        std::optional<Rect> bounds;
    } drag_;
};
