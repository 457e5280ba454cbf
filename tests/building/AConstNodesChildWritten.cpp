// in view/hud
// does not build: member function 'setVisible' has type 'const Node', but function is not marked const
// A widget that is handed a node to read, and hides the first of its children through it.
#include "platform/display/Sprite.h"

namespace {

[[maybe_unused]] void hideTheFirst(const Sprite& read) { read.children().front()->setVisible(false); }

}  // namespace
