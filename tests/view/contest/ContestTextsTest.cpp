/*
 * Checks the wording of contest bets and match rows: shortened amounts, escaped names, joined
 * words and linked scores. Most texts are built from the arguments, but getBetInfoStr takes its
 * bet from CEOBattleModel, and the language is shared state that a test has to put back.
 */
#include <gmock/gmock.h>

#include "lang/LocalManager.h"
#include "model/CEOBattleModel.h"
#include "model/ModelWriter.h"
#include "view/contest/ContestTexts.h"

using namespace ContestTexts;

TEST(Contest, AmountsAreShownWholeAndNamesCannotAddMarkup) {
    EXPECT_EQ(getNumStr(9999), "9999");
    EXPECT_EQ(getNumStr(-25000), "20K");
    // Thousands are the largest English unit here, so 5,000,000,000 becomes 5000000K. With a
    // result of 0 and no amount won or lost, the bet counts as still open.
    EXPECT_EQ(getBetHuoLiStr("<b>", Long(5'000'000'000), Long(), 0, true),
              "Bet on 【&lt;b&gt;】5000000K\u00A0Gold, Waiting for result…");
    EXPECT_EQ(getBetHuoLiStr("Ann", Long(5), Long(9), 1),
              "Bet on 【Ann】5\u00A0Gold,\nEarned <font color='#00ff00'>9\u00A0Gold</font>");

    CEOBattleModel::edit(ModelWriter())
        .setBattleData({.betUUId = Long(1), .betPriceNum = Long(5), .betUserName = "<b>"});
    // Only the call with true escapes the name; the plain form returns it as typed and does not
    // suit a text that reads markup.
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
    // Chinese counts in ten thousands, so 150000 is 15万 where English has 150K. U+2060 forbids a
    // line break without adding a blank, as U+00A0 does with one.
    EXPECT_EQ(getBetHuoLiStr("Ann", Long(150000), Long(9), 1, true),
              "押注【Ann】15\u2060万\u2060金\u2060币，赢得<font color='#00ff00'>9\u2060金\u2060币</font>");
    EXPECT_EQ(getTotalBetHuoLiStr(3, Long(150000), Long(9), 1, true),
              "你共押注3轮\n押注总额：<font color='#ffff00'>15\u2060万\u2060金\u2060币</font>，赢得：<font "
              "color='#00ff00'>9\u2060金\u2060币</font>");
    // Reached even when a check above fails, because EXPECT_EQ does not end the test.
    LocalManager::chooseLanguage("EN");
}

TEST(Contest, AMatchRowScoresItsGamesAndLinksEach) {
    // The second value is the game's result: 0 counts as won and -1 as lost, which gives 1:2.
    // While opponentUUId is unset the match is a bye, whatever the list holds.
    CeoWarMyReportListInfoData match{.reportIdList = {{Long(1, 2), 0}, {Long(3), -1}, {Long(4), -1}}};
    EXPECT_EQ(getWinNumStr(match).score, "Bye");
    match.opponentUUId = Long(9);
    // Ids are written in hexadecimal: high word 1 and low word 2 give 100000002. The won game is
    // white and the lost one after it red.
    EXPECT_THAT(getWinNumStr(match).links,
                testing::StartsWith("<font color='#ffffff'><a href='event:TEXT_LINK_LOOK_GAME_MC,100000002,14'><u>"
                                    "（1）</u></a></font>   <font color='#ff0000'>"));
    EXPECT_EQ(getIOSWinNumStr(match).score, "<font color='#ff0000'>1:2</font>");
}
