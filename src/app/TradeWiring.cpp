#include "app/Feature.h"
#include "shell/constants/BattleType.h"

// Where the trade disputes' battles return; their screens come with their feature.

namespace {

constexpr BattleReturns::Row returns[] = {
    {BattleType::TRADEDISPUTE, [] { BattleReturns::showFace(FaceType::FACE_TRADE_MAP); }},
};

const Feature trade{"trade", {.battleReturns = returns}};

}  // namespace
