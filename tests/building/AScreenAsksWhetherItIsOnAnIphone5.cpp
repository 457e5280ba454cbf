// in view/home
// does not build: no member named 'isIphone5' in namespace 'StageManager'
// A screen asks whether the iPhone 5 runs, where it reads `deviceLook().paddedAboveAndBelow`.
#include "shell/StageManager.h"

namespace {

[[maybe_unused]] double mapTop() { return StageManager::isIphone5() ? 88 : 0; }

}  // namespace
