#include "app/Feature.h"
#include "model/ActivityModelLocator.h"
#include "net/message/c2s/CampwarCGMessage.h"
#include "shell/constants/BattleType.h"
#include "view/contracts/ICampBattle.h"

// Where the camp war's battles return; its screens come with their feature.

namespace {

bool autoBattle() { return ActivityModelLocator::getInstance()->isAutoBattle == 1; }

/// The camp war goes on: the phone joins again itself, the tablet's window starts the next battle.
constexpr BattleReturns::Row returns[] = {
    {BattleType::CAMPBATTLE,
     [] {
         CampwarCGMessage::CG_OPEN_CAMPWAR_PANEL();
         if (autoBattle()) CampwarCGMessage::CG_CAMPWAR_JOIN();
         CampwarCGMessage::CG_CAMPWAR_REPORT_END();
     },
     [] {
         BattleReturns::showFace(FaceType::FACE_SubCompanyMap);
         CampwarCGMessage::CG_OPEN_CAMPWAR_PANEL();
         if (autoBattle()) {
             if (const auto camp =
                     PanelManager::getInstance()->getPanelByType<ICampBattle>(PanelType::PANEL_CAMP_BATTLE))
                 camp->startCampBattle();
         }
         CampwarCGMessage::CG_CAMPWAR_REPORT_END();
     }},
};

const Feature camp{"camp", {.battleReturns = returns}};

}  // namespace
