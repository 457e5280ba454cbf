// in view/bag
// does not build: no member named 'androidWidthRatio' in namespace 'GameConfig'
// A screen that sets the device's screen against the narrow Android screen, which start-up measures once.
#include "shell/GameConfig.h"

namespace {

[[maybe_unused]] void widen() { GameConfig::androidWidthRatio = 2; }

}  // namespace
