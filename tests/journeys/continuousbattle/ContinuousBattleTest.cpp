/*
 * Plays repeated battles through the game's own screens, on phone and tablet, and checks what
 * their window shows and which requests it sends. A case opens the window with openByMultiple or
 * openBySweep, then either taps Start and lets the answers come or pushes a message built by
 * progress through receive. Requests are read with cleanSent, which also empties the list, so a
 * bare call to it marks the point from which the next expectation counts. Time passes only as far
 * as player.wait lets it, so the order of waits, taps and reads is part of each case.
 */
#include "app/Feature.h"
#include "components/Button.h"
#include "components/CheckBox.h"
#include "components/InputText.h"
#include "net/message/s2c/CleanmissionGCMessage.h"
#include "platform/Utf.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "support/game/Hud.h"
#include "support/game/Player.h"
#include "view/campaign/MissionMap.h"
#include "view/campaign/MissionMapFace.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/lists/RowList.h"
#include "view/continuousbattle/ContinuousBattlePanel.h"
#include "view/continuousbattle/HookDetailItem.h"

namespace {

using testing::IsEmpty;

/// The requests of repeated battles.
std::vector<Frame> cleanSent(Player& player) {
    // Reading player.sent() empties it, so frames with other ids are dropped here for good, and a
    // second call returns only what was sent after the first.
    std::vector<Frame> found;
    for (const Frame& frame : player.sent()) {
        if (frame.id >= 7001 && frame.id <= 7009) found.push_back(frame);
    }
    return found;
}

/// The first line of each row of the log, top to bottom.
std::vector<std::string> headers(const ContinuousBattlePanelBase& panel) {
    std::vector<std::string> found;
    for (const auto& row : panel.logRows->rows()) {
        for (const auto& child : row->children()) {
            const auto* text = dynamic_cast<const TextField*>(child.get());
            // The first line is told by its place: a text field less than 10 below the row's top.
            // Empty fields there are passed over, so a row without a header adds nothing to the
            // list.
            if (text && text->y() < 10 && !text->text().empty()) found.push_back(text->text());
        }
    }
    return found;
}

// The server's word on a run of 20 rounds. progress(1, 2) says that round 1 has finished with 800
// Gold, that 19 rounds are left and that round 2 is running. A finished of 0 means that no round
// has finished, a next of 0 that none is running. timeLeft is in milliseconds.
gc::GC_DOING_CLEAN_MISSION_DLG progress(int finished, int next, s32 timeLeft = 60000) {
    gc::GC_DOING_CLEAN_MISSION_DLG message{
        .kind = 1, .stageName = "Tea House", .timeLeft = timeLeft, .roundsLeft = 20 - finished, .nextStageIndex = next};
    message.lastRound.round = finished;
    message.lastRound.gold = 800;
    return message;
}

class ContinuousBattle : public testing::TestWithParam<std::string> {
protected:
    // Needs a window on the stage, since it takes the first one found; windowShown asks without
    // that need.
    ContinuousBattlePanelBase& window() { return *player.all<ContinuousBattlePanelBase>().at(0); }
    bool windowShown() { return !player.all<ContinuousBattlePanelBase>().empty(); }

    /// Multiple on the normal map, beside the stage that the runner stands on.
    ContinuousBattlePanelBase& openByMultiple() {
        // The map must have come up before its saoDangBar can be tapped, and the window must have
        // opened before window() looks for it; hence a wait after each tap.
        tapFunction(player, MainFuncButtonType::MISSION_MAP);
        player.wait(1s);
        player.tap(player.all<MissionMapFaceBase>().at(0)->map()->saoDangBar.get());
        player.wait(500ms);
        return window();
    }
    // Comes to the same kind of window from the elite map, by the text "Sweep" instead of the
    // map's bar. The requests of a window opened this way begin with 2, those of openByMultiple
    // with 1.
    ContinuousBattlePanelBase& openBySweep() {
        openFunction(player, MainFuncButtonType::JINGYING_MAP);
        tapFunction(player, MainFuncButtonType::JINGYING_MAP);
        player.wait(1s);
        player.tap("Sweep");
        player.wait(500ms);
        return window();
    }
    /// Pushed as the server would while a run goes on, after the window was opened.
    void receive(const gc::GC_DOING_CLEAN_MISSION_DLG& message) {
        player.receive(message);
        player.wait(100ms);
    }

    // A new player enters the game for each case, so no case reads requests that another has sent.
    Player player = enterGame(GetParam());
};
INSTANTIATE_TEST_SUITE_P(, ContinuousBattle, bothTrees);

// Follows one run from the set-up to its end. The panel is taken before the start and still read
// after the player has been brought home, so the same window object has to live through the change
// of face.
TEST_P(ContinuousBattle, MultipleShowsTheNeedsAndARunLogsItsRoundsOverTheHomeFace) {
    ContinuousBattlePanelBase& panel = openByMultiple();
    // Frames are compared as hexadecimal words: 00000068 is 104, the index of the stage, after the
    // 1 of a normal negotiation.
    EXPECT_EQ(cleanSent(player), frames({{7001, "00000001 00000068"}}));
    EXPECT_TRUE(player.sees("SingleTea House"));
    EXPECT_TRUE(player.sees("Botting Tips:"));
    EXPECT_EQ(panel.roundsInput->text(), "3");
    // Strength 80 at 5 a round: 16 rounds of 20 s.
    EXPECT_EQ(panel.needs->text(), "Strength Rq.: 80\nTime Rq.: 00:05:20");
    EXPECT_TRUE(panel.allStrength->selected());

    // The tap alone moves the choice from all the strength to the typed count. The 3 rounds in the
    // field then need 3 * 5 = 15 strength and 3 * 20 s = one minute.
    player.tap(panel.roundsInput.get());
    EXPECT_TRUE(panel.typedRounds->selected());
    EXPECT_EQ(panel.needs->text(), "Strength Rq.: 15\nTime Rq.: 00:01:00");
    player.tap(panel.startButton.get());
    EXPECT_EQ(cleanSent(player), frames({{7005, "00000001 00000068 00000003 00000000"}}));
    // The start brings the player home, and the window has to stay in view over the home face.
    // That is asserted rather than expected, because the texts below are read from it.
    player.wait(200ms);
    EXPECT_EQ(FaceManager::getInstance()->currentShowFaceType(), FaceType::FACE_SubCompanyMap);
    ASSERT_TRUE(windowShown());
    EXPECT_TRUE(player.sees("Finish"));
    EXPECT_FALSE(player.sees("Use all strength"));
    EXPECT_TRUE(player.sees("No.1Negotiation"));
    EXPECT_TRUE(player.sees("Negotiating..."));

    // Half of the run's 60 s: round 1 ended after 20 s, round 2 is under way, and one 7003 has
    // asked for the progress in between.
    player.wait(30s);
    EXPECT_EQ(cleanSent(player), frames({{7003, ""}}));
    EXPECT_TRUE(player.sees("Round 1"));
    EXPECT_TRUE(player.sees("No.2Negotiation"));
    EXPECT_EQ(panel.timeLeft->text(), "00:00:30");

    // The count reaches 0 and asks again: the last two rounds have ended, the third with a blessing, and so has the
    // run.
    player.wait(30s);
    EXPECT_EQ(cleanSent(player), frames({{7003, ""}}));
    EXPECT_EQ(panel.logged(), 3);
    EXPECT_FALSE(player.sees("Round 1")) << "the end takes the log out of view";
    EXPECT_EQ(panel.timeLeft->text(), "");
    player.wait(60s);
    EXPECT_THAT(cleanSent(player), IsEmpty()) << "nothing counts any more";
}

TEST_P(ContinuousBattle, StopFinishAndTheCloseButtonSayWhatTheyAre) {
    ContinuousBattlePanelBase& panel = openByMultiple();
    player.tap(panel.startButton.get());
    player.wait(200ms);
    // Drops the requests of the opening and the start, so that the two buttons' own requests stand
    // alone below.
    cleanSent(player);
    // Stop sends 7006 with 1, where the close button in the next case sends the same id with 0.
    // Finish has an id of its own and an empty body.
    player.tap(panel.stopButton.get());
    player.wait(600ms);
    player.tap(panel.finishButton.get());
    EXPECT_EQ(cleanSent(player), frames({{7006, "00000001"}, {7008, ""}}));
}

TEST_P(ContinuousBattle, TheCloseButtonStopsWithZeroAndTheRunGoesOn) {
    ContinuousBattlePanelBase& panel = openByMultiple();
    player.tap(panel.startButton.get());
    player.wait(200ms);
    cleanSent(player);
    player.tap(panel.closeBtn.get());
    player.wait(200ms);
    EXPECT_EQ(cleanSent(player), frames({{7006, "00000000"}}));
    EXPECT_FALSE(windowShown());
    // The closed window no longer counts; the server's next word shows it again.
    player.wait(40s);
    EXPECT_THAT(cleanSent(player), IsEmpty());
    // Round 1 has finished and round 2 is running. The window comes back by this message alone,
    // without a tap, and with the finished round in its log.
    receive(progress(1, 2));
    EXPECT_TRUE(windowShown());
    EXPECT_TRUE(player.sees("Round 1"));
}

TEST_P(ContinuousBattle, TheLogKeepsTenRoundsAndTheRunningOne) {
    openByMultiple();
    // One round more than the log holds: round 1 falls out at the top and rounds 2 to 11 stay. The
    // row of the running round 12 isn't counted by logged, so there are 10 logged rounds but 11
    // rows.
    for (int round = 1; round <= 11; ++round) receive(progress(round, round + 1));
    ASSERT_EQ(window().logged(), 10);
    EXPECT_EQ(window().logRows->count(), 11);
    EXPECT_EQ(headers(window()),
              (std::vector<std::string>{"Round 2", "Round 3", "Round 4", "Round 5", "Round 6", "Round 7", "Round 8",
                                        "Round 9", "Round 10", "Round 11", "No.12Negotiation"}));
    EXPECT_TRUE(player.sees("No.12Negotiation"));

    // A progress without a finished round adds no row; one without a running round shows none.
    receive(progress(0, 0));
    // The ten finished rounds stay as they were; the row that went is that of round 12, which no
    // longer runs.
    EXPECT_EQ(window().logged(), 10);
    EXPECT_EQ(window().logRows->count(), 10);
    EXPECT_FALSE(player.sees("Negotiating..."));

    // A new start begins an empty log: the stand-in's answer shows only the round that begins.
    player.receive(gc::GC_OPEN_CLEAN_MISSION_DLG{.kind = 1, .stageIndex = 104, .maxRounds = 5, .hasLog = 1});
    player.wait(100ms);
    EXPECT_EQ(window().logRows->count(), 10) << "the set-up shows the rows of the last run";
    player.tap(window().startButton.get());
    player.wait(100ms);
    // logged counts finished rounds only, so it is 0 although the first round already has its row.
    EXPECT_EQ(window().logged(), 0);
    EXPECT_EQ(headers(window()), (std::vector<std::string>{"No.1Negotiation"}));
    receive(progress(1, 2));
    EXPECT_EQ(headers(window()), (std::vector<std::string>{"Round 1", "No.2Negotiation"}));
}

TEST_P(ContinuousBattle, ARowShowsOnlyTheGainsThatItHasAndMarksWhatWasSold) {
    openByMultiple();
    auto bare = progress(1, 0);
    // progress gives each round 800 Gold, which is taken back here so that the row has no Gold to
    // show. The word has to go together with the number.
    bare.lastRound.gold = 0;
    receive(bare);
    EXPECT_FALSE(player.sees("Gold+"));
    EXPECT_FALSE(player.sees("Practice"));

    auto rich = progress(2, 0);
    // The row writes exp as Practice and honor as Diamond, so 150 and 2 come out as "Practice+150"
    // and "Diamond+2".
    rich.lastRound.exp = 150;
    rich.lastRound.honor = 2;
    // Status 1 brings the sold mark and status 2 doesn't. The angle brackets test the name: read
    // as a tag, "<Pen>" would be gone from the text.
    rich.lastRound.cleanMissionItemList = {{.tplId = 9601, .itemName = "Contract", .itemNum = 2, .status = 1},
                                           {.tplId = 9602, .itemName = "<Pen>", .itemNum = 1, .status = 2}};
    receive(rich);
    // The gains may stand four or three blanks apart; either spacing passes on either tree.
    EXPECT_TRUE(player.sees("Practice+150    Gold+800    Diamond+2") ||
                player.sees("Practice+150   Gold+800   Diamond+2"));
    EXPECT_TRUE(player.sees("Contract*2【Sold】"));
    EXPECT_TRUE(player.sees("<Pen>*1")) << "a name is text, not mark-up";
    EXPECT_FALSE(player.sees("<Pen>*1【Sold】"));
}

/// A tap on an item's name in a round's row asks for that item's tooltip by its template; the gains ask nothing.
TEST_P(ContinuousBattle, AnItemsNameInARowAsksForItsTooltip) {
    openByMultiple();
    auto round = progress(1, 0);
    round.lastRound.cleanMissionItemList = {{.tplId = 9601, .itemName = "Contract", .itemNum = 2, .itemColor = 3}};
    receive(round);
    const TextField* detail = nullptr;
    // The gains and the items stand in one field, so the field found by the item's name also
    // serves for the tap on the Gold.
    for (const TextField* text : player.all<TextField>())
        if (text->text().find("Contract*2") != std::string::npos) detail = text;
    ASSERT_NE(detail, nullptr);
    // The offsets handed to rangeBounds count UTF-16 units, so the text is converted before it is
    // searched; byte offsets would miss as soon as a letter takes more than one byte.
    const std::u16string units = Utf::toUtf16(detail->text());
    const int gold = int(units.find(u"Gold")), name = int(units.find(u"Contract"));
    // Empties the list, so that the expectations below see nothing but the two taps.
    player.sent();
    // Taps the middle of the first two letters of "Gold". The bounds are in the field's own
    // coordinates and have to be turned into the stage's for a tap.
    player.tapAt(detail->localToGlobal(detail->rangeBounds(gold, gold + 2).center()));
    EXPECT_THAT(player.sent(), IsEmpty()) << "the gains are no link";
    player.tapAt(detail->localToGlobal(detail->rangeBounds(name, name + 3).center()));
    // 00002581 is 9601, the template id given to the item above.
    EXPECT_EQ(player.sent(), frames({{2232, "00002581 0000"}}));
}

/// The letters of a round's row: the row's size for its texts (24 on the phone, 14 on the tablet), and 12 for the
/// tablet's sold mark; the blessing's line is 300 wide on both.
TEST_P(ContinuousBattle, ARowsLettersTakeTheirSizes) {
    openByMultiple();
    player.receive(gc::GC_BENIFIT{.id = 1, .type = 1, .result = 10});
    auto round = progress(1, 0);
    round.lastRound.cleanMissionItemList = {{.tplId = 9601, .itemName = "Contract", .itemNum = 2, .status = 1}};
    receive(round);
    const TextField* detail = nullptr;
    for (const TextField* text : player.all<TextField>()) {
        if (text->text().find("Contract*2") != std::string::npos) detail = text;
    }
    ASSERT_NE(detail, nullptr);
    const std::u16string units = Utf::toUtf16(detail->text());
    // The size of the first letter of part, written as text. A part that isn't in the field gives
    // "none", so the comparison fails with a clear word instead of reading a format at an offset
    // that doesn't exist.
    const auto size = [&](std::u16string_view part) {
        const auto at = units.find(part);
        return at == std::u16string::npos ? std::string("none") : fmt::format("{:g}", detail->formatAt(int(at)).size);
    };
    const bool phone = GameConfig::isPhone();
    EXPECT_EQ(size(u"【"), phone ? "24" : "12") << "the sold mark";
    EXPECT_EQ(size(u"Contract"), phone ? "24" : "14") << "the row's own";
    const TextField* blessing = nullptr;
    for (const TextField* text : player.all<TextField>()) {
        if (text->text() == "Bliss: Gold+10%") blessing = text;
    }
    ASSERT_NE(blessing, nullptr);
    EXPECT_EQ(blessing->width(), 300) << "the blessing's line";
}

/// The tablet's needs write their values in white at size 14, also when the choice changes them; the phone's window
/// gives its needs no size of their own.
TEST_P(ContinuousBattle, TheNeedsValuesTakeTheirLetters) {
    if (GameConfig::isPhone()) GTEST_SKIP() << "the phone's needs take the window's size";
    ContinuousBattlePanelBase& panel = openByMultiple();
    // Joins the size and the colour of the value's first letter, so that "14 ffffff" checks both
    // at once. A value that the needs don't contain gives "none", which makes this a check of the
    // numbers too.
    const auto look = [&](std::u16string_view value) {
        const std::u16string units = Utf::toUtf16(panel.needs->text());
        const auto at = units.find(value);
        if (at == std::u16string::npos) return std::string("none");
        const TextFormat& format = panel.needs->formatAt(int(at));
        return fmt::format("{:g} {:06x}", format.size, format.color);
    };
    const struct {
        std::u16string_view value;
        const char* what;
    } allStrength[] = {{u"80", "the strength"}, {u"00:05:20", "the time"}},
      typed[] = {{u"15", "the strength"}, {u"00:01:00", "the time"}};
    for (const auto& [value, what] : allStrength) EXPECT_EQ(look(value), "14 ffffff") << what;
    // Switches to the typed count, by which the needs are written anew: 15 strength and one minute
    // for the 3 rounds.
    player.tap(panel.roundsInput.get());
    for (const auto& [value, what] : typed) EXPECT_EQ(look(value), "14 ffffff") << what << ", typed";
}

TEST_P(ContinuousBattle, ABlessingShowsOnItsOwnRoundOnly) {
    openByMultiple();
    // The id is the round that the blessing belongs to; type 1 reads as Gold and result 10 as
    // +10%. It comes before any progress, so round 1 has to pass it by, round 2 has to take it and
    // round 3 must not repeat it.
    player.receive(gc::GC_BENIFIT{.id = 2, .type = 1, .result = 10});
    receive(progress(1, 2));
    EXPECT_FALSE(player.sees("Bliss: Gold+10%"));
    receive(progress(2, 3));
    EXPECT_TRUE(player.sees("Bliss: Gold+10%"));
    receive(progress(3, 4));
    // The rows of all three rounds are in the log by now, so a count of exactly 1 also shows that
    // round 2 has kept its line.
    EXPECT_EQ(std::ranges::count(player.texts(), "Bliss: Gold+10%"), 1) << "only once: it is used up";
}

// A round's blessing stands clear of every line of its detail, however many items with long names it lists, and within
// its row, which the next row does not cover.
TEST_P(ContinuousBattle, ABlessingCoversNoLineOfItsRound) {
    openByMultiple();
    // The stage rectangle of the letters from start up to, but not including, end. Both corners
    // are converted, rather than one corner and a size, so that a scaled field gives a scaled
    // rectangle.
    const auto letters = [](const TextField* field, int start, int end) {
        const Rect range = field->rangeBounds(start, end);
        const Point from = field->localToGlobal(range.topLeft()),
                    to = field->localToGlobal({range.right(), range.bottom()});
        return Rect{from.x, from.y, to.x - from.x, to.y - from.y};
    };
    // Runs on through eight rounds, with short and then long gains and 0 to 3 items each. It has
    // to rise with each one, for a blessing goes to the round whose number it carries.
    int round = 0;
    for (const bool longGains : {false, true})
        for (const std::size_t items : {0u, 1u, 2u, 3u}) {
            ++round;
            player.receive(gc::GC_BENIFIT{.id = round, .type = 1, .result = 10});
            auto message = progress(round, 0);
            // Ten digits, still below the largest signed 32-bit number 2147483647, to make the
            // line of gains as long as such numbers get.
            if (longGains) message.lastRound.exp = message.lastRound.honor = 1999999999;
            for (std::size_t i = 0; i < items; ++i)
                message.lastRound.cleanMissionItemList.push_back({.tplId = 9601,
                                                                  .itemName = "Golden Business Card",
                                                                  .itemNum = 1999999999,
                                                                  .itemColor = 5,
                                                                  .status = 1});
            receive(message);
            const TextField* blessing = nullptr;
            // Blessings of earlier rounds carry the same text and may still be on the stage. Rows
            // with a negative y are passed over, and of the others the one with the smallest y is
            // taken.
            for (const TextField* text : player.all<TextField>())
                if (text->text() == "Bliss: Gold+10%" && text->parent()->y() >= 0 &&
                    (!blessing || text->parent()->y() < blessing->parent()->y()))
                    blessing = text;  // the newest round's, at the top
            ASSERT_NE(blessing, nullptr) << items;
            const auto* row = blessing->parent();
            // An end of 1 << 20 lies far beyond the line's 15 letters, so the whole line is
            // measured.
            const Rect mark = letters(blessing, 0, 1 << 20);
            for (const Node* child : row->children()) {
                const auto* detail = dynamic_cast<const TextField*>(child);
                if (!detail || detail == blessing || detail->text().empty()) continue;
                const std::u16string units = Utf::toUtf16(detail->text());
                // Goes letter by letter, since the box of the field may reach below the blessing
                // in places where nothing is written. Line breaks and blanks have nothing to
                // cover.
                for (int at = 0; at < int(units.size()); ++at) {
                    if (units[std::size_t(at)] == u'\n' || units[std::size_t(at)] == u' ') continue;
                    if (!mark.intersects(letters(detail, at, at + 1))) continue;
                    ADD_FAILURE() << items << " items" << (longGains ? ", long gains" : "") << ": the blessing covers "
                                  << detail->text();
                    // One covered letter is enough to report the field; going on would add a
                    // failure for each further letter.
                    break;
                }
            }
            // Allows 1 beyond the row's lower edge, so that a fraction in the measured letters
            // doesn't fail the case.
            EXPECT_LE(mark.bottom(), row->stageBounds().bottom() + 1) << items;
        }
}

TEST_P(ContinuousBattle, TheTypedRoundsAreMadeSound) {
    ContinuousBattlePanelBase& panel = openByMultiple();
    // A lone 0 leaves the field empty, and 999 comes down to 16, the most that 80 strength pays
    // for at 5 a round. The 12 has to be last, because the start below sends what the field then
    // holds: 0000000c.
    const struct { const char *typed, *kept; } cases[] = {{"007", "07"}, {"0", ""}, {"999", "16"}, {"12", "12"}};
    for (const auto& [typed, kept] : cases) {
        player.fill(panel.roundsInput.get(), typed);
        player.tap(panel.needs.get());  // the focus leaves
        EXPECT_EQ(panel.roundsInput->text(), kept) << typed;
    }
    cleanSent(player);
    player.tap(panel.startButton.get());
    EXPECT_EQ(cleanSent(player), frames({{7005, "00000001 00000068 0000000c 00000000"}}));
}

TEST_P(ContinuousBattle, ASweepStartsWithAllItsStrengthWhateverWasTyped) {
    ContinuousBattlePanelBase& negotiation = openByMultiple();
    // This 2 must not reach the sweep. The sweep is opened afterwards from home, and its start
    // asks for 8 rounds.
    player.fill(negotiation.roundsInput.get(), "2");
    player.tap(negotiation.closeBtn.get());
    Doors::home();
    player.wait(500ms);
    cleanSent(player);

    ContinuousBattlePanelBase& panel = openBySweep();
    EXPECT_EQ(cleanSent(player), frames({{7001, "00000002 0000000b"}}));
    EXPECT_TRUE(player.sees("SweepElite Old Town"));
    // Without a field for the rounds, a sweep takes as many as the strength allows: 80 / 10 = 8,
    // which at 20 s each make 160 s, or 00:02:40. The start request carries the same 8.
    EXPECT_FALSE(panel.roundsInput->visible());
    EXPECT_TRUE(player.sees("Night Kiosk"));
    // Strength 80 at 10 a round.
    EXPECT_EQ(panel.needs->text(), "Strength Rq.: 80\nTime Rq.: 00:02:40");
    player.tap(panel.startButton.get());
    EXPECT_EQ(cleanSent(player), frames({{7005, "00000002 0000000b 00000008 00000000"}}));
}

TEST_P(ContinuousBattle, NoTimeLeftEndsACountWithOneCheckAndAMillisecondCountsASecond) {
    openByMultiple();
    // Sets a count of 90 s going first, so that the message with no time left has a running count
    // to end.
    receive(progress(0, 1, 90000));
    player.wait(2s);
    cleanSent(player);
    receive(progress(0, 1, 0));
    player.wait(1s);
    EXPECT_EQ(cleanSent(player), frames({{7003, ""}}));
    // Long enough for a count that went on, or a check repeated each second, to show itself by a
    // further 7003.
    player.wait(40s);
    EXPECT_THAT(cleanSent(player), IsEmpty());

    // One millisecond is more than nothing, so the count lasts a second and its end sends the
    // check.
    receive(progress(0, 1, 1));
    player.wait(1s);
    EXPECT_EQ(cleanSent(player), frames({{7003, ""}}));
}

TEST_P(ContinuousBattle, OnlyTheFirstProgressAfterASetUpGoesHome) {
    openByMultiple();
    receive(progress(0, 1));
    EXPECT_EQ(FaceManager::getInstance()->currentShowFaceType(), FaceType::FACE_SubCompanyMap);
    // The window is closed and the map opened again by hand. The next progress may bring back the
    // window but must leave the player on the map, since no set-up has come in between.
    player.tap(window().closeBtn.get());
    tapFunction(player, MainFuncButtonType::MISSION_MAP);
    player.wait(1s);
    receive(progress(1, 2));
    EXPECT_EQ(FaceManager::getInstance()->currentShowFaceType(), FaceType::FACE_MISSION_MAP);
    EXPECT_TRUE(windowShown());
}

TEST_P(ContinuousBattle, ARoleChangeClearsTheWindowAndTheNextRunComesHomeAgain) {
    ContinuousBattlePanelBase& panel = openByMultiple();
    player.tap(panel.startButton.get());
    // After 31 s the first round of 20 s is in the log and the second is running, which makes the
    // 2 rows.
    player.wait(31s);
    ASSERT_EQ(panel.logRows->count(), 2);
    cleanSent(player);
    // What the entry of another role does.
    PanelManager::getInstance()->clearAllPanel();
    FaceManager::getInstance()->clearAllFace();
    Feature::forgetRole(true);
    // A count still running would pass the ends of rounds 2 and 3 in this time and send its
    // requests.
    player.wait(40s);
    EXPECT_THAT(cleanSent(player), IsEmpty()) << "its count has stopped";
    // The panel can still be read after the clearing because the window object is kept; the last
    // expectation of the case compares the addresses.
    EXPECT_EQ(panel.logRows->count(), 0);
    EXPECT_EQ(panel.timeLeft->text(), "");

    // Goes away from the home face first, as otherwise the return could not be seen. The role
    // change has to count like a new set-up: the next progress leads home again.
    Doors::back(FaceType::FACE_MISSION_MAP, Opening::Move::JumpOn);
    player.wait(1s);
    receive(progress(2, 3));
    EXPECT_EQ(FaceManager::getInstance()->currentShowFaceType(), FaceType::FACE_SubCompanyMap);
    EXPECT_EQ(&window(), &panel) << "kept";
}

}  // namespace
