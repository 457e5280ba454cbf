/*
 * Plays battle report messages into an entered game and checks what reaches the two report
 * centres, which loading screen is asked for and which message ids the client sends back. Counters
 * stand in for the two loading screens, so a test sees that a replay was asked for without
 * building one. Single reports carry their text plainly, while group reports carry it compressed,
 * and so have a path of their own to test.
 */
#include <zlib.h>

#include "model/ActivityModelLocator.h"
#include "model/ModelWriter.h"
#include "model/battle/BattleReportCenter.h"
#include "model/battle/WebGroupBattleReportCenter.h"
#include "shell/constants/BattleType.h"
#include "standin/scripts/BattleReports.h"
#include "support/game/Player.h"
#include "view/contracts/BattleScreens.h"

namespace {

using testing::ElementsAre, testing::IsEmpty;

// Nothing here sets these back to zero, so the exact counts expected below need each test to start
// in a fresh process.
int singleLoadings = 0, groupLoadings = 0;

// Members are made in the order they are declared, before the constructor's body: the game is
// entered first, then the centres are looked up, and only then do the counters take over the
// screens.
struct BattleReportsArrive : testing::Test {
    BattleReportsArrive() {
        BattleScreens::showBattleLoading = {forever, [] { ++singleLoadings; }};
        BattleScreens::showGroupBattleLoading = {forever, [] { ++groupLoadings; }};
    }

    Player player = enterGame();
    BattleReportCenter& single = *BattleReportCenter::edit(ModelWriter());
    WebGroupBattleReportCenter& group = *WebGroupBattleReportCenter::edit(ModelWriter());
};

/// `windowBits` 31 writes gzip, -15 bare deflate.
std::vector<s8> deflated(const std::string& text, int windowBits) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // The bound depends on the stream's settings, so it is asked for after the init. With that
    // much room a single `Z_FINISH` call writes the whole stream.
    std::vector<u8> out(deflateBound(&stream, uLong(text.size())));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = uInt(text.size());
    stream.next_out = out.data();
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    // The bound is an upper limit; without the trim, unused zero bytes would follow the stream.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return {out.begin(), out.end()};
}

}  // namespace

TEST_F(BattleReportsArrive, ASingleReportIsParsedAndLoaded) {
    auto message = BattleReports::singleReport({}, 42);
    message.endNow = 1;
    player.receive(message);
    EXPECT_EQ(singleLoadings, 1);
    EXPECT_EQ(groupLoadings, 0);
    ASSERT_TRUE(single.report());
    EXPECT_EQ(single.backFaceType, 42);
    EXPECT_TRUE(single.isEndNow);
    EXPECT_EQ(single.battleType(), BattleType::MISSION);
    EXPECT_EQ(single.attackArmyVO().forceList.size(), 5u);
    EXPECT_THAT(player.sentIds(), IsEmpty());

    // A malformed one shows nothing and leaves the last one as it was.
    const auto held = single.report();
    // The outer bracket is never closed, so parsing fails. `isEndNow` must also keep its value,
    // though this message does not set `endNow`.
    player.receive(gc::GC_PLAY_BATTLE_REPORT{.report = "[[], 3"});
    EXPECT_EQ(singleLoadings, 1);
    EXPECT_EQ(single.report(), held);
    EXPECT_TRUE(single.isEndNow);
}

TEST_F(BattleReportsArrive, ACompressedGroupReportIsInflatedParsedAndLoaded) {
    player.receive(BattleReports::groupReport({}, 7));
    EXPECT_EQ(groupLoadings, 1);
    EXPECT_EQ(singleLoadings, 0);
    ASSERT_TRUE(group.report());
    EXPECT_EQ(group.backFaceType, 7);
    EXPECT_FALSE(group.isEndNow);
    EXPECT_EQ(group.concurrentFightNum(), 3);
    EXPECT_EQ(group.records_Report().size(), 3u);
    EXPECT_EQ(group.battleType, BattleType::GROUP_BATTLE);
}

TEST_F(BattleReportsArrive, TheSampleLossesAreLosses) {
    player.receive(BattleReports::singleReport({.win = false, .chinese = true}));
    ASSERT_TRUE(single.report());
    EXPECT_FALSE(single.result_report().won());
    EXPECT_EQ(single.attackArmyVO().name, "陈艾达");
    player.receive(BattleReports::groupReport({.win = false}));
    ASSERT_TRUE(group.report());
    EXPECT_FALSE(group.result_report().won());
    EXPECT_EQ(singleLoadings + groupLoadings, 2);
}

TEST_F(BattleReportsArrive, OnlyAZlibStreamIsInflated) {
    const std::string text = BattleReports::group();
    // Both carry ordinary deflate data and differ from a zlib stream only in the wrapping: a gzip
    // header and trailer, or none at all.
    for (const int windowBits : {31, -15}) {
        auto message = BattleReports::groupReport();
        message.compressedReport = deflated(text, windowBits);
        player.receive(message);
    }
    EXPECT_EQ(groupLoadings, 0);
    EXPECT_FALSE(group.report());
    // The connection stays up.
    player.receive(BattleReports::groupReport());
    EXPECT_EQ(groupLoadings, 1);
}

TEST_F(BattleReportsArrive, ModesThatFightByThemselvesSkipTheReplay) {
    auto* activity = ActivityModelLocator::edit(ModelWriter());
    activity->chooseAutoBattle(true);
    player.receive(BattleReports::singleReport({.battleType = BattleType::CAMPBATTLE}));
    // Reading the ids also empties the list, which is why the boss battle below expects 5601
    // alone.
    EXPECT_THAT(player.sentIds(), ElementsAre(8003, 8013));  // join, and the end of the report
    activity->chooseAutoBossBattle(true);
    player.receive(BattleReports::singleReport({.battleType = BattleType::BOSSBATTLE}));
    EXPECT_THAT(player.sentIds(), ElementsAre(5601));
    EXPECT_EQ(singleLoadings, 0);

    // Any other battle is shown, and so is a camp battle once the player fights it by hand.
    player.receive(BattleReports::singleReport({.battleType = BattleType::ARENA}));
    activity->chooseAutoBattle(false);
    player.receive(BattleReports::singleReport({.battleType = BattleType::CAMPBATTLE}));
    // One for the arena, shown while both automatic choices were on, and one for the camp battle
    // after its choice was turned off.
    EXPECT_EQ(singleLoadings, 2);
    EXPECT_THAT(player.sentIds(), IsEmpty());
}
