#pragma once

#include "platform/display/Sprite.h"

/// Building, taking apart and laying out the display tree. A missing node or container is ignored.
namespace DisplayUtils {

enum Side { TOPLEFT, TOPRIGHT, BOTTOMLEFT, BOTTOMRIGHT, TOP, RIGHT, BOTTOM, LEFT, CENTER, MIDDLE };

/// The nodes to lay out: a braced list, or a vector of references of any class of node.
struct Items : std::vector<Node*> {
    using vector::vector;
    template <class T>
    Items(const std::vector<Ref<T>>& nodes) : vector(nodes.begin(), nodes.end()) {}
};

void addChild(Node* child, Sprite* container);
void addChildAt(Node* child, Sprite* container, int index);
void addChildAfter(Node* child, const Node* sibling, Sprite* container);
void addChildBefore(Node* child, const Node* sibling, Sprite* container);
void removeChild(Node* child, Sprite* container);
void removeAllChild(Sprite* container);
/// Empties every container below it as well.
void removeAllLevelChild(Sprite* container);
template <class View>
void clear(const View& view) {
    if (view) view->clear();
}

void swapDisplayObject(Node* first, Node* second);
void switchVisible(Node* node);
void moveToTop(Node* node);
/// The node itself does not count as its container.
bool isInDisplayTree(const Node* node, const Sprite* container);
/// Clips the container with a mask.
void setContainerSizeWithoutScale(Sprite* container, int width, int height);
/// Sets whichever of the position and the size is given.
Node* adjust(Node* node, std::optional<Point> position = {}, std::optional<Size> size = {});
template <class Background>
Ref<Background> addBg(const Rect& area, Sprite* container) {
    auto background = make<Background>();
    addChild(adjust(background, area.topLeft(), area.size()), container);
    return background;
}

void matrixLayout(const Items& items, int columns, double cellWidth, double cellHeight, double x = 0, double y = 0);
/// The step runs from one item's edge to the same edge of the next.
void horizontalLayout(const Items& items, double step, double x = 0, double y = 0);
void verticalLayout(const Items& items, double step, double x = 0, double y = 0);
/// A row with a margin between the items. A row height of 0 is that of the tallest.
void lineup(const Items& items, double margin, double x = 0, double y = 0, Side align = TOP, double rowHeight = 0);
void rowup(const Items& items, double margin, double x = 0, double y = 0, Side align = LEFT, double columnWidth = 0);

// These move `node` against `reference`, to whole pixels.
void toLeftOf(const Node* reference, Node* node, double gap = 0);
void toRightOf(const Node* reference, Node* node, double gap = 0);
void toTopOf(const Node* reference, Node* node, double gap = 0);
void toBottomOf(const Node* reference, Node* node, double gap = 0);
void corner(const Node* container, Node* node, Side corner, double dx = 0, double dy = 0);
void innerAlign(const Node* reference, Node* node, Side side, double dx = 0, double dy = 0);
void outterAlign(const Node* reference, Node* node, Side side, double dx = 0, double dy = 0);

/// How far, on the stage, a point of `from` lies from the origin of `to`.
Point localToContent(const Node* from, const Node* to, Point point = {});
void horizontalCenter(Node* node, double offset = 0);
void verticalCenter(Node* node, double offset = 0);
/// Both ends, and the points that cut the line into equal segments.
std::vector<Point> caculatePoints(Point from, Point to, int segments = 2);

}  // namespace DisplayUtils

namespace GeometricModelUtil {

Ref<Shape> getSimpleRectangle(int thickness, Color color, double width, double height);
/// With the selection ring.
Ref<Shape> getSectectedBox(int thickness, Color color, double width, double height);
/// A filled block, which takes touches.
Ref<Sprite> getMaskSprite(double width, double height, Color color, double alpha);

}  // namespace GeometricModelUtil
