// in view/bag
// does not build: no member named 'height_Efficient' in namespace 'GameConfig'
// A screen that asks whether the device's height factor is 1, where it multiplies by the factor that the device's look
// gives, or reads what a scaled canvas makes it do from the look.
#include "shell/GameConfig.h"

namespace {

[[maybe_unused]] bool bagIsTaller() { return GameConfig::height_Efficient != 1; }

}  // namespace
