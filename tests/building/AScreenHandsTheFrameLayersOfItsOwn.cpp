// in view/bag
// does not build: 'setLayers' is a private member of 'Screens'
// A screen that hands the frame two layers of its own, onto which the next windows would open.
#include "view/common/frame/Screens.h"

namespace {

[[maybe_unused]] void stageOnMyOwn(const Ref<Sprite>& faces, const Ref<Sprite>& windows) {
    Screens::setLayers(faces, windows);
}

}  // namespace
