// in view/hud
// does not build: a lookup hands out a face's contract, never a class that is a node
// A screen that finds the elite map by its own class, to call it.
#include "view/campaign/MissionMapFace.h"
#include "view/common/frame/FaceManager.h"

namespace {

[[maybe_unused]] bool mapShows() {
    const auto map = FaceManager::getInstance()->getFaceByType<JingYingMapFace>(FaceType::FACE_JINGYINGMAP);
    return map && map->isShow();
}

}  // namespace
