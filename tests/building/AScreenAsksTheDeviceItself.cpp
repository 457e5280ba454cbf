// in view/bag
// does not build: 'isIphone5' is a private member of 'DeviceQuestions'
// A screen asks the device's own question, which only the device's look and the tutorial's steps may ask.
#include "shell/DeviceQuestions.h"

namespace {

[[maybe_unused]] bool tall() { return DeviceQuestions::isIphone5(); }

}  // namespace
