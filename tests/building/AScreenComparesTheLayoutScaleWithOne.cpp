// in view/bag
// does not build: invalid operands to binary expression .'LayoutScale' and 'int'.
// The layout's scale multiplies places; whether it is 1 is the device's question, which the device's look answers.
#include "shell/GameConfig.h"

namespace {

[[maybe_unused]] bool bagShowsItsTitle() { return GameConfig::layoutScale() != 1; }

}  // namespace
