// in view/bag
// does not build: no member named 'width_Efficient' in namespace 'GameConfig'
// A screen that sets the device's factor from the canvas to its screen, which start-up measures once.
#include "shell/GameConfig.h"

namespace {

[[maybe_unused]] void widen() { GameConfig::width_Efficient = 2; }

}  // namespace
