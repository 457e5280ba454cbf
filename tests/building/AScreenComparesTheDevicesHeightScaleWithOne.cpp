// in view/bag
// does not build: invalid operands to binary expression .'GameConfig::LayoutScale' and 'int'.
// The device's height factor as the device's look gives it multiplies places; whether it is 1 is the device's
// question, which the look answers.
#include "components/DeviceLook.h"

namespace {

[[maybe_unused]] bool bagIsTaller() { return deviceLook().heightScale() != 1; }

}  // namespace
