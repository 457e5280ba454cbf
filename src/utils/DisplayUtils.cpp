/*
 * Helps with the display tree and with placing nodes. The first group adds, removes and reorders
 * children, mostly ignoring null arguments; the layout functions after it read their nodes
 * directly and need real ones. Positions are relative to a node's parent, so a node and its
 * reference should share one. The last functions build simple rectangles.
 */
#include "utils/DisplayUtils.h"

#include "utils/FilterUtil.h"

namespace DisplayUtils {
namespace {

// Drops fractions, so that nodes placed this way sit at whole coordinates.
void place(Node* node, double x, double y) { node->setPosition(toInt(x), toInt(y)); }

// Takes the getter as a parameter so that one loop serves widths and heights; an empty list gives
// 0.
double largest(const Items& items, double (Node::*size)() const) {
    double result = 0;
    for (const Node* item : items) result = std::max(result, (item->*size)());
    return result;
}

}  // namespace

void addChild(Node* child, Sprite* container) {
    if (child && container) container->addChild(child);
}

void addChildAt(Node* child, Sprite* container, int index) {
    // An index equal to the child count appends. Anything outside the range is ignored, which
    // `addChildBefore` relies on when the sibling is missing.
    if (child && container && index >= 0 && index <= container->numChildren()) container->addChildAt(child, index);
}

void addChildAfter(Node* child, const Node* sibling, Sprite* container) {
    // Without this check a missing sibling's index of -1 would become 0, and the child would go in
    // at the bottom.
    if (container && container->childIndex(sibling) >= 0)
        addChildAt(child, container, container->childIndex(sibling) + 1);
}

void addChildBefore(Node* child, const Node* sibling, Sprite* container) {
    if (container) addChildAt(child, container, container->childIndex(sibling));
}

void removeChild(Node* child, Sprite* container) {
    if (container) container->removeChild(child);
}

void removeAllChild(Sprite* container) {
    if (container) container->removeChildren();
}

void removeAllLevelChild(Sprite* container) {
    while (container && container->numChildren() > 0) {
        // The reference keeps the child alive while its own subtree is emptied and it is taken
        // out.
        const Ref<Node> child = container->childAt(0);
        removeAllLevelChild(cast<Sprite>(child));
        container->removeChild(child);
    }
}

void swapDisplayObject(Node* first, Node* second) {
    // Nodes of different parents, or of none, are left as they are.
    if (first && second && first->parent() && first->parent() == second->parent())
        first->parent()->swapChildren(first, second);
}

void switchVisible(Node* node) {
    if (node) node->setVisible(!node->visible());
}

void moveToTop(Node* node) {
    // Adding a node again to its own parent puts it last, above its siblings. One without a parent
    // stays out, as `addChild` ignores a null container.
    if (node) addChild(node, node->parent());
}

bool isInDisplayTree(const Node* node, const Sprite* container) {
    // Asking about the parent means that a container does not count as being inside itself.
    return node && container && container->contains(node->parent());
}

void setContainerSizeWithoutScale(Sprite* container, int width, int height) {
    const auto mask = make<Shape>();
    mask->graphics().beginFill(0xFFFFFF).drawRect(0, 0, width, height);
    // The mask is also a child, at index 0, so the indexes of the other children rise by 1.
    // Content beyond the size is hidden, not shrunk.
    container->addChildAt(mask, 0);
    container->setMask(mask);
}

Node* adjust(Node* node, std::optional<Point> position, std::optional<Size> size) {
    if (position) node->setPosition(*position);
    if (size) node->setSize(size->width, size->height);
    return node;
}

void matrixLayout(const Items& items, int columns, double cellWidth, double cellHeight, double x, double y) {
    // Keeps the division below valid, also for an empty list from `horizontalLayout`, which passes
    // 0 columns.
    columns = std::max(1, columns);
    for (int i = 0; i < int(items.size()); ++i) {
        // Cells fill row by row: with 3 columns, item 4 goes to row 1, column 1.
        const int row = i / columns;
        items[std::size_t(i)]->setPosition(x + cellWidth * (i % columns), y + cellHeight * row);
    }
}

void horizontalLayout(const Items& items, double step, double x, double y) {
    // As many columns as items makes a single row, so the cell height of 0 is never used.
    matrixLayout(items, int(items.size()), step, 0, x, y);
}
void verticalLayout(const Items& items, double step, double x, double y) { matrixLayout(items, 1, 0, step, x, y); }

// Lays items side by side by their own widths, unlike the fixed step of `horizontalLayout`. From x
// 5 with margin 10, widths 30 and 50 give x 5 and 45, and the next item would start at 105.
void lineup(const Items& items, double margin, double x, double y, Side align, double rowHeight) {
    // A row height of 0 stands for the tallest item.
    if (rowHeight == 0) rowHeight = largest(items, &Node::height);
    // The share of the spare height that goes above an item; sides other than `MIDDLE` and
    // `BOTTOM` align to the top.
    const double share = align == MIDDLE ? 0.5 : align == BOTTOM ? 1 : 0;
    for (Node* item : items) {
        item->setPosition(toInt(x), y + (rowHeight - item->height()) * share);
        x = item->x() + item->width() + margin;
    }
}

// The same as `lineup` with the axes exchanged. In a column 100 wide, an item 40 wide moves right
// by 30 for `CENTER` and by 60 for `RIGHT`.
void rowup(const Items& items, double margin, double x, double y, Side align, double columnWidth) {
    if (columnWidth == 0) columnWidth = largest(items, &Node::width);
    const double share = align == CENTER ? 0.5 : align == RIGHT ? 1 : 0;
    for (Node* item : items) {
        item->setPosition(x + (columnWidth - item->width()) * share, toInt(y));
        y = item->y() + item->height() + margin;
    }
}

void toLeftOf(const Node* reference, Node* node, double gap) {
    // A reference at x 200, a node 50 wide and a gap of 10 give x 140.
    place(node, reference->x() - node->width() - gap, reference->y());
}
void toRightOf(const Node* reference, Node* node, double gap) {
    place(node, reference->x() + reference->width() + gap, reference->y());
}
void toTopOf(const Node* reference, Node* node, double gap) {
    place(node, reference->x(), reference->y() - node->height() - gap);
}
void toBottomOf(const Node* reference, Node* node, double gap) {
    place(node, reference->x(), reference->y() + reference->height() + gap);
}

// Works in the container's own coordinates, so the node should be its child. The offsets are added
// at every corner: to inset from the right or bottom they must be negative. A container 300 wide,
// a node 40 wide and `dx` -5 give x 255.
void corner(const Node* container, Node* node, Side corner, double dx, double dy) {
    const double right = container->width() - node->width() + dx, bottom = container->height() - node->height() + dy;
    switch (corner) {
        case TOPLEFT: return place(node, dx, dy);
        case TOPRIGHT: return place(node, right, dy);
        case BOTTOMLEFT: return place(node, dx, bottom);
        case BOTTOMRIGHT: return place(node, right, bottom);
        default: return place(node, 0, 0);
    }
}

// Aligns one axis only; on the other the node keeps its coordinate plus the offset, so repeated
// calls with a non-zero offset there keep moving it.
void innerAlign(const Node* reference, Node* node, Side side, double dx, double dy) {
    switch (side) {
        case TOP: return place(node, node->x() + dx, reference->y() + dy);
        case RIGHT: return place(node, reference->x() + reference->width() - node->width() + dx, node->y() + dy);
        case BOTTOM: return place(node, node->x() + dx, reference->y() + reference->height() - node->height() + dy);
        case LEFT: return place(node, reference->x() + dx, node->y() + dy);
        default: return place(node, 0, 0);
    }
}

void outterAlign(const Node* reference, Node* node, Side side, double dx, double dy) {
    const double across = side == RIGHT ? node->width() : side == LEFT ? -node->width() : 0;
    const double down = side == BOTTOM ? node->height() : side == TOP ? -node->height() : 0;
    // Moves the inner alignment outward by the node's own size. For a reference at x 100, 200
    // wide, and a node 50 wide, `RIGHT` gives 250 + 50 = 300, the reference's right edge.
    innerAlign(reference, node, side, dx + across, dy + down);
}

Point localToContent(const Node* from, const Node* to, Point point) {
    // Subtracts only the global origin of `to`, so the result fits its coordinates when `to` is
    // neither scaled nor rotated on the stage.
    return from->localToGlobal(point) - to->localToGlobal();
}

void horizontalCenter(Node* node, double offset) {
    // Centres within the parent's current width, so call it again after either size changes.
    if (node->parent()) node->setX((node->parent()->width() - node->width()) / 2 + offset);
}

void verticalCenter(Node* node, double offset) {
    if (node->parent()) node->setY((node->parent()->height() - node->height()) / 2 + offset);
}

std::vector<Point> caculatePoints(Point from, Point to, int segments) {
    std::vector<Point> points{from};
    // Yields the inner points only; both ends are added exactly as given. From 0 to 100 in 4
    // segments this adds 25, 50 and 75. With 1 segment or fewer, only the ends remain.
    for (int i = 1; i < segments; ++i) points.push_back(from + (to - from) * (double(i) / segments));
    points.push_back(to);
    return points;
}

}  // namespace DisplayUtils

namespace GeometricModelUtil {

Ref<Shape> getSimpleRectangle(int thickness, Color color, double width, double height) {
    auto shape = make<Shape>();
    // No fill is begun, so only the outline is drawn.
    shape->graphics().lineStyle(thickness, color).drawRect(0, 0, width, height);
    return shape;
}

Ref<Shape> getSectectedBox(int thickness, Color color, double width, double height) {
    auto shape = getSimpleRectangle(thickness, color, width, height);
    // The same filters that `ColorUtil::addColorRing` sets.
    shape->setFilters(FilterUtil::getTargetSelectedFilterArray());
    return shape;
}

Ref<Sprite> getMaskSprite(double width, double height, Color color, double alpha) {
    auto sprite = make<Sprite>();
    // The alpha belongs to the fill, so children added to the sprite later keep their own opacity.
    sprite->graphics().beginFill(color, alpha).drawRect(0, 0, width, height);
    return sprite;
}

}  // namespace GeometricModelUtil
