#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/Geometry.h"

class Image;
class Node;
class QPainter;

struct GradientStop {
    double position;  // 0..1
    Color color;
    double alpha = 1;
};

/// The vector drawing of a shape or a sprite; calls chain. Outlines drawn within one fill combine even-odd, so one
/// inside another is a hole. A fill is hit even at alpha 0; a hole is not.
class Graphics {
public:
    explicit Graphics(Node& owner);
    ~Graphics();

    Graphics& clear();
    Graphics& beginFill(Color color, double alpha = 1);
    Graphics& beginGradientFill(Point from, Point to, const std::vector<GradientStop>& stops);
    /// Tiles the picture.
    Graphics& beginImageFill(const Image& image, const Matrix& matrix = {});
    Graphics& endFill();
    /// A thickness of 0 is a hairline.
    Graphics& lineStyle(double thickness, Color color = 0, double alpha = 1);

    Graphics& moveTo(double x, double y);
    Graphics& lineTo(double x, double y);
    Graphics& drawRect(double x, double y, double width, double height);
    Graphics& drawRect(const Rect& rect) { return drawRect(rect.x, rect.y, rect.width, rect.height); }
    Graphics& drawRoundRect(double x, double y, double width, double height, double cornerDiameter);
    Graphics& drawEllipse(double x, double y, double width, double height);
    Graphics& drawCircle(double x, double y, double radius);

    Rect bounds() const;
    bool hits(Point point) const;
    /// The rectangle, when the drawing is exactly one filled rectangle.
    std::optional<Rect> soleRect() const;
    /// The first rectangle that is filled with an opaque colour all by itself, if any: nothing of it stays clear.
    std::optional<Rect> opaqueRect() const;
    /// As a mask, every fill is opaque and lines are left out.
    void paint(QPainter& painter, bool asMask = false) const;

private:
    struct Data;
    template <class Draw>
    Graphics& add(Draw draw);

    Node& owner_;
    std::unique_ptr<Data> data_;
};
