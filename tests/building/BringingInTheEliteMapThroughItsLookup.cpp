// in view/campaign
// does not build: 'forward' is a private member of 'BaseFace'
// A screen that finds the elite map by its class and brings it in, around its door and the manager.
#include "view/campaign/MissionMapFace.h"
#include "view/common/frame/FaceManager.h"

namespace {

[[maybe_unused]] void openTheEliteMap() {
    if (const auto map = FaceManager::getInstance()->getFaceByType<JingYingMapFace>(FaceType::FACE_JINGYINGMAP))
        map->forward(false);
}

}  // namespace
