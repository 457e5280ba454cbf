// in view/campaign
// does not build: 'slipContainer' is a private member of 'BaseFace'
// A screen that finds the jewel union's face by its contract, casts it to a sprite and puts it on the faces' layer
// itself, around its door.
#include "view/common/frame/FaceManager.h"
#include "view/contracts/IJewelUnion.h"

namespace {

[[maybe_unused]] void openTheJewelUnion() {
    const auto face = FaceManager::getInstance()->getFaceByType<IJewelUnion>(FaceType::FACE_JEWEL_UNION);
    if (auto layer = BaseFace::slipContainer.lock(); layer && face) layer->addChild(cast<Sprite>(face));
}

}  // namespace
