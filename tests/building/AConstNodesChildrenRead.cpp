// in view/hud
// builds
// A widget that reads a node that it is handed: its children, their places and their kinds, by index and in turn.
#include <algorithm>

#include "platform/display/Sprite.h"

namespace {

[[maybe_unused]] double rightmost(const Sprite& read) {
    double right = read.numChildren() > 0 ? read.childAt(0)->x() : 0;
    for (const Node* child : read.children()) right = std::max(right, child->x() + child->width());
    return right;
}
[[maybe_unused]] bool holdsASprite(const Sprite& read) {
    return !read.children().empty() &&
           std::ranges::any_of(read.children(), [](const Node* child) { return cast<const Sprite>(child); });
}

}  // namespace
