// in view/common
// does not build: 'isIpad3_4' is a private member of 'DeviceQuestions'
// A screen asks the device's own question of the retina iPad, which only the device's look answers.
#include "shell/DeviceQuestions.h"

namespace {

[[maybe_unused]] double pageScale() { return DeviceQuestions::isIpad3_4() ? DeviceQuestions::retinaIpadScale : 1; }

}  // namespace
