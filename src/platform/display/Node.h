#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Signal.h"
#include "platform/display/Event.h"
#include "platform/display/Filter.h"

class QPainter;
class Sprite;
struct PaintState;

/// Anything in the display tree. Its parent holds it; the link back is weak.
class Node : public Object {
public:
    Node(const Node&) = delete;
    ~Node() override;

    // Placement in the parent. A value that is not finite is ignored.
    double x() const { return position_.x; }
    double y() const { return position_.y; }
    Point position() const { return position_; }
    virtual void setX(double x);
    virtual void setY(double y);
    void setPosition(double x, double y);
    void setPosition(Point position) { setPosition(position.x, position.y); }
    double scaleX() const { return scale_.x; }
    double scaleY() const { return scale_.y; }
    void setScaleX(double scale);
    void setScaleY(double scale);
    void setScale(double scale);
    /// Degrees, clockwise.
    double rotation() const { return rotation_; }
    void setRotation(double degrees);

    /// These read the bounds in the parent's space and write the scale; a node with nothing in it keeps its scale.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    virtual void setSize(double width, double height);

    bool visible() const { return visible_; }
    virtual void setVisible(bool visible);
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    const Filters& filters() const { return filters_; }
    void setFilters(Filters filters);
    ColorTransform colorTransform() const;
    void setColorTransform(const ColorTransform& transform);
    /// Shows only this rectangle of the content, with its corner at the node's origin: moving it scrolls.
    const std::optional<Rect>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<Rect> rect);
    /// Shows and hits only what the mask covers: the outlines of its shapes, the alpha of its pictures. The mask is
    /// not drawn itself. One that is not in the tree is placed as if it were this node's sibling.
    Node* mask() { return mask_; }
    const Node* mask() const { return mask_; }
    void setMask(Node* mask);
    /// Left out of the still pictures of its ancestors (`Sprite::setStill`) and drawn over them where it is, so that it
    /// changes and moves without their being drawn again: the traffic of a city, a bobbing bubble, an effect.
    bool moving() const { return moving_; }
    void setMoving(bool moving);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    /// A const node gives its parent const: what reads a node does not move its siblings.
    Sprite* parent() { return parent_; }
    const Sprite* parent() const { return parent_; }
    bool onStage() const { return onStage_; }
    /// On the stage, and neither it nor an ancestor is hidden.
    bool shown() const;
    void removeFromParent();

    /// The box around the content in its own space: hidden children count, filters and masks do not.
    Rect localBounds() const;
    /// The same box in the space of any other node.
    Rect boundsIn(const Node* space) const;
    Rect stageBounds() const { return worldMatrix().mapRect(localBounds()); }
    Matrix matrix() const;
    Matrix worldMatrix() const;
    Point localToGlobal(Point point = {}) const { return worldMatrix().map(point); }
    Point globalToLocal(Point point) const { return worldMatrix().inverted().map(point); }
    /// Where the pointer last was, in this node's space.
    Point pointer() const;
    bool hitTestNode(const Node* other) const { return stageBounds().intersects(other->stageBounds()); }

    /// Whether it can be the target of a touch. Sprites and text fields are by default. What is not, pictures and
    /// shapes above all, lets a touch through to its touchable siblings and otherwise counts as part of its parent.
    bool touchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }

    /// The listeners of one kind of event: `on(EventType::Click).connect(this, &Screen::close)`.
    Signal<Event&>& on(EventType type);
    /// Delivers an event with this node as its target.
    void dispatch(Event& event);

protected:
    Node();

    // What a kind of node draws itself, in its own space, beneath any children.
    virtual Rect contentBounds() const { return {}; }
    virtual bool hitsContent(Point point) const { return contentBounds().contains(point); }
    virtual void paintContent(QPainter&) const {}
    /// True for content that is slow to paint: it is then kept as pixels at device scale.
    virtual bool cachesContent() const { return false; }
    /// Of content that is kept as pixels: its painting as a call that any thread may make, which paints what
    /// `paintContent` paints now with the same pixels, and a number that changes with what it shows wherever
    /// `contentChanged` is not called (a picture changed in place). None where another thread cannot paint it.
    struct ThreadPainting {
        std::function<void(QPainter&)> paint;
        int version = 0;
    };
    virtual std::optional<ThreadPainting> paintingForThreads() const { return {}; }
    /// A rectangle of the content in which its painting leaves no pixel clear, so that what lies beneath it need not be
    /// painted there; none where it does not know of one.
    virtual std::optional<Rect> opaqueContent() const { return {}; }
    /// To be called whenever the answer of `contentBounds` or `paintContent` changes.
    void contentChanged();

    /// The node's own reaction to an event, before its listeners hear of it.
    virtual void handleEvent(Event&) {}

private:
    friend class Graphics;
    friend class HitTest;
    friend class Renderer;
    friend class Sprite;
    friend class Stage;

    enum class Change { Placement, Content, Children };
    void changed(Change change);
    void setPlacement(double& field, double value);
    /// The still pictures above it are drawn again.
    void dropStillPictures();
    void deliver(Event& event);
    /// From the mask's space to this node's.
    Matrix maskMatrix() const;
    virtual const Sprite* asSprite() const { return nullptr; }

    Point position_, scale_{1, 1};
    double rotation_ = 0, alpha_ = 1;
    bool visible_ = true, touchable_ = false, onStage_ = false, moving_ = false, still_ = false;
    Sprite* parent_ = nullptr;
    Ref<Node> mask_;
    Node* masked_ = nullptr;  // the node that this one is the mask of
    std::optional<Rect> clipRect_;
    Filters filters_;
    std::unique_ptr<ColorTransform> colorTransform_;
    std::string name_;
    struct Listeners;
    std::unique_ptr<Listeners> listeners_;
    mutable std::optional<Rect> bounds_;
    const std::unique_ptr<PaintState> paint_;
};
