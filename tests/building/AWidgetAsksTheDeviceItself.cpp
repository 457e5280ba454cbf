// in components
// does not build: 'scalesToDevice' is a private member of 'DeviceQuestions'
// A widget asks the device's own question, which only the device's look and the tutorial's steps may ask.
#include "shell/DeviceQuestions.h"

namespace {

[[maybe_unused]] bool scales() { return DeviceQuestions::scalesToDevice(); }

}  // namespace
