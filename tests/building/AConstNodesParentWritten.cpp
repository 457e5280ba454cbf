// in view/hud
// does not build: member function 'addChild' has type 'const Sprite', but function is not marked const
// A widget that is handed a node to read, and puts a piece of its own beside it through the node's parent.
#include "platform/display/Sprite.h"

namespace {

[[maybe_unused]] void putBeside(const Node& read, Node* piece) { read.parent()->addChild(piece); }

}  // namespace
