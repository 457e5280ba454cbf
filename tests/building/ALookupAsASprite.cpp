// in view/hud
// does not build: a lookup hands out a face's contract, never a class that is a node
// A screen that finds the elite map by its key as a thing of the display, to put it anywhere.
#include "view/common/frame/FaceManager.h"

namespace {

[[maybe_unused]] bool mapIsBuilt() {
    return bool(FaceManager::getInstance()->getFaceByType<Sprite>(FaceType::FACE_JINGYINGMAP));
}

}  // namespace
