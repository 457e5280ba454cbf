// in components
// does not build: 'measured' is a private member of 'GameConfig::NarrowScreen'
// A widget that sets the device's screen against the narrow Android screen, which only start-up measures.
#include "shell/GameConfig.h"

namespace {

[[maybe_unused]] void widen() { GameConfig::NarrowScreen::measured(2, 1); }

}  // namespace
