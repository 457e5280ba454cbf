#include "app/Feature.h"
#include "net/message/c2s/BosswarCGMessage.h"
#include "shell/constants/BattleType.h"

// Where the boss's battles return; its screens come with their feature.

namespace {

constexpr BattleReturns::Row returns[] = {
    {BattleType::BOSSBATTLE,
     [] {
         BattleReturns::showFace(FaceType::FACE_SubCompanyMap);
         BosswarCGMessage::CG_OPEN_BOSSWAR_DLG();
     }},
};

const Feature boss{"boss", {.battleReturns = returns}};

}  // namespace
