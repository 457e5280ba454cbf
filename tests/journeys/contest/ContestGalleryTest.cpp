/*
 * Walks one contest from registration to the rewards, taking a picture of each screen and
 * reporting texts that are clipped in it. The fixture enters the game and opens the contest's
 * function; the test then moves the contest on by waiting, and reaches the windows through the
 * HUD's button and the main screen. The steps build on each other: bets placed early show up in
 * later pictures, and long names and amounts are put in by editing the model or replacing a server
 * reply.
 */
#include "components/Button.h"
#include "components/ButtonWithTips.h"
#include "model/CEOBattleModel.h"
#include "model/ModelWriter.h"
#include "net/MessageType.h"
#include "net/message/s2c/CeowarGCMessage.h"
#include "shell/constants/MainFuncButtonType.h"
#include "standin/StandInServer.h"
#include "support/game/Hud.h"
#include "support/game/Player.h"
#include "view/common/frame/BasePanel.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/links/Doors.h"
#include "view/contest/CEOBattleDoBetPanel.h"
#include "view/contest/CEOBattleFace.h"
#include "view/contest/CEOBattleName.h"
#include "view/contest/CEOBattleNameWithTips.h"
#include "view/contest/CEOBattleOperation.h"
#include "view/contest/CEOBattleRigistrationPanel.h"

namespace {

using testing::IsEmpty;

// The screens between two waits use up contest time as well: each picture takes 600 ms and each
// closing 300 ms, so many added steps could shift the later pictures into another phase.
constexpr auto phase = 60s;  // of the stand-in's contest

/// Every screen of the contest, as the stand-in's phases bring them: empty and full lists, long names and amounts.
class ContestGallery : public testing::TestWithParam<TreeAndLanguage> {
protected:
    void shot(const std::string& name) {
        player.wait(600ms);
        galleryShot(player.shotName("contest-" + name));
        // EXPECT rather than ASSERT lets the walk go on, so one clipped text does not cost the
        // later pictures.
        EXPECT_THAT(player.clippedTexts(), IsEmpty()) << name;
    }
    void closeWindow() {
        const auto shown = player.all<BasePanel>();
        // A failed ASSERT leaves this helper alone; the test that called it runs on.
        ASSERT_FALSE(shown.empty());
        player.tap(shown.back()->closeBtn.get());
        player.wait(300ms);
    }
    /// A button of the main screen, which asks for a window.
    void window(Ref<Button> CEOBattleFaceBase::Buttons::*button, const std::string& name) {
        // The member pointer picks the button out of the face's set: &Buttons::myBet with
        // "no-bets" taps My Bet and takes the picture "contest-no-bets".
        player.tap(player.all<CEOBattleFaceBase>().at(0)->buttons().*button);
        shot(name);
        closeWindow();
    }

    // Built anew for every test and parameter; std::apply spreads the platform and language tuple
    // into enterGame's arguments.
    Player player = [] {
        Player entered = std::apply(enterGame, GetParam());
        openFunction(entered, MainFuncButtonType::CEO_BATTLE);
        return entered;
    }();
};
INSTANTIATE_TEST_SUITE_P(, ContestGallery, bothTreesAndLanguages);

TEST_P(ContestGallery, EveryPhase) {
    // The same HUD button leads to registration first, to the preliminary results once registered,
    // and to the bracket after the first phase.
    tapFunction(player, MainFuncButtonType::CEO_BATTLE);
    shot("registration");
    player.tap(player.all<CEOBattleRigistrationPanelBase>().at(0)->regBtn.get());
    player.wait(300ms);
    shot("registered");
    closeWindow();
    tapFunction(player, MainFuncButtonType::CEO_BATTLE);
    shot("preliminary");
    closeWindow();

    player.wait(phase);
    tapFunction(player, MainFuncButtonType::CEO_BATTLE);
    shot("quarter-finals");
    window(&CEOBattleFaceBase::Buttons::myBet, "no-bets");
    window(&CEOBattleFaceBase::Buttons::priceRank, "empty-price-rank");
    window(&CEOBattleFaceBase::Buttons::matchRecord, "match-record");
    window(&CEOBattleFaceBase::Buttons::rules, "rules");
    // The pointer is used up to the final's picture, so the face has to stay open under the
    // windows until then.
    const CEOBattleFaceBase* face = player.all<CEOBattleFaceBase>().at(0);
    player.tap(dynamic_cast<CEOBattleOperation*>(face->node(4))->button());
    shot("bet");
    player.tap(player.all<CEOBattleDoBetPanelBase>().at(0)->submit());
    player.wait(500ms);
    shot("bet-placed");
    // No closeWindow comes before this tap on the face: the bet window is expected to go when the
    // bet is submitted.
    player.tap(dynamic_cast<CEOBattleOperation*>(face->node(6))->button());
    shot("pairing-running");
    closeWindow();
    player.tap(dynamic_cast<CEOBattleOperation*>(face->node(8))->button());
    shot("pairing-decided");
    closeWindow();
    player.tap(face->buttons().earthTab);
    shot("earth-empty");
    player.tap(face->buttons().heavenTab);
    player.wait(300ms);

    player.wait(phase);
    player.tap(face->buttons().heavenTab);
    shot("semi-finals-ended");
    window(&CEOBattleFaceBase::Buttons::myBet, "four-bets");
    window(&CEOBattleFaceBase::Buttons::priceRank, "long-price-rank");
    window(&CEOBattleFaceBase::Buttons::matchRecord, "match-record-longer");
    player.tap(face->buttons().championBet);
    shot("champion-bet");
    player.tap(player.all<CEOBattleDoBetPanelBase>().at(0)->submit());
    shot("champion-bet-placed");
    // A name of twenty letters and amounts of ten digits.
    const Long most(u64(9'999'999'999));
    const std::string name = "Bartholomew Kingsley";
    CEOBattleModel::edit(ModelWriter()).mainPanelData.betUserName = name;
    CEOBattleModel::edit(ModelWriter()).mainPanelData.betPriceNum = most;
    // Editing the model does not redraw the face by itself here; this call puts the new name and
    // amount on it.
    player.all<CEOBattleFaceBase>().at(0)->setFaceData();
    shot("champion-bet-long");
    gc::GC_CEOWAR_MY_BET bets{.betCount = 4, .totalBet = most, .totalResult = most, .resultStatus = 1};
    // The rows differ: the first number runs 1, 2, 1, 2, the second 8, 4, 2, 1, and the last 0, 1,
    // 0, 1, until the fourth row's result is emptied below.
    for (int bet = 0; bet < 4; ++bet)
        bets.bets.push_back({1 + bet % 2, 8 >> bet, Long(u64(2003)), name, most, most, bet % 2});
    bets.bets.back().result = {};
    // Replaced before the tap that asks for the list. The handler holds the bets by reference, so
    // they must outlive every request for them.
    player.server().replace(MessageType::CG_CEOWAR_MY_BET, [&](Request&) { player.server().push(bets); });
    window(&CEOBattleFaceBase::Buttons::myBet, "long-bets");
    player.tap(face->buttons().earthTab);
    shot("earth-cross-server");
    player.tap(dynamic_cast<CEOBattleName*>(face->node(19))->label());
    shot("player-tip");
    // A server's prefix before a long name, the tooltip closed.
    player.tapAt({2, 2});
    for (auto& entrant : CEOBattleModel::edit(ModelWriter()).mainPanelData.userListStage2) {
        // Only names with a dot change, and they keep all up to it: "S2.Ember" becomes
        // "S2.Bartholomew Kingsley" in English.
        if (entrant.userName.find('.') != std::string::npos)
            entrant.userName = entrant.userName.substr(0, entrant.userName.find('.') + 1) +
                               player.server().text("Bartholomew Kingsley", "巴塞洛缪金斯利先生");
    }
    player.all<CEOBattleFaceBase>().at(0)->setFaceData();
    shot("earth-long-prefixed-name");

    player.wait(phase);
    player.tap(face->buttons().heavenTab);
    shot("final-ended");
    Doors::home();
    shot("rewards");
}

}  // namespace
