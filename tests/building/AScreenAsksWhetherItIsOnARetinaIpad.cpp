// in view/login
// does not build: no member named 'isIpad3_4' in namespace 'StageManager'
// A screen asks whether the retina iPad runs, where it multiplies by `deviceLook().rootScale()`.
#include "shell/StageManager.h"

namespace {

[[maybe_unused]] double fieldScale() { return StageManager::isIpad3_4() ? 0.488 : 1; }

}  // namespace
