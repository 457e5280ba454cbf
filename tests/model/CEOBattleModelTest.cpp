#include "Heard.h"
#include "lang/LocalManager.h"
#include "model/CEOBattleModel.h"

using namespace CEOBattleModel;

namespace {

/// Entrant i has the id i + 1. Steps of more pairings than `openStep` were all won by the left player; that one is
/// open for bets.
MainPanelData bracket(int openStep) {
    MainPanelData state;
    for (u64 id = 1; id <= 16; ++id) state.userListStage2.push_back({Long(id)});
    int pairings = 8;
    for (auto* step :
         {&state.userListStageStep8, &state.userListStageStep4, &state.userListStageStep2, &state.userListStageStep1}) {
        for (int i = 0; i < pairings; ++i) {
            const auto pairing = step->emplace_back(make<CeoWarStage2InfoData>());
            if (pairings == openStep) pairing->btnStatus = OP_TYPE_BET;
            if (pairings <= openStep) continue;
            pairing->btnStatus = OP_TYPE_LOOK_BATTLE;
            pairing->winnerUUId = Long(i * 16 / pairings + 1);
        }
        pairings /= 2;
    }
    return state;
}

/// The lines from node `first` to `last`: red, grey, white, or a dot for one that is not named.
std::string lines(int first, int last) {
    std::string letters;
    for (int k = first; k <= last; ++k) letters += lineData.contains(k) ? "rgbw"[lineData[k]] : '.';
    return letters;
}

int status(int k) { return nodeData[k - 1].btnStatus; }

}  // namespace

TEST(Contest, LinesShowWhoIsStillWinning) {
    setBattleData(bracket(0));
    EXPECT_EQ(lines(2, 31), "rg" + std::string("rgwg") + "rgwgwgwg" + "rgwgwgwgwgwgwgwg");
    setBattleData(bracket(GAME_TYPE_1));
    EXPECT_EQ(lines(2, 15), "rr" + std::string("rgrg") + "rgwgrgwg");
}

TEST(Contest, ABetClosesEveryOpenPairing) {
    MainPanelData state = bracket(GAME_TYPE_4);
    state.betUUId = Long(7);
    setBattleData(state);
    EXPECT_THAT((std::array{status(4), status(5), status(6)}), ElementsAre(-2, -1, -2));
    EXPECT_EQ(mainPanelData.userListStageStep4[1]->btnStatus, OP_TYPE_NOT_BET);
    EXPECT_EQ(lines(6, 9), "..rr");
}

TEST(Contest, APairingWithoutAWinnerIsOpenUntilTheStepEnds) {
    MainPanelData state = bracket(GAME_TYPE_1);
    state.userListStageStep1[0]->btnStatus = OP_TYPE_LOOK_BATTLE;
    setBattleData(state);
    EXPECT_EQ(lines(2, 3), "rr");
    state.stageStepStatus = BATTLE_END;
    setBattleData(state);
    EXPECT_EQ(lines(2, 3), "gg");
    EXPECT_EQ(status(1), OP_TYPE_NO_PEOPLE);
}

TEST(Contest, AListOfTheWrongLengthShiftsNoOtherNode) {
    MainPanelData state = bracket(GAME_TYPE_8);
    state.userListStageStep1.clear();
    state.userListStageStep4.resize(9, make<CeoWarStage2InfoData>());
    state.userListStage2.resize(3);
    state.stage2RoundInfoList.resize(40);
    setBattleData(state);
    EXPECT_EQ(nodeData[15].winnerUUId, Long(1));
    EXPECT_EQ(lines(16, 21), "rrrggg");
    EXPECT_THAT((std::array{status(7), status(8), status(10)}), ElementsAre(0, 1, -3));
    EXPECT_EQ(getRoundInfo().size(), 5u);

    setBattleData({});
    EXPECT_FALSE(hasUser2Battle);
}

TEST(Contest, AmountsAreShownWholeAndNamesCannotAddMarkup) {
    EXPECT_EQ(getNumStr(9999), "9999");
    EXPECT_EQ(getNumStr(-25000), "20K");
    EXPECT_EQ(getBetHuoLiStr("<b>", Long(5'000'000'000), Long(), 0, true),
              "Bet on 【&lt;b&gt;】5000000K\u00A0Gold, Waiting for result…");
    EXPECT_EQ(getBetHuoLiStr("Ann", Long(5), Long(9), 1),
              "Bet on 【Ann】5\u00A0Gold,\nEarned <font color='#00ff00'>9\u00A0Gold</font>");

    setBattleData({.betUUId = Long(1), .betPriceNum = Long(5), .betUserName = "<b>"});
    EXPECT_EQ(getBetInfoStr(), "Bet successfully on【<b>】5\u00A0Gold");
    EXPECT_THAT(getBetInfoStr(true), testing::HasSubstr("【&lt;b&gt;】"));
}

// English puts a blank between a number and its unit, and between a word and the amount that follows, and joins with
// its own colon and comma; Chinese keeps its words side by side and its full-width marks.
TEST(Contest, BetTextsKeepTheirWordsApartInEnglishOnly) {
    EXPECT_EQ(getTotalBetHuoLiStr(3, Long(150000), Long(9), 1, false),
              "You bet for 3 Rd\nMatch Bet Amt: <font color='#ffff00'>150K\u00A0Gold</font>, Earned: <font "
              "color='#00ff00'>9\u00A0Gold</font>");
    EXPECT_EQ(getBetHuoLiStr("Ann", Long(150000), Long(9), 0, true),
              "Bet on 【Ann】150K\u00A0Gold, Lost <font color='#ff0000'>9\u00A0Gold</font>");
    EXPECT_EQ(getTotalBetHuoLiStr(12, Long(5), Long(), 0, true),
              "You bet for 12 Rd\nBet Amt: <font color='#ffff00'>5\u00A0Gold</font>, Lost: <font "
              "color='#ff0000'>0\u00A0Gold</font>");
    LocalManager::chooseLanguage("CN");
    EXPECT_EQ(getBetHuoLiStr("Ann", Long(150000), Long(9), 1, true),
              "押注【Ann】15\u2060万\u2060金\u2060币，赢得<font color='#00ff00'>9\u2060金\u2060币</font>");
    EXPECT_EQ(getTotalBetHuoLiStr(3, Long(150000), Long(9), 1, true),
              "你共押注3轮\n押注总额：<font color='#ffff00'>15\u2060万\u2060金\u2060币</font>，赢得：<font "
              "color='#00ff00'>9\u2060金\u2060币</font>");
    LocalManager::chooseLanguage("EN");
}

TEST(Contest, AMatchRowScoresItsGamesAndLinksEach) {
    CeoWarMyReportListInfoData match{.reportIdList = {{Long(1, 2), 0}, {Long(3), -1}, {Long(4), -1}}};
    EXPECT_EQ(getWinNumStr(match).score, "Bye");
    match.opponentUUId = Long(9);
    EXPECT_THAT(getWinNumStr(match).links,
                testing::StartsWith("<font color='#ffffff'><u><a href='event:TEXT_LINK_LOOK_GAME_MC,100000002,14'>"
                                    "（1）</a></u></font>   <font color='#ff0000'>"));
    EXPECT_EQ(getIOSWinNumStr(match).score, "<font color='#ff0000'>1:2</font>");
}
