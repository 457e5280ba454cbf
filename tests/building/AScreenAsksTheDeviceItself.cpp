// in view/bag
// does not build: 'isIphone5' is a private member of 'Device'
// A screen asks the device's own question, which only the device's look and the tutorial's steps may ask.
#include "shell/Device.h"

namespace {

[[maybe_unused]] bool tall() { return Device::isIphone5(); }

}  // namespace
