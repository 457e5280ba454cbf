// in view/campaign
// does not build: 'slipContainer' is a private member of 'BaseFace'
// A screen that finds the elite map by its class and puts it on the faces' layer itself, around its door.
#include "view/campaign/MissionMapFace.h"
#include "view/common/frame/FaceManager.h"

namespace {

[[maybe_unused]] void openTheEliteMap() {
    const auto map = FaceManager::getInstance()->getFaceByType<JingYingMapFace>(FaceType::FACE_JINGYINGMAP);
    if (auto layer = BaseFace::slipContainer.lock(); layer && map) layer->add(map);
}

}  // namespace
