#include "app/Feature.h"
#include "model/CEOBattleModel.h"
#include "model/battle/BattleReportCenter.h"
#include "net/message/c2s/CeowarCGMessage.h"
#include "shell/constants/BattleType.h"

// Where the contest's battles return; its screens come with their feature.

namespace {

/// Back from a battle of the contest, the last report no longer counts as one of its.
void contestEnds() { BattleReportCenter::getInstance()->battleType = 0; }

void reopenContest() { CeowarCGMessage::CG_OPEN_CEOWAR_PANEL(CEOBattleModel::mainPanelData.warType); }

constexpr BattleReturns::Row returns[] = {
    {BattleType::CEO_BATTLE_TAO_TAI,
     [] {
         contestEnds();
         BattleReturns::showFace(FaceType::FACE_SubCompanyMap);
         CeowarCGMessage::CG_CLICK_CEOWAR_BTN();
     }},
    {BattleType::CEO_BATTLE_JIN_JJ,
     [] {
         contestEnds();
         reopenContest();
         const CEOBattleModel::LookNode& node = CEOBattleModel::currentLookNode;
         CeowarCGMessage::CG_CEOWAR_GET_REPORT_LIST(node.warType, node.gameType, node.index);
     }},
    {BattleType::CEO_BATTLE_MAIN_PANEL,
     [] {
         contestEnds();
         reopenContest();
     }},
    {BattleType::CEO_BATTLE_ZHAN_JI,
     [] {
         contestEnds();
         reopenContest();
         CeowarCGMessage::CG_CEOWAR_MY_REPORT_STAGE2();
     }},
};

const Feature contest{"contest", {.battleReturns = returns}};

}  // namespace
