// in view/campaign
// does not build: 'showFace' is a private member of 'FaceManager'
// A screen that shows the elite map by its key, around its door.
#include "view/common/frame/FaceManager.h"

namespace {

[[maybe_unused]] void openTheEliteMap() {
    FaceManager::getInstance()->showFace(FaceType::FACE_JINGYINGMAP, true, true);
}

}  // namespace
