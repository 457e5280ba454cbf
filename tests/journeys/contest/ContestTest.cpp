/*
 * Drives the contest feature end to end through a Player connected to its own test server, on the
 * parameter values in bothTrees. A test brings the contest to some phase with reach(), or hands
 * the client a server message directly with receive(), then taps the screen as a user would. It
 * checks two things: the exact frames the client sent, read with contestSent(), and what the
 * windows and the main screen then show. Reading the sent frames also empties the record, so many
 * calls discard the result just to start the next check from nothing.
 */
#include <set>

#include "app/Feature.h"
#include "components/Button.h"
#include "components/ButtonWithTips.h"
#include "components/CheckBox.h"
#include "components/DropDownMenu.h"
#include "lang/Texts.h"
#include "model/CEOBattleModel.h"
#include "net/MessageType.h"
#include "net/message/s2c/CeowarGCMessage.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Node.h"
#include "platform/text/TextField.h"
#include "resource/Effect.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "support/ThreadTime.h"
#include "support/game/Hud.h"
#include "support/game/Player.h"
#include "utils/StringUtil.h"
#include "view/battle/BattleResultPanel.h"
#include "view/common/battle/BattleFace.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/ChatManager.h"
#include "view/common/links/Doors.h"
#include "view/common/prizes/CeoBattlePresent.h"
#include "view/common/tips/AskedTips.h"
#include "view/common/tips/TipsPanel.h"
#include "view/contest/CEOBattleAssetsRankPanel.h"
#include "view/contest/CEOBattleDoBetPanel.h"
#include "view/contest/CEOBattleFace.h"
#include "view/contest/CEOBattleHaiXuanMyRecordPanel.h"
#include "view/contest/CEOBattleLine.h"
#include "view/contest/CEOBattleMyBetPanel.h"
#include "view/contest/CEOBattleName.h"
#include "view/contest/CEOBattleNameWithTips.h"
#include "view/contest/CEOBattleOperation.h"
#include "view/contest/CEOBattlePromotionInfo.h"
#include "view/contest/CEOBattleRecordPanel.h"
#include "view/contest/CEOBattleReportPanel.h"
#include "view/contest/CEOBattleRigistrationPanel.h"
#include "view/contest/CEOBattleRulesPanel.h"
#include "view/contest/CeoBattleKuaFuPresent.h"
#include "view/contest/WebCEOBattleAvatar.h"
#include "view/contracts/IChatPanel.h"

namespace {

using namespace CEOBattleModel;
using testing::IsEmpty;

constexpr auto phase = 61s;  // of the stand-in's contest, after registering

// Tells which full screen is up, so a test can see a switch to the battle and back without holding
// a pointer to either screen.
FaceType shownFace() { return FaceManager::getInstance()->currentShowFaceType(); }

/// The frames of the contest that the client sent, without the others.
std::vector<Frame> contestSent(Player& player) {
    // The frames keep their order of sending, and several tests compare that order. Taking them
    // from sent() consumes them, so a second call returns just what was sent in between.
    std::vector<Frame> found;
    for (const Frame& frame : player.sent()) {
        // Both ends belong to the contest's range. Traffic with other ids is dropped here, so it
        // can't upset the exact comparisons.
        if (frame.id >= 10001 && frame.id <= 10029) found.push_back(frame);
    }
    return found;
}

/// A main screen's state of sixteen entrants, or of none, with every pairing at `status` and decided up to `decided`.
gc::GC_OPEN_CEOWAR_PANEL bracket(s32 warType, s32 stageStep, s32 stepStatus, bool entrants, s32 status, int rounds) {
    // The war type picks the list: the tests see 1 for the Heaven tab and 2 for the Earth tab. A
    // stageStep of 4 means the quarter-finals and 1 the final, which is the number of pairings in
    // that step.
    gc::GC_OPEN_CEOWAR_PANEL state{
        .serverType = 1, .warType = warType, .stageStep = stageStep, .stageStepStatus = stepStatus};
    // Slot n gets the id 2000 + n, and the main screen shows it at node 16 + n. Slot 1 is
    // therefore id 2001 at node 17, and its name carries tags so a test can see whether they are
    // read as mark-up. Without entrants the sixteen places are still sent, but blank.
    for (int slot = 0; slot < 16; ++slot) {
        state.userListStage2.push_back(
            entrants ? CeoWarStage2UserInfoData{Long(u64(2000 + slot)),
                                                slot == 1 ? "<b>Eve</b>" : "Player" + std::to_string(slot), 101,
                                                Long(u64(50000))}
                     : CeoWarStage2UserInfoData{});
    }
    for (auto* level :
         {&state.userListStageStep1, &state.userListStageStep2, &state.userListStageStep4, &state.userListStageStep8}) {
        // The number in a list's name is its number of pairings, so the lists get 1, 2, 4 and 8
        // entries.
        const std::size_t count = level == &state.userListStageStep1   ? 1
                                  : level == &state.userListStageStep2 ? 2
                                  : level == &state.userListStageStep4 ? 4
                                                                       : 8;
        for (std::size_t i = 0; i < count; ++i) {
            // Made inside the loop so that every pairing is an object of its own; one shared
            // object would give them all the winner written last.
            const auto pairing = make<CeoWarStage2InfoData>();
            pairing->btnStatus = status;
            // 16 / count is how many entrants feed one pairing. With 8 pairings, pairing 3 is won
            // by 2000 + 2 * 3 = 2006; with 2 pairings, pairing 1 is won by 2000 + 8 = 2008. Slot 0
            // so wins at each level and is the champion.
            if (entrants) pairing->winnerUUId = Long(u64(2000 + 16 / count * i));  // each pairing's first entrant
            level->push_back(pairing);
        }
    }
    for (int round = 0; round < rounds; ++round) state.stage2RoundInfoList.push_back({"20:00", 0, {}, 0, 0});
    state.descStr = "Next contest on Monday";
    return state;
}

// Fixture holding one logged-in player per test. The helpers assume that player is on a screen
// where the HUD's buttons can be tapped. Their ASSERT macros leave just the helper, not the test
// that called it, so a test that depends on a window still asserts on it itself.
class Contest : public testing::TestWithParam<std::string> {
protected:
    /// Taps the HUD's button, and forgets what it sent.
    void tapContest(int function = MainFuncButtonType::CEO_BATTLE) {
        // What opens depends on the phase: the registration before registering, the player's
        // preliminary record in phase 1, and the main screen from phase 2 on.
        tapFunction(player, function);
        player.wait(500ms);
        contestSent(player);
    }
    /// Registers, and waits for the phase: 1 the preliminary, 2 the quarter-finals, 3 the semi-finals ended, 4 the
    /// final ended.
    void reach(int phases) {
        // Registering happens in the window that the button opens, so this must run on a contest
        // not yet registered for. Closing the window afterwards leaves the HUD free for the test's
        // own taps.
        tapContest();
        player.tap("Register");
        player.wait(300ms);
        closeWindow();
        // Registering already leads into phase 1, so one wait less is needed than the phase asked
        // for: reach(3) waits 2 * 61 s, reach(1) not at all. The single long wait lets the client
        // receive whatever arrives on the way.
        if (phases > 1) player.wait(phase * (phases - 1));
        contestSent(player);
    }
    // Throws if no main screen exists yet, which ends the test at once. Call it after the contest
    // has opened that screen, so from phase 2 on or after a bracket has been received.
    CEOBattleFaceBase& face() { return *player.all<CEOBattleFaceBase>().at(0); }
    template <class Window>
    Window* window() {
        // The last one found counts as the topmost. A null result means that no such window is up,
        // which the tests check before using it.
        const auto shown = player.all<Window>();
        return shown.empty() ? nullptr : shown.back();
    }
    /// By the cross of the window on top.
    void closeWindow() {
        const auto shown = player.all<BasePanel>();
        ASSERT_FALSE(shown.empty());
        player.tap(shown.back()->closeBtn.get());
        player.wait(200ms);
    }
    // Nodes are numbered as step + index within the step: 1 is the final, 4 to 7 the
    // quarter-finals, 8 to 15 the round before, and 16 to 31 the entrants. The result is null when
    // node k is of another kind.
    CEOBattleOperation* operation(int k) { return dynamic_cast<CEOBattleOperation*>(face().node(k)); }
    void tapLinkOf(TextField* field, const std::string& word = "") {
        // Without a word the field's first character is tapped. With one, the tap lands in the
        // middle of the word's first character, which must lie inside the link for the link to
        // react.
        const auto at = word.empty() ? 0 : field->text().find(word);
        ASSERT_NE(at, std::string::npos) << field->text();
        player.tapAt(field->localToGlobal(field->rangeBounds(int(at), int(at) + 1).center()));
    }
    /// Waits for the replay that the server sends to end, and closes its result.
    void watchReplay() {
        // Up to 200 * 20 ms = 4 s for the battle to open. The short step notices the switch soon
        // after it happens.
        for (int step = 0; step < 200 && shownFace() != FaceType::FACE_BATTLE; ++step) player.wait(20ms);
        ASSERT_EQ(shownFace(), FaceType::FACE_BATTLE);
        // Up to 900 * 100 ms = 90 s for the fight to play out, since the result panel comes up at
        // its end.
        for (int step = 0; step < 900 && player.all<BattleResultPanelBase>().empty(); ++step) player.wait(100ms);
        ASSERT_FALSE(player.all<BattleResultPanelBase>().empty());
        // Emptied before the confirmation, so what the caller reads next is exactly what the way
        // back from the replay asks for.
        contestSent(player);
        player.tap(player.all<BattleResultPanelBase>().back()->confirmButton);
        player.wait(800ms);
    }

    // Runs before the body of every test. GoogleTest sets the parameter before it builds the
    // fixture, which is why GetParam() may be used in a member's initialiser. Both contest buttons
    // are opened here because the tests tap the one or the other.
    Player player = [] {
        Player entered = enterGame(GetParam());
        openFunction(entered, MainFuncButtonType::CEO_BATTLE);
        openFunction(entered, MainFuncButtonType::KUA_FU_BATTLE);
        return entered;
    }();
};
// Each test runs once for each value of bothTrees. Where phone and tablet differ, the tests branch
// on GameConfig::isPhone().
INSTANTIATE_TEST_SUITE_P(, Contest, bothTrees);

TEST_P(Contest, TheButtonRegistersAndTheTitleFollowsIt) {
    tapFunction(player, MainFuncButtonType::KUA_FU_BATTLE);
    player.wait(500ms);
    // Both buttons send this same request with an empty body, so the request doesn't tell the
    // server which was used. The title therefore has to come from the client's memory of the last
    // button.
    EXPECT_EQ(contestSent(player), frames({{10001, ""}}));
    auto* registration = window<CEOBattleRigistrationPanelBase>();
    ASSERT_TRUE(registration);
    EXPECT_TRUE(player.sees("Zentra CEO Trans-server Match"));
    EXPECT_THAT(player.texts(),
                testing::Contains(player.server().text("Champion Pack: Golden Briefcase", "冠军礼包：黄金公文包")));
    EXPECT_TRUE(registration->regBtn->visible());
    EXPECT_FALSE(registration->regOkTxt->visible());

    closeWindow();
    tapContest();
    EXPECT_TRUE(player.sees("Zentra CEO Competition")) << "the title of the button used last";
    EXPECT_FALSE(player.sees("Zentra CEO Trans-server Match"));
    contestSent(player);
    player.tap("Register");
    player.wait(300ms);
    EXPECT_EQ(contestSent(player), frames({{10003, ""}}));
    // The pointer was taken at the first opening and the window has been closed and opened since,
    // so the test counts on the same window object being shown again.
    EXPECT_FALSE(registration->regBtn->visible());
    EXPECT_TRUE(registration->regOkTxt->visible());
    EXPECT_TRUE(player.sees("You have registered. The preliminary starts at 20:00."));

    closeWindow();
    // The same button now leads to the player's own games, because the player is registered and
    // the preliminary is running.
    tapContest();
    auto* preliminary = window<CEOBattleHaiXuanMyRecordPanelBase>();
    ASSERT_TRUE(preliminary);
    EXPECT_EQ(preliminary->rows()->count(), 20);
    EXPECT_TRUE(player.sees("DailyEarth20Rd")) << "the last game on top";
    EXPECT_TRUE(player.sees("You are through to the knockout stage"));
}

TEST_P(Contest, TheMainScreenAsksForEachOfItsWindows) {
    reach(3);
    // Tapped directly rather than through tapContest(), which would discard the very request that
    // is checked next.
    tapFunction(player, MainFuncButtonType::CEO_BATTLE);
    player.wait(500ms);
    ASSERT_EQ(shownFace(), FaceType::FACE_CEO_BATTLE);
    EXPECT_EQ(contestSent(player), frames({{10001, ""}}));
    EXPECT_TRUE(face().buttons().championBet->visible()) << "Champion Bet, once the semi-finals are over";

    player.tap(face().buttons().earthTab);
    player.wait(300ms);
    // The body is the list's type, 2 for Earth and 1 for Heaven. Switching tabs asks the server
    // anew rather than drawing from an earlier answer.
    EXPECT_EQ(contestSent(player), frames({{10007, "00000002"}}));
    EXPECT_TRUE(face().earthShown());
    EXPECT_TRUE(face().crossServerShown()) << "the Earth list is fought across servers";
    // Each name stays on one line, and English writes the list with its comma and a blank.
    EXPECT_TRUE(face().serverList()->text().find("S1\u00A0Harbour, S2\u00A0Uptown, S3\u00A0Riverside") !=
                std::string::npos)
        << face().serverList()->text();
    // The tablet sets the server's colours on a dark plate rather than on the cross-server purple.
    if (const NineSlice* plate = face().serverListPlate()) {
        EXPECT_TRUE(plate->shown());
        const TextField* list = face().serverList();
        const Rect ground = plate->stageBounds();
        for (int i = 0; i < list->length(); ++i) {
            // The character's box is carried into stage coordinates, the same space as the plate's
            // bounds, so the two can be compared whatever scale the face has. The comparison is
            // strict: a character that just touches the plate's edge fails.
            const Rect glyph = list->worldMatrix().mapRect(list->rangeBounds(i, i + 1));
            EXPECT_TRUE(ground.x < glyph.x && ground.y < glyph.y && ground.right() > glyph.right() &&
                        ground.bottom() > glyph.bottom())
                << i;
        }
    } else {
        EXPECT_TRUE(GameConfig::isPhone()) << "the phone writes the list in the ink of its strip";
    }
    player.tap(face().buttons().heavenTab);
    player.wait(300ms);
    EXPECT_EQ(contestSent(player), frames({{10007, "00000001"}}));
    EXPECT_FALSE(face().crossServerShown());

    // Each label with the id of the one request its window must make, always with an empty body.
    const std::pair<const char*, int> windows[] = {
        {"Rules", 10022}, {"My Bet", 10018}, {"Match Record", 10005}, {"Price Rank", 10020}};
    for (const auto& [label, request] : windows) {
        player.tap(label);
        player.wait(300ms);
        EXPECT_EQ(contestSent(player), frames({{request, ""}})) << label;
        // Without this the next label would have to be tapped with the previous window still on
        // top.
        closeWindow();
    }
    // Opened a second time because the loop above closed it, now to read its contents.
    player.tap("Rules");
    player.wait(300ms);
    ASSERT_TRUE(window<CEOBattleRulesPanelBase>());
    EXPECT_TRUE(
        player.sees("Day 12: each registered company plays one game against a company of a similar price; a "
                    "won game scores 3 points."));
}

TEST_P(Contest, ANameAsksForItsTooltipAtTheFinger) {
    reach(2);
    tapContest();
    contestSent(player);
    // Node 17 is slot 1 of the entrants, whose id on the server is 2001.
    CEOBattleName* name = dynamic_cast<CEOBattleName*>(face().node(17));
    ASSERT_TRUE(name);
    // The point is a little inside the label's corner and is converted to the stage, because taps
    // and the tooltip's position are both in stage coordinates.
    const Point at = name->label()->localToGlobal({4, 4});
    player.tapAt(at);
    player.wait(300ms);
    // An id travels as two 32-bit words, the high one first: 2001 is 0x7D1, so the body is
    // 00000000 000007D1.
    EXPECT_EQ(contestSent(player), frames({{10009, "00000000 000007D1"}}));
    EXPECT_TRUE(player.sees("Vivian")) << "the tooltip of the server";
    // The tooltip is drawn when the answer arrives, so the place of the tap has to be kept under
    // the type of that answer. No place on record would mean that the tap never stored one.
    const auto tipAt = AskedTips::pendingAt(MessageType::GC_CEOWAR_USER_TIPS);
    ASSERT_TRUE(tipAt);
    EXPECT_NEAR(tipAt->x, at.x, 1) << "the tooltip opens at the finger";
}

// On the phone a name takes the size at which the widest of its words fits its plate, a word being what no line breaks
// inside. A wild name of hundreds of words, as a hostile server sends, was laid out a word at a time: 401 layouts for
// each name of the bracket.
TEST_P(Contest, ANameIsFittedToItsWidestWordInOneLayout) {
    if (!GameConfig::isPhone()) GTEST_SKIP() << "the tablet's names keep their size on one line";
    reach(2);
    tapContest();
    auto* name = dynamic_cast<CEOBattleName*>(face().node(17));
    ASSERT_TRUE(name);
    // Shows a text as the name of the same entrant on the same plate and returns the size of its
    // first character. As nothing but the text changes between calls, a different size comes from
    // the fitting alone.
    const auto sizeShown = [&](const std::string& text) {
        const NodeRecord record{.entrant = CeoWarStage2UserInfoData{Long(u64(2001)), text, 101, Long(u64(50000))}};
        name->setData(&record);
        return name->label()->field()->formatAt(0).size;
    };
    const std::string widest = "Wolfgangwaltherwerke";
    // The long word has to shrink to fit, while two short words can keep a larger size.
    EXPECT_LT(sizeShown(widest), sizeShown("Al Bo"));
    EXPECT_EQ(sizeShown("Al " + widest + " Bo " + widest), sizeShown(widest)) << "the widest word sets the size";
    // A word is what no line breaks inside: with the marks that keep to it, and up to a hyphen after which a line
    // may end.
    EXPECT_LT(sizeShown("“" + widest + "”，Al"), sizeShown(widest));
    // The break after the hyphen leaves pieces of 9 and 12 characters, against 20 in the unbroken
    // word, so the hyphenated name may be larger.
    EXPECT_GT(sizeShown("Wolfgang-waltherwerke"), sizeShown(widest));

    // The same name shown with its size fitted, and by its label alone at the size that the fitting finds, by turns:
    // a layout for each word took some two hundred times as long as the label's own.
    const std::string wild = StringUtil::repeat("<font size='99'><a href='event:1'>", 200) + "open";
    const double size = sizeShown(wild);
    // Each way is timed five times in alternation and the quickest run of each is kept, so a
    // passing load on the machine doesn't decide the result.
    const auto [fitted, alone] = quickestByTurns(
        5, [&] { return timeOf([&] { sizeShown(wild); }); },
        [&] {
            // The baseline: the label gets the same text at a size already known, so the time
            // holds no fitting.
            return timeOf(
                [&] { name->label()->setData(Long(u64(2001)), wild, {.color = Color(0xFFFFFF), .size = int(size)}); });
        });
    // A ratio rather than a fixed time, so the speed of the machine cancels out. Ten leaves room
    // for noise above a single layout and still lies far below one layout per word.
    EXPECT_LT(fitted, 10 * alone);
}

/// Players of long names that begin alike read apart in the price rank, each within its column, at no less than four
/// fifths of the rows' size.
TEST_P(Contest, LongNamesThatBeginAlikeReadApartInThePriceRank) {
    // The three Latin names share "Bartholomew Kings" and the two Chinese ones differ in their
    // last character alone, so simply cutting the end off would make them look the same.
    const std::vector<std::string> names{"Bartholomew Kingsley", "Bartholomew Kingston", "Bartholomew Kingsbury",
                                         "欧阳慕容司马上官诸葛夏侯皇甫尉迟公孙长孙甲",
                                         "欧阳慕容司马上官诸葛夏侯皇甫尉迟公孙长孙乙"};
    // Replaces the server's answer and must be in place before the window asks. It reads the names
    // by reference when the request arrives, so the vector has to live until then.
    player.server().replace(MessageType::CG_CEOWAR_PRICE_RANK, [&](Request&) {
        gc::GC_CEOWAR_PRICE_RANK rank;
        // The prices fall by one from row to row, which keeps the ranking in the order of the
        // names: row k shows names[k].
        for (std::size_t k = 0; k < names.size(); ++k)
            rank.ranking.push_back({Long(u64(3001 + k)), names[k], Long(u64(900000 - k))});
        player.server().push(rank);
    });
    reach(2);
    tapContest();
    player.tap("Price Rank");
    player.wait(300ms);
    const auto* rank = window<CEOBattleAssetsRankPanelBase>();
    ASSERT_TRUE(rank);
    const int size = GameConfig::isPhone() ? 24 : 13;
    // A set keeps equal texts once, so two names shortened to the same text make it smaller than
    // the list of names.
    std::set<std::string> shown;
    for (std::size_t k = 0; k < names.size(); ++k) {
        const TextField* name = rank->items()->row(int(k))->name()->field();
        EXPECT_FALSE(name->overflows()) << name->text();
        // The size as seen is the format's size times the letters' own scale. The floor is 24 *
        // 0.8 = 19.2 on the phone and 13 * 0.8 = 10.4 on the tablet.
        EXPECT_GE(name->formatAt(0).size * name->letterScale(), size * 0.8) << name->text();
        shown.insert(name->text());
    }
    EXPECT_EQ(shown.size(), names.size()) << *shown.begin();
}

TEST_P(Contest, TheBetsSubmitIsTheWidgetsOwnButtonInTheWindowsTextSize) {
    reach(2);
    tapContest();
    player.tap(operation(5)->button());
    player.wait(300ms);
    auto* bet = window<CEOBattleDoBetPanelBase>();
    ASSERT_TRUE(bet);
    Button* submit = bet->submit();
    // The window gives its button no skin and no label look: the widget's, at the window's text size (24 / 13).
    EXPECT_EQ(submit->skin()->image(), EmbedResource::getEmbedResource("button"));
    const TextFormat& label = submit->getLabel()->defaultFormat();
    EXPECT_EQ(label.color, 0x491B00u);
    EXPECT_TRUE(label.bold);
    EXPECT_EQ(label.align, Align::Center);
    EXPECT_EQ(label.size, GameConfig::isPhone() ? 24 : 13);
    EXPECT_GE(submit->getLabel()->letterScale(), 0.82);
    EXPECT_FALSE(submit->getLabel()->overflows());
    // "Amount" and the odds take the window's size and nothing else: a plain field's black.
    const std::vector<TextField*> fields = player.all<TextField>();
    // The field is picked out of all those on screen by the text it shows in the current language.
    const auto amount = std::ranges::find(fields, tr(10010), &TextField::text);
    ASSERT_NE(amount, fields.end());
    for (const TextField* field : {*amount, bet->odds()}) {
        EXPECT_EQ(field->defaultFormat().color, 0x000000u) << field->text();
        EXPECT_FALSE(field->defaultFormat().bold) << field->text();
        EXPECT_EQ(field->defaultFormat().size, GameConfig::isPhone() ? 24 : 13) << field->text();
    }
}

TEST_P(Contest, ABetIsPlacedAndTheNodeShowsIt) {
    reach(2);
    tapContest();
    // Nodes 4 to 7 are the quarter-finals. In phase 2 some of them still take bets while node 6
    // has already started.
    ASSERT_EQ(operation(4)->state(), OP_TYPE_BET);
    EXPECT_FALSE(operation(6)->state() == OP_TYPE_BET) << "that quarter-final has begun";
    player.tap(operation(5)->button());
    player.wait(300ms);
    // List 1, step 4, pairing 1 within the step: node 5 = 4 + 1.
    EXPECT_EQ(contestSent(player), frames({{10014, "00000001 00000004 00000001"}})) << "the step, not the node's type";
    auto* bet = window<CEOBattleDoBetPanelBase>();
    ASSERT_TRUE(bet);
    // The first card comes selected, so a bet always has a side even if neither card is tapped.
    // The two cards then work as radio buttons.
    EXPECT_TRUE(bet->card(0)->getSelected());
    EXPECT_TRUE(player.sees("Odds 1:2"));
    player.tap(bet->card(1)->radio());
    EXPECT_FALSE(bet->card(0)->getSelected());
    EXPECT_TRUE(bet->card(1)->getSelected());
    player.tap(bet->card(1)->radio());
    EXPECT_TRUE(bet->card(1)->getSelected()) << "a second tap keeps it";
    player.tap(bet->combobox()->defaultButton);
    player.tap("150K");
    EXPECT_EQ(bet->combobox()->currentIndex(), 2);
    player.tap("Submit");
    player.wait(500ms);
    // Read from the card, because the frame must name whoever stands on it. The check after it
    // makes sure that this is a real id, as a blank one would let the comparison below pass for
    // the wrong reason.
    const Long supported = bet->card(1)->getData().userUUId;
    ASSERT_TRUE(getUUIDOk(supported));
    EXPECT_EQ(
        contestSent(player),
        frames({{10016, fmt::format("{:08X} {:08X} 00000002", supported.high, supported.low)}, {10007, "00000001"}}))
        << "the bet, then the list again";
    // The window has closed itself but its object is still there, which is why the card can be
    // read again below for the expected tip.
    EXPECT_FALSE(bet->inShow());
    ASSERT_EQ(operation(5)->state(), OP_TYPE_NOT_BET);
    EXPECT_FALSE(operation(4)->visible()) << "the bet lies elsewhere";
    EXPECT_EQ(operation(5)->button()->tipsMsgInfo, "Bet successfully on【" + bet->card(1)->getData().userName +
                                                       "】<font color='#00ff00'>150K\u00A0Gold</font>");
}

TEST_P(Contest, ReplaysLeadBackToWhereTheyStarted) {
    reach(2);
    tapContest();
    // A round of the strip, back to the main screen.
    tapLinkOf(face().round(0), "Won");
    player.wait(300ms);
    // Only the id is compared, as the body names a particular game.
    EXPECT_EQ(contestSent(player).at(0).id, 10013);
    watchReplay();
    // The main screen asks for list 1 again on return, so it shows the current state and not the
    // one from before the replay.
    EXPECT_EQ(contestSent(player), frames({{10007, "00000001"}}));
    EXPECT_EQ(shownFace(), FaceType::FACE_CEO_BATTLE);

    // A pairing's games, back to the same pairing.
    player.tap(operation(8)->button());
    player.wait(300ms);
    // Node 8 is the first pairing of the round of sixteen: step 8, index 0.
    EXPECT_EQ(contestSent(player), frames({{10011, "00000001 00000008 00000000"}}));
    auto* report = window<CEOBattleReportPanelBase>();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->rows()->count(), 3);
    // The phone offers a button in each row where the tablet has a link inside the text; both must
    // send the same request.
    if (GameConfig::isPhone()) {
        player.tap(report->rows()->row(0)->check());
    } else {
        tapLinkOf(report->rows()->row(0)->link());
    }
    player.wait(300ms);
    EXPECT_EQ(contestSent(player).at(0).id, 10013);
    watchReplay();
    // The order matters: first the list for the main screen, then the pairing whose window opens
    // over it.
    EXPECT_EQ(contestSent(player), frames({{10007, "00000001"}, {10011, "00000001 00000008 00000000"}}));
    ASSERT_TRUE(window<CEOBattleReportPanelBase>());
    // The window has to go before "Match Record" on the main screen behind it can be tapped.
    closeWindow();

    // A game of the player's knockout record, back to the record.
    player.tap("Match Record");
    player.wait(300ms);
    contestSent(player);
    auto* record = window<CEOBattleRecordPanelBase>();
    ASSERT_TRUE(record);
    CEOBattleRecordPanelBase::ListItem* pairing = record->rows()->row(0);
    GameConfig::isPhone() ? player.tap(pairing->mark(0)) : tapLinkOf(pairing->links());
    player.wait(300ms);
    EXPECT_EQ(contestSent(player).at(0).id, 10013);
    watchReplay();
    EXPECT_EQ(contestSent(player), frames({{10007, "00000001"}, {10005, ""}}));
    ASSERT_TRUE(window<CEOBattleRecordPanelBase>());
}

/// The final's games are asked for as the final's pairing, to which their replays return; a link of another kind, or
/// one cut short, asks for nothing.
TEST_P(Contest, TheFinalsReplaysReturnToTheFinalsGames) {
    reach(4);
    tapContest();
    // In turn: the right kind with no arguments, the right kind broken off after one, an empty
    // link, and a kind that the strip doesn't know.
    for (const char* link : {"TEXT_LINK_LOOK_GAME_MC", "TEXT_LINK_LOOK_GAME_MC,100000002", "", "other,1,2"})
        face().round(0)->linkActivated.emit(link);
    // Gives the client a frame to act on the links, so that a request sent with a delay would
    // still be caught.
    player.waitFrames(1);
    EXPECT_THAT(contestSent(player), IsEmpty());

    GameConfig::isPhone() ? player.tap(face().buttons().finalReport) : tapLinkOf(face().finalReportLink());
    player.wait(300ms);
    // The final is node 1, so it is asked for as step 1, index 0, in the same form as any other
    // pairing.
    EXPECT_EQ(contestSent(player), frames({{10011, "00000001 00000001 00000000"}}));
    auto* report = window<CEOBattleReportPanelBase>();
    ASSERT_TRUE(report);
    if (GameConfig::isPhone()) {
        player.tap(report->rows()->row(0)->check());
    } else {
        tapLinkOf(report->rows()->row(0)->link());
    }
    player.wait(300ms);
    EXPECT_EQ(contestSent(player).at(0).id, 10013);
    watchReplay();
    EXPECT_EQ(contestSent(player), frames({{10007, "00000001"}, {10011, "00000001 00000001 00000000"}}));
    EXPECT_TRUE(window<CEOBattleReportPanelBase>());
}

TEST_P(Contest, APreliminaryReplayAsksForTheContestAgain) {
    reach(1);
    tapContest();
    auto* preliminary = window<CEOBattleHaiXuanMyRecordPanelBase>();
    ASSERT_TRUE(preliminary);
    CEOBattleHaiXuanMyRecordPanelBase::ListItem* game = preliminary->rows()->row(0);
    GameConfig::isPhone() ? player.tap(game->mark()) : tapLinkOf(game->result());
    player.wait(300ms);
    EXPECT_EQ(contestSent(player).at(0).id, 10013);
    watchReplay();
    // A preliminary game was opened from outside the main screen, so the way back is the contest's
    // opening request, not a request for a list. The answer to it brings the preliminary window up
    // again.
    EXPECT_EQ(contestSent(player), frames({{10001, ""}}));
    EXPECT_TRUE(window<CEOBattleHaiXuanMyRecordPanelBase>());
}

TEST_P(Contest, RewardsShowOnTheHudAndTheButtonGlows) {
    player.receive(gc::GC_CEOWAR_BTN_SHOW_EFFECT{1});
    player.wait(500ms);
    bool glows = false;
    // The effect is recognised by its parent, since other effects may be playing on the screen at
    // the same time.
    for (const Effect* effect : player.all<Effect>())
        glows |= effect->parent() == functionButton(MainFuncButtonType::CEO_BATTLE);
    EXPECT_TRUE(glows);

    reach(4);
    tapContest();  // the ended final brings both rewards
    contestSent(player);
    Doors::home();
    player.wait(1s);
    // One present for each of the two rewards; with another number the taps below would not mean
    // what they test.
    ASSERT_EQ(player.all<CeoBattlePresentBase>().size(), 2u);
    std::vector<int> asked;
    for (int tap = 0; tap < 2; ++tap) {
        // Index 0 both times: the present just collected leaves the screen, so the other one is
        // then first.
        player.tap(player.all<CeoBattlePresentBase>().at(0));
        player.wait(300ms);
        for (const Frame& frame : contestSent(player)) asked.push_back(frame.id);
    }
    // Compared without order, because nothing fixes which present is found first.
    EXPECT_THAT(asked, testing::UnorderedElementsAre(10024, 10027));
    EXPECT_TRUE(player.all<CeoBattlePresentBase>().empty()) << "both were collected";
}

TEST_P(Contest, SwitchingListsDrawsWhatAFreshOpeningShows) {
    // A finished final with a winner in every pairing, which fills everything that the next state
    // must clear again.
    player.receive(bracket(1, 1, BATTLE_END, true, OP_TYPE_LOOK_BATTLE, 1));
    player.wait(500ms);
    ASSERT_EQ(shownFace(), FaceType::FACE_CEO_BATTLE);
    EXPECT_TRUE(face().championMark()->visible());
    if (face().championName()) EXPECT_TRUE(face().championName()->field()->filters().empty()) << "white alone";
    EXPECT_TRUE(face().notice()->visible());
    EXPECT_FALSE(face().round(0)->visible()) << "the notice stands in place of the rounds";
    EXPECT_NE(face().line(16)->colorType(), LINE_COLOR_BLACK);
    const auto* eve = dynamic_cast<CEOBattleName*>(face().node(17));
    EXPECT_EQ(eve->label()->field()->text(), "<b>Eve</b>") << "a name is no mark-up";

    // The other list, in its quarter-finals and with no entrants at all. Whatever is left of the
    // champion, the notice or the coloured lines would show up here.
    player.receive(bracket(2, 4, BATTLE_GOING, false, OP_TYPE_NO, 2));
    player.wait(300ms);
    EXPECT_FALSE(face().championMark()->visible());
    EXPECT_FALSE(face().notice()->visible());
    EXPECT_TRUE(face().round(0)->visible());
    EXPECT_TRUE(face().round(1)->visible());
    // The state names two rounds, so the third field has to be hidden and not left with old text.
    EXPECT_FALSE(face().round(2)->visible());
    EXPECT_TRUE(face().description()->visible());
    EXPECT_EQ(face().line(16)->colorType(), LINE_COLOR_BLACK) << "a line that the new state does not name";
    EXPECT_TRUE(face().cup()->visible());
    if (face().championAvatar()) EXPECT_FALSE(face().championAvatar()->visible());
}

TEST_P(Contest, APairingCountsEachPlayersGamesByTheirOwnId) {
    const Long ann{2001}, bob{2002};
    // Bob wins games 1 and 3 and game 2 has no winner, so the score is 0:2. Games 1 and 2 have a
    // report id and game 3 has none. Rows run backwards: row 0 is game 3, row 1 is game 2.
    player.receive(gc::GC_CEOWAR_GET_REPORT_LIST{
        .user1UUId = ann,
        .user1Name = "Ann",
        .user2UUId = bob,
        .user2Name = "<i>Bob</i>",
        .games = {{bob, "<i>Bob</i>", Long(u64(71))}, {{}, "", Long(u64(72))}, {bob, "<i>Bob</i>", {}}},
        .displayMode = 1});
    player.wait(300ms);
    auto* report = window<CEOBattleReportPanelBase>();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->info()->text(), "Ann  0:2  <i>Bob</i>") << "the game without a winner counts for neither";
    ASSERT_EQ(report->rows()->count(), 3);
    EXPECT_EQ(report->rows()->row(0)->label()->text(), "Rd3") << "the last game on top";
    EXPECT_EQ(report->rows()->row(0)->name()->field()->text(), "【<i>Bob</i>】");
    EXPECT_EQ(report->rows()->row(1)->name()->field()->text(), "None");
    // The winner's column stays visible for a game that ended without one and says "None", unlike
    // a game still to come, where it is hidden.
    EXPECT_TRUE(report->rows()->row(1)->won()->visible());
    if (GameConfig::isPhone()) {
        EXPECT_FALSE(report->rows()->row(0)->check()->visible()) << "no report";
        EXPECT_TRUE(report->rows()->row(1)->check()->visible());
    } else {
        EXPECT_EQ(report->rows()->row(0)->link()->text(), "No Report");
    }

    // The display mode is left out this time, and the list is filled up to five rows: rows 0 to 2
    // are games 5 to 3, still waiting, and rows 3 and 4 are games 2 and 1. The second player is
    // absent as well.
    player.receive(gc::GC_CEOWAR_GET_REPORT_LIST{
        .user1UUId = ann, .user1Name = "Ann", .games = {{ann, "Ann", Long(u64(73))}, {ann, "Ann", Long(u64(74))}}});
    player.wait(300ms);
    // The pointer from the first message is used on purpose: the window already open takes the new
    // pairing.
    ASSERT_EQ(report->rows()->count(), 5) << "with the games to come";
    EXPECT_EQ(report->rows()->row(0)->label()->text(), "Rd5");
    EXPECT_EQ(report->rows()->row(0)->name()->field()->text(), "Waiting...");
    EXPECT_FALSE(report->rows()->row(2)->won()->visible());
    EXPECT_EQ(report->rows()->row(3)->label()->text(), "Rd2");
    EXPECT_EQ(report->info()->text(), "Ann") << "only the first player";
}

TEST_P(Contest, ListsShowTheNewestAndAByeHasNoReplay) {
    gc::GC_CEOWAR_MY_BET bets{.betCount = 5, .totalBet = Long(u64(50000)), .totalResult = Long(u64(0))};
    for (int bet = 1; bet <= 5; ++bet) {
        // Bet n is for 1000 * n on player 2000 + n, so each row can be told apart; Bet5 has the
        // amount 5000.
        bets.bets.push_back({1, 8, Long(u64(2000 + bet)), "Bet" + std::to_string(bet), Long(u64(1000 * bet)), {}, 0});
    }
    player.receive(bets);
    player.wait(300ms);
    auto* myBets = window<CEOBattleMyBetPanelBase>();
    ASSERT_TRUE(myBets);
    // Five bets were sent, and four of them get a row.
    ASSERT_EQ(myBets->itemList()->count(), 4);
    EXPECT_NE(myBets->itemList()->row(0)->detail()->text().find("Bet5"), std::string::npos) << "the newest on top";
    EXPECT_EQ(myBets->itemList()->row(0)->detail()->text(),
              GameConfig::isPhone() ? "Bet on 【Bet5】5000\u00A0Gold, Waiting for result…"
                                    : "Bet on 【Bet5】5000\u00A0Gold,\nWaiting for result…");
    EXPECT_EQ(myBets->infoTxt()->text(), GameConfig::isPhone()
                                             ? "You bet for 5 Rd\nBet Amt: 50K\u00A0Gold, Lost: 0\u00A0Gold"
                                             : "You bet for 5 Rd\nMatch Bet Amt: 50K\u00A0Gold, Lost: 0\u00A0Gold");
    // An empty answer must clear the old rows, while the summary text stays in place.
    player.receive(gc::GC_CEOWAR_MY_BET{});
    player.wait(300ms);
    EXPECT_EQ(myBets->itemList()->count(), 0);
    EXPECT_TRUE(myBets->infoTxt()->visible());

    gc::GC_CEOWAR_MY_REPORT_STAGE1 games{.resultFlag = 1, .summary = "Out", .detail = "<b>Next</b> time"};
    games.matches.push_back({1, 2, 1, Long(u64(2001)), "Ann", {}});  // an opponent, no game reported
    player.receive(games);
    player.wait(300ms);
    auto* preliminary = window<CEOBattleHaiXuanMyRecordPanelBase>();
    ASSERT_TRUE(preliminary);
    CEOBattleHaiXuanMyRecordPanelBase::ListItem* bye = preliminary->rows()->row(0);
    // What makes a bye is the missing game report; the opponent's name alone doesn't count as a
    // game played.
    EXPECT_EQ(bye->score()->text(), "Bye");
    contestSent(player);
    // The tap goes to the same spot that starts a replay in a row with a report.
    GameConfig::isPhone() ? player.tap(bye->mark()) : player.tap(bye->result());
    player.wait(300ms);
    EXPECT_THAT(contestSent(player), IsEmpty()) << "a bye replays nothing";
    // Unlike a player's name, the server's detail text is read as mark-up: the tags are gone and
    // the word remains. Summary and detail are joined by a line break.
    EXPECT_EQ(preliminary->info()->text(), "Out\nNext time");
}

/// The tablet's face is stretched over the stage; the chat that it takes keeps the stage's scale and stands whole on
/// it, below the bracket's lowest entrants and clear of the round strip's ground.
TEST_P(Contest, TheTabletChatStandsOnTheStage) {
    if (GameConfig::isPhone()) GTEST_SKIP() << "the phone's chat stays on the company map";
    reach(2);
    tapContest();
    ASSERT_EQ(shownFace(), FaceType::FACE_CEO_BATTLE);
    const auto chat = ChatManager::getInstance()->chatPanel;
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->container.get(), &face());
    // The manager hands the chat out by its panel interface, so the cast is needed to reach its
    // geometry as a node.
    const auto* box = dynamic_cast<Node*>(chat.get());
    ASSERT_TRUE(box);
    // Two points 458 apart in the chat's own coordinates. If the stretching of the face reached
    // the chat, their distance on the stage would no longer be 458.
    const Point top = box->localToGlobal({0, 0}), bottom = box->localToGlobal({0, 458});
    EXPECT_NEAR(bottom.y - top.y, 458, 1) << "at the stage's scale";
    EXPECT_LE(bottom.y, StageManager::stageHeight());
    // Node 23 is slot 7, the last of the first eight entrants.
    const auto* lowest = dynamic_cast<CEOBattleName*>(face().node(23));
    ASSERT_TRUE(lowest);
    EXPECT_GT(box->localToGlobal({0, 375}).y, lowest->label()->localToGlobal({0, lowest->label()->height()}).y)
        << "the newest line is under the lowest entrant";
    ASSERT_TRUE(face().buttonBar());
    constexpr double clearance = 1;
    EXPECT_LT(box->stageBounds().bottom() + clearance, face().buttonBar()->stageBounds().y)
        << "the input bar stands clear of the strip";
}

/// The rewards that the server told a role of stay with it: the same role finds them again, another does not.
TEST_P(Contest, RewardsStayWithTheirRole) {
    // The role id is changed before the connection drops, so that the next login already finds the
    // new one. The pauses let the client notice the loss and then finish entering.
    const auto enterAgain = [&](u64 role) {
        player.server().player.id = Long(role);
        player.server().dropConnection();
        player.wait(1s);
        player.logIn();
        player.wait(2s);
        ASSERT_TRUE(player.inGameWorld());
    };
    // Kept as a copy, since the helper overwrites the server's id.
    const Long first = player.server().player.id;
    player.receive(gc::GC_IS_CEOWAR_RANK_REWARD{1});
    player.receive(gc::GC_IS_CEOWAR_WORLD_RANK_REWARD{1});
    player.wait(500ms);
    ASSERT_EQ(player.all<CeoBattlePresentBase>().size(), 2u);

    enterAgain(first.value());
    EXPECT_EQ(player.all<CeoBattlePresentBase>().size(), 2u) << "the same role";
    // The next id is enough to be another role. Both the presents on the screen and the model's
    // two flags must be back to none, or the new role would be offered rewards it was never told
    // of.
    enterAgain(first.value() + 1);
    EXPECT_THAT(player.all<CeoBattlePresentBase>(), IsEmpty()) << "another role";
    EXPECT_EQ(canGetBattleReward, 0);
    EXPECT_EQ(canGetKuaFuBattleReward, 0);
}

TEST_P(Contest, AnotherRoleBuildsTheFaceAnew) {
    player.receive(bracket(1, 4, BATTLE_GOING, true, OP_TYPE_BET, 3));
    player.wait(500ms);
    // A weak handle, because the steps below may destroy the face; a plain pointer could not be
    // asked afterwards whether it is still there.
    const Weak<CEOBattleFaceBase> before = &face();
    // What the entry of another role does.
    PanelManager::getInstance()->clearAllPanel();
    FaceManager::getInstance()->clearAllFace();
    Feature::forgetRole(true);
    Doors::home();
    player.wait(500ms);
    // The other list than before, received once the old face is gone, so the client has to build a
    // face for it.
    player.receive(bracket(2, 4, BATTLE_GOING, true, OP_TYPE_BET, 3));
    player.wait(500ms);
    ASSERT_EQ(shownFace(), FaceType::FACE_CEO_BATTLE);
    EXPECT_NE(&face(), before.get()) << "a new face";
    player.receive(gc::GC_CEOWAR_SERVER_LIST_STR{"S9 Harbour"});
    EXPECT_EQ(face().serverList()->text(), "S9\u00A0Harbour");
    // Clearing may or may not have freed the old face. If it is still alive, its list must have
    // stayed empty although the message was received, which shows that it no longer takes the
    // contest's messages.
    if (const auto old = before.get()) EXPECT_EQ(old->serverList()->text(), "") << "the old face no longer hears";
}

}  // namespace
