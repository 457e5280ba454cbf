// in components
// does not build: 'measured' is a private member of 'GameConfig::DeviceScale'
// A widget that sets the device's factors, which start-up measures once and the device's look gives out.
#include "shell/GameConfig.h"

namespace {

[[maybe_unused]] void enlarge() { GameConfig::DeviceScale::measured(2, 2); }

}  // namespace
