// in view/bag
// does not build: 'ratios' is a private member of 'GameConfig::NarrowScreen::Read'
// A screen that reads the device's screen against the narrow Android screen as a number, past the device's look.
#include "shell/GameConfig.h"

namespace {

[[maybe_unused]] double wider() { return GameConfig::NarrowScreen::Read::ratios().across; }

}  // namespace
