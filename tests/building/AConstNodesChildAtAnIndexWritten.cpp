// in view/hud
// does not build: 'this' argument to member function 'setX' has type 'const Node', but function is not marked const
// A widget that is handed a node to read, and moves the child at an index through it.
#include "platform/display/Sprite.h"

namespace {

[[maybe_unused]] void moveTheSecond(const Sprite& read) { read.childAt(1)->setX(0); }

}  // namespace
