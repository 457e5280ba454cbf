// in components
// does not build: 'across_' is a private member of 'GameConfig::DeviceScale'
// A widget that reads the device's width factor as a number, where the device's look gives it as a scale.
#include "shell/GameConfig.h"

namespace {

[[maybe_unused]] double factor() { return GameConfig::DeviceScale::across_; }

}  // namespace
