#include "app/Feature.h"
#include "net/message/c2s/DistrictCGMessage.h"
#include "shell/constants/BattleType.h"
#include "shell/constants/MainFuncButtonType.h"

// The world map's link codes; its screens come with their feature.

namespace {

/// A scene and its page: "3-7-2".
void showDistrict(const LinkManager::Arguments& arguments) {
    if (arguments.size() > 2) return;
    LinkManager::jumpTo(FaceType::FACE_ZONE_MAP);
    DistrictCGMessage::CG_SHOW_DISTRICT(LinkManager::number(arguments, 0), LinkManager::number(arguments, 1));
}

constexpr LinkManager::Row links[] = {
    {3, &showDistrict},
    {7,
     [](const LinkManager::Arguments&) {
         LinkManager::slideTo(FaceType::FACE_ZONE_MAP);
         LinkManager::checkGuide(MainFuncButtonType::ZONE_MAP);
     }},
};

constexpr BattleReturns::Row returns[] = {
    {BattleType::ZONE, [] { BattleReturns::showFace(FaceType::FACE_ZONE_MAP); }},
};

const Feature zonemap{"zonemap", {.links = links, .battleReturns = returns}};

}  // namespace
