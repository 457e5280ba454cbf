// in view/bag
// does not build: no member named 'scalesToDevice' in namespace 'GameConfig'
// A screen asks the device whether it scales the canvas, where it reads what that makes it do from the device's look.
#include "shell/GameConfig.h"

namespace {

[[maybe_unused]] double bagScale() { return GameConfig::scalesToDevice() ? 40 * GameConfig::layoutScale() : 40; }

}  // namespace
