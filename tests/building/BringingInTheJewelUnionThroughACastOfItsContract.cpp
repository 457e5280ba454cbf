// in view/campaign
// does not build: 'forward' is a private member of 'BaseFace'
// A screen that finds the jewel union's face by its contract, casts it back to its class and brings it in, around its
// door and the manager.
#include "view/common/frame/FaceManager.h"
#include "view/contracts/IJewelUnion.h"
#include "view/jewelunion/JewelUnionScreens.h"

namespace {

[[maybe_unused]] void openTheJewelUnion() {
    const auto face = FaceManager::getInstance()->getFaceByType<IJewelUnion>(FaceType::FACE_JEWEL_UNION);
    if (const auto union_ = cast<JewelUnionFace>(face)) union_->forward(false);
}

}  // namespace
