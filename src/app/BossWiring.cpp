#include "app/Feature.h"
#include "handler/BosswarHandler.h"
#include "model/ActivityModelLocator.h"
#include "model/ModelWriter.h"
#include "net/message/c2s/BosswarCGMessage.h"
#include "shell/constants/BattleType.h"
#include "view/boss/BossBattlePanel.h"
#include "view/boss/BossBattlePresent.h"

// The boss battle's window, its messages, the HUD's reward button and where its battles return.

namespace {

constexpr BattleReturns::Row returns[] = {
    {.battleType = BattleType::BOSSBATTLE,
     .phone =
         [] {
             BattleReturns::back(FaceType::FACE_SubCompanyMap);
             BosswarCGMessage::CG_OPEN_BOSSWAR_DLG();
         }},
};

const Feature boss{
    "boss",
    {
        .screens =
            [](const ScreenRows& add) { add.panel<BossBattlePanel, WebBossBattlePanel>(PanelType::PANEL_BOSS_BATTLE); },
        .messages = [](const MessageRows& add) { add.family<BosswarGCMessage, BosswarHandler>(); },
        .battleReturns = returns,
        .prepare =
            [] {
                IPrizeButton::makers[Prize::Boss] = {forever,
                                                     &made<IPrizeButton, BossBattlePresent, WebBossBattlePresent>};
            },
        // The reward that waits, the automatic box offered and the ranking were the last role's; the same role keeps
        // them.
        .forgetRole =
            [](bool anotherRole) {
                if (anotherRole) {
                    const auto activities = ActivityModelLocator::edit(ModelWriter());
                    activities->isPresent = activities->bossAutoOffer = 0;
                    activities->bossRank.reset();
                }
            },
    }};

}  // namespace
