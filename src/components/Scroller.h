#pragma once

#include "utils/DisplayUtils.h"

enum class DirectionType { HORIZOTAL, VERTICAL };

/// A clipped view of larger content that follows the finger, flings on and springs back from beyond its ends.
///
///     scroller_ = add(make<Scroller>(Size{600, 400}, DirectionType::VERTICAL, rows_), {20, 90});
///     ... fill rows_ ...
///     scroller_->update();
class Scroller : public Sprite {
public:
    /// 100 x 100, on both axes, and not yet draggable.
    Scroller();
    /// Draggable along one axis.
    Scroller(Size view, DirectionType direction, Node* content = nullptr);

    // The size of the view. Setting it goes back to the start.
    double width() const override { return horizontal_.view; }
    double height() const override { return vertical_.view; }
    void setWidth(double width) override;
    void setHeight(double height) override;

    Node* viewport() const { return content_; }
    /// Replaces the content and goes back to the start.
    void setViewport(Node* content);
    /// To be called after the content has changed; goes back to the start.
    void update();
    /// Fits the bars to changed content and stays where it is.
    void resizeScrollBar();
    /// Lays the items out in the content, which must be a sprite, in place of those of the last call.
    void setDisplayList(const DisplayUtils::Items& items, double itemSize,
                        DirectionType direction = DirectionType::VERTICAL, double gap = 0);

    bool scrollDrag() const { return draggable_; }
    void setScrollDrag(bool draggable);
    bool horizontalScroll() const { return horizontal_.bar->visible(); }
    bool verticalScroll() const { return vertical_.bar->visible(); }
    void setHorizontalScroll(bool scrolls) { horizontal_.bar->setVisible(scrolls); }
    void setVerticalScroll(bool scrolls) { vertical_.bar->setVisible(scrolls); }

    // How far it has scrolled from the start. A new position is kept in range, and the bars show briefly.
    double horizontalScrollPosition() const { return -containerHPos(); }
    double verticalScrollPosition() const { return -containerVPos(); }
    void setHorizontalScrollPosition(double position) { rollXTo(-position); }
    void setVerticalScrollPosition(double position) { rollYTo(-position); }
    /// The same by the place of the content, which is 0 or less.
    void rollXTo(double x) { rollTo(horizontal_, x); }
    void rollYTo(double y) { rollTo(vertical_, y); }

    // The place of the content in the view, set as it is given.
    double containerHPos() const { return container_->x(); }
    double containerVPos() const { return container_->y(); }
    void setContainerHPos(double x) { place(horizontal_, x); }
    void setContainerVPos(double y) { place(vertical_, y); }
    /// Whether some of the content lies beyond the far end of the view: below it, or right of it.
    bool moreBeyondEnd(DirectionType direction = DirectionType::VERTICAL) const;
    /// The content has moved in the view: followed the finger, flung, scrolled, or gone back to the start.
    Signal<> moved;

    /// Scrolls by the least that shows a child of the content whole.
    void moveTo(const Node* child, DirectionType direction = DirectionType::VERTICAL);
    /// The same for the part of the content from `start` to `end` along the direction.
    void moveTo(double start, double end, DirectionType direction = DirectionType::VERTICAL);

    // Kept for an owner with arrow buttons; a quarter of the view until set.
    double hStep() const { return horizontal_.step.value_or(width() / 4); }
    double vStep() const { return vertical_.step.value_or(height() / 4); }
    void setHStep(double step) { horizontal_.step = step; }
    void setVStep(double step) { vertical_.step = step; }

private:
    void build() override;

    struct Axis {
        double Point::*coordinate;
        Ref<Shape> bar;
        double view = 100;
        double barLength = 0;  // 0 while the content fits
        double speed = 0;      // pixels a frame
        std::optional<double> step;

        double overshoot() const { return view / 2; }
    };

    double offset(const Axis& axis) const { return container_->position().*axis.coordinate; }
    /// The place of the content when its end shows; above 0 for content smaller than the view.
    double endOffset(const Axis& axis) const;
    void place(const Axis& axis, double offset);
    void rollTo(const Axis& axis, double offset);
    void moveBars();
    void showBars();
    void fadeBars();
    void stopMotion();

    void press(Event& event);
    void coverWhenMoved(Event& event);
    void sample();
    void release(Event& event);
    void endPress();
    void fling();
    void settleFrom(Point from);

    Axis horizontal_{&Point::x}, vertical_{&Point::y};
    Ref<Sprite> container_, cover_;
    Ref<Node> content_;
    std::optional<DirectionType> direction_;  // of a scroller that is draggable from the start
    std::vector<Ref<Node>> listed_;
    bool draggable_ = false;
    Point downPoint_;
    std::optional<Point> lastSample_;
    Point lastMove_;  // over the last frame of the press
};
