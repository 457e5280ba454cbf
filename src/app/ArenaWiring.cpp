#include "app/Feature.h"
#include "shell/constants/BattleType.h"
#include "shell/constants/MainFuncButtonType.h"

// The arena's link codes; its screens come with their feature.

namespace {

void openArena(const LinkManager::Arguments&) { LinkManager::jumpTo(FaceType::FACE_JINGJICHANG); }

constexpr LinkManager::Row links[] = {
    {11,
     [](const LinkManager::Arguments& arguments) {
         openArena(arguments);
         LinkManager::checkGuide(MainFuncButtonType::JINGJICHANG);
     }},
    {20, &openArena},
};

constexpr BattleReturns::Row returns[] = {
    {BattleType::ARENA, [] { BattleReturns::showFace(FaceType::FACE_JINGJICHANG); }},
};

const Feature arena{"arena", {.links = links, .battleReturns = returns}};

}  // namespace
