/*
 * Plays the camp war on both trees: taps and server messages go in, and the messages sent, the
 * texts seen and the state of the widgets are checked. The CampBattle fixture hides whether the
 * screen is the phone's face or the tablet's window, and hands out its parts afresh on each
 * request. Waits stand between an action and its check, as the client needs time to act on it and
 * the server to answer. A second fixture, CampBattleLooks, also runs in each language and compares
 * drawn sizes, colours and bold type.
 */
#include <fmt/format.h>
#include <algorithm>
#include <functional>

#include "app/Feature.h"
#include "components/ButtonWithEffect.h"
#include "components/ButtonWithTips.h"
#include "components/CheckBox.h"
#include "components/MoneyItem.h"
#include "components/Names.h"
#include "components/Scroller.h"
#include "lang/Texts.h"
#include "model/ActivityModelLocator.h"
#include "model/CampWarModel.h"
#include "model/ModelWriter.h"
#include "net/message/s2c/CampwarGCMessage.h"
#include "platform/Utf.h"
#include "platform/display/Bitmap.h"
#include "platform/text/Markup.h"
#include "platform/text/StyledText.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "shell/Long.h"
#include "shell/Tree.h"
#include "support/game/LabelLooks.h"
#include "support/game/Player.h"
#include "view/camp/CampBattleFace.h"
#include "view/camp/CampBattleView.h"
#include "view/camp/CampWar.h"
#include "view/camp/WebCampBattlePanel.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/links/LinkManager.h"
#include "view/common/lists/RowList.h"

namespace {

using testing::IsEmpty;

// Keeps the messages with ids 8001 to 8015, both ends included, and the friend request that the
// name menu sends; whatever else the client sends meanwhile is dropped. Reading also empties the
// log. That is why some tests call this and ignore the result: it forgets the earlier messages,
// and the next comparison lists just what was sent since.
std::vector<Frame> campSent(Player& player) {
    std::vector<Frame> found;
    for (const Frame& frame : player.sent()) {
        if ((frame.id >= 8001 && frame.id <= 8015) || frame.id == MessageType::CG_ADD_FRIEND) found.push_back(frame);
    }
    return found;
}

// Builds a fight result of the given kind with fixed names and prizes, so that the expected texts
// can name Morgan, Jade, 300, 20 and 3. With self at 1 the record goes to the player's own list;
// with onlySelf at 1 it stays out of the public one. The two are independent, so self 0 with
// onlySelf 1 lands in neither.
gc::GC_CAMPWAR_FIGHT_RESULT record(int kind, s32 self = 1, s32 onlySelf = 0) {
    return {.resultType = kind,
            .winnerName = "Morgan",
            .winnerId = Long(0, 0x2001),
            .loserName = "Jade",
            .loserId = Long(0, 0x3001),
            .honor = 20,
            .gold = 300,
            .winnerStreak = 3,
            .concernsPlayer = self,
            .onlyForPlayer = onlySelf};
}

/// The camp war's screen of either tree, as the parts that both have.
struct Camp {
    // These point into the live view, so they must not be used once the screen has been closed or
    // rebuilt.
    CheckBox *all, *personal, *automatic;
    Button *start, *stop, *oneKey;
    TextField* endTime;
    // Counts taken when camp() runs. They do not follow later messages, so a test calls camp()
    // again after each change.
    std::size_t records, ranks;
};

class CampBattle : public testing::TestWithParam<std::string> {
protected:
    // Needs the screen to be up, as at(0) has no element to give otherwise; campShown() is the
    // question to ask first.
    CampBattleView& view() {
        return GameConfig::isPhone() ? *player.all<CampBattleFace>().at(0)->view()
                                     : *player.all<WebCampBattlePanel>().at(0)->view();
    }
    Camp camp() {
        // The this-> is needed: the local variable hides the method of the same name from its own
        // declaration onwards.
        CampBattleView& view = this->view();
        return {view.allReports.get(),
                view.personalReports.get(),
                view.battleAutomatic.get(),
                view.battleStart.get(),
                view.battleStop.get(),
                view.inspire.get(),
                view.endTime.get(),
                std::size_t(view.shownRecords()),
                std::size_t(view.ranks->count())};
    }
    // Asks whether a screen exists instead of taking the first one, so it also works while the
    // screen is closed.
    bool campShown() {
        return GameConfig::isPhone() ? !player.all<CampBattleFace>().empty()
                                     : !player.all<WebCampBattlePanel>().empty();
    }
    // Ends by throwing away the messages that the opening itself sent, so that a test's first
    // comparison starts from an empty log.
    void open() {
        LinkManager::link("43-6");
        player.wait(1500ms);
        campSent(player);
    }
    /// Taps a word of a text that holds it.
    void tapWord(const std::string& word) {
        // Takes the first touchable text with the word in it and passes over plain labels that
        // hold the same word. The word's place in the text gives its box, and the box's centre in
        // stage coordinates is tapped, so that the tap hits the link even where the text around it
        // is long.
        for (TextField* field : player.all<TextField>()) {
            const auto at = field->text().find(word);
            if (at == std::string::npos || !field->touchable()) continue;
            const Rect box = field->rangeBounds(int(at), int(at + word.size()));
            player.tapAt(field->localToGlobal(box.center()));
            return;
        }
        // Marks the test as failed but lets it run on, so the checks after a missed word may fail
        // too, as nothing was tapped.
        ADD_FAILURE() << word;
    }

    // GoogleTest makes a new fixture object for each test and tree, so no test inherits the player
    // of another.
    Player player = enterGame(GetParam());
};
INSTANTIATE_TEST_SUITE_P(, CampBattle, bothTrees);

TEST_P(CampBattle, TheWarOpensAndItsButtonsSayWhatTheyDo) {
    open();
    ASSERT_TRUE(campShown());
    EXPECT_TRUE(player.sees("Max: 0 killing streak"));
    // Looks for the start of the time alone, as the last digit depends on how long the opening
    // took: 39:58 and 39:51 both pass.
    EXPECT_TRUE(camp().endTime->text().find("39:5") != std::string::npos) << camp().endTime->text();
    EXPECT_TRUE(camp().automatic->visible());

    player.tap(camp().start);
    player.wait(300ms);
    // Joining by hand sends 8003 with an empty body, after which the stop button shows and the
    // start button is hidden.
    EXPECT_EQ(campSent(player), frames({{8003, ""}}));
    EXPECT_TRUE(camp().stop->visible());
    EXPECT_FALSE(camp().start->visible());
    player.tap(camp().stop);
    player.wait(600ms);
    player.tap(camp().oneKey);
    player.wait(300ms);
    // Stop and inspire are compared in one go, so their order counts as well: 8004 must come
    // before 8015.
    EXPECT_EQ(campSent(player), frames({{8004, ""}, {8015, ""}}));
    EXPECT_TRUE(player.sees("Inspiration +10%"));

    // Auto-join: the server's yes joins at once and keeps the box ticked.
    player.tap(camp().automatic);
    player.wait(300ms);
    EXPECT_EQ(campSent(player), frames({{8006, ""}, {8003, ""}}));
    EXPECT_TRUE(camp().automatic->selected());
    EXPECT_TRUE(ActivityModelLocator::getInstance()->isAutoBattle());
}

TEST_P(CampBattle, AnAutomaticFightIsNotPlayedButJoinsAgain) {
    open();
    player.tap(camp().automatic);
    player.wait(300ms);
    // Drops the 8006 and the 8003 that the tick itself sent. The 8003 expected after the wait can
    // then only be a further join.
    campSent(player);
    player.wait(9s);  // a round of pairing
    EXPECT_EQ(campSent(player), frames({{8003, ""}, {8013, ""}}));
    // A fight joined with the start button does open the battle face, as a later test relies on;
    // one joined automatically leaves just its record.
    EXPECT_NE(FaceManager::getInstance()->currentShowFaceType(), FaceType::FACE_BATTLE);
    EXPECT_EQ(camp().records, 2u) << "the player's fight and another";
}

// Runs in three steps that build on each other's counts: one record of each kind, then enough to
// overrun the public list, then the two flags of record() played against each other. The order
// matters, as the seven expected at the end is made of the six from the first step and one from
// the last.
TEST_P(CampBattle, RecordsOfEveryKindFillTheirListsUpToTheirCap) {
    open();
    const bool phone = GameConfig::isPhone();
    const struct {
        int kind;
        const char *phone, *tablet;  // the newest record, in view at the bottom
    } kinds[] = {
        {1, "Got 300 Practice, 20 Repu.", "Morgan defeated Jade and got 300 Practice 20Repu."},
        {2, "and finished 3 killing streak", "Finished 3 killing streaks"},
        {3, "Got20 Repu.", "ended Jade's 3 killing streaks"},
        {4, "Failed", "Jade failed, got 300 Practice"},
        {5, "Got a bye this round. No opponent.", "Morgan got a bye this round."},
        {6, "", ""},
    };
    for (const auto& one : kinds) {
        player.receive(record(one.kind));
        player.wait(100ms);
        EXPECT_TRUE(player.sees(phone ? one.phone : one.tablet)) << one.kind;
    }
    EXPECT_EQ(camp().records, 6u) << "a kind without a text still counts";

    const std::size_t cap = phone ? CampBattleFace::recordsLength : WebCampBattlePanel::recordsLength;
    // With the six already there, the public list is sent cap + 6 records and may keep only cap of
    // them. These have self at 0, so the player's own list stays at six.
    for (std::size_t i = 0; i < cap; ++i) player.receive(record(1, 0, 0));
    // Concerns the player and is for the player alone: the own list grows from 6 to 7.
    player.receive(record(5, 1, 1));
    player.wait(100ms);
    EXPECT_EQ(camp().records, cap);
    player.tap(camp().personal);
    player.wait(100ms);
    EXPECT_EQ(camp().records, 7u) << "the six of the player's own, and one kept out of the public list";
    player.receive(record(1, 0, 1));
    player.wait(100ms);
    EXPECT_EQ(camp().records, 7u) << "in neither list";

    // Clears the model directly, with no message from the server, so the empty lists show that the
    // screen follows the model.
    CampWarModel::edit(ModelWriter())->clearAllInfo();
    player.wait(100ms);
    EXPECT_EQ(camp().records, 0u);
    EXPECT_EQ(camp().ranks, 0u);
}

TEST_P(CampBattle, ANameOpensTheMenuWithTheWholeNameAndStaysText) {
    open();
    auto fight = record(1);
    fight.winnerName = "Ann-Marie O'Neil";  // a quote would end the link's address
    fight.loserName = "<b>Lee</b>";
    player.receive(fight);
    player.wait(100ms);
    EXPECT_TRUE(player.sees("<b>Lee</b>")) << "a name is no mark-up";
    // Taps a part of the name only; the menu must still work with all of it.
    tapWord("Ann-Marie");
    player.wait(300ms);
    player.tap("Befriend");
    player.wait(300ms);
    // The body is a two-byte length and then the name: 0010 is 16, the bytes in "Ann-Marie
    // O'Neil", and 41 6e 6e 2d begins it with "Ann-". The space, the quote and the hyphen have
    // thus all come through the link and the menu.
    EXPECT_EQ(campSent(player), frames({{MessageType::CG_ADD_FRIEND, "0010 416e6e2d4d61726965204f274e65696c"}}));

    // So does the name of a rank.
    player.receive(gc::GC_CAMPWAR_CONWIN_USER_LIST{{{Long(0, 0x5001), "Jo-Jo", 4}}});
    player.wait(100ms);
    tapWord("Jo-Jo");
    player.wait(300ms);
    player.tap("Befriend");
    player.wait(300ms);
    // The hyphen in the name is the trap here, since the link also puts one between id and name.
    // Split at the last hyphen, "Jo-Jo" would be sent as "Jo", with the length 0002.
    EXPECT_EQ(campSent(player), frames({{MessageType::CG_ADD_FRIEND, "0005 4a6f2d4a6f"}}));
}

// The links are mark-up made of a player's chosen name: each escapes the name itself, whoever calls it.
TEST(CampWarLinks, ANameIsTheTextAndTheEndOfItsLinkWhateverItHolds) {
    // Between them the names hold what could break a link: the hyphen that also parts id from
    // name, tags, both kinds of quote with something like an attribute behind them, and character
    // references.
    for (const std::string name : {"Ann-Marie O'Neil", "<b>Lee</b>", "a\"b' href='x", "&amp;&#0;", "Jo-Jo"}) {
        // Both makers have the same signature, so one loop over their addresses holds them to the
        // same rule.
        for (const auto link : {&CampWar::nameLink, &CampWar::rankLink}) {
            const Long id(0, 0x5001);
            const StyledText shown = parseMarkup(link(id, name), {});
            // Parsed back, the mark-up must give the very name: "&amp;&#0;" has to read as those
            // nine characters, not as an ampersand and something else.
            EXPECT_EQ(Utf::toUtf8(shown.text()), name);
            // Stops the test here if there is no format, as the next lines read the link through
            // the pointer.
            ASSERT_NE(shown.formatAt(0), nullptr);
            EXPECT_EQ(shown.formatAt(0)->link, "event:" + CampWar::linkId(id) + "-" + name);
            // The last character is checked besides the first, because a name that closed its link
            // early would leave its tail without one.
            EXPECT_EQ(shown.formatAt(shown.length() - 1)->link, "event:" + CampWar::linkId(id) + "-" + name);
        }
    }
}

TEST_P(CampBattle, TheRanksFollowTheirList) {
    open();
    gc::GC_CAMPWAR_CONWIN_USER_LIST leaders;
    // The streaks fall from P0 with 9 to P3 with 6, so each leader can be told by the streak
    // shown.
    for (u32 i = 0; i < 4; ++i) leaders.leaders.push_back({Long(0, 0x5000 + i), "P" + std::to_string(i), int(9 - i)});
    player.receive(leaders);
    player.wait(100ms);
    EXPECT_EQ(camp().ranks, 4u);
    EXPECT_TRUE(player.sees("9 Killing Streak"));
    // Sends the list again with P0 alone. A list replaces the one before and is not merged into
    // it, so P1's streak of 8 must be gone.
    leaders.leaders.resize(1);
    player.receive(leaders);
    player.wait(100ms);
    EXPECT_EQ(camp().ranks, 1u);
    EXPECT_FALSE(player.sees("8 Killing Streak"));
    // An empty list is a valid message and clears the ranks.
    player.receive(gc::GC_CAMPWAR_CONWIN_USER_LIST{});
    player.wait(100ms);
    EXPECT_EQ(camp().ranks, 0u);
}

/// Only the first three leaders wear a medal, the rows that the list moves to other leaders as it scrolls too.
TEST_P(CampBattle, OnlyTheFirstThreeLeadersWearAMedal) {
    open();
    gc::GC_CAMPWAR_CONWIN_USER_LIST leaders;
    // P0 to P19, with streaks from 99 down to 80. The number in the name is the leader's place
    // from nought, which the check below reads back.
    for (u32 i = 0; i < 20; ++i) leaders.leaders.push_back({Long(0, 0x5000 + i), "P" + std::to_string(i), int(99 - i)});
    player.receive(leaders);
    player.wait(100ms);
    // Checks the rows on view against the places in their names, without asking which row the list
    // has given to which leader. A row's medal must show for P0, P1 and P2 and be hidden from P3
    // on.
    const auto medalsFollowPlaces = [&](const char* where) {
        int rows = 0;
        for (const TextField* name : player.all<TextField>()) {
            // Leaders' names are the touchable texts that begin with P. Those in a hidden row are
            // passed over, as they are not on view.
            if (!name->touchable() || !name->text().starts_with("P") || !name->parent()->visible()) continue;
            // "P12" gives 12. stoi throws where no digits follow, so the names sent above must
            // keep this form.
            const int place = std::stoi(name->text().substr(1));
            const Node* medal = nullptr;
            for (const Node* child : name->parent()->children()) {
                // A row also holds its ground, which is wider than 60; the width is what tells the
                // medal from it.
                if (dynamic_cast<const Bitmap*>(child) && child->width() <= 60) medal = child;
            }
            // Inside a lambda this returns from the lambda alone, so the test goes on to its next
            // scroll position after a failure.
            ASSERT_NE(medal, nullptr) << where << " P" << place;
            EXPECT_EQ(medal->visible(), place < 3) << where << " P" << place;
            ++rows;
        }
        // Without this the check would pass on a list that shows no leader at all.
        EXPECT_GT(rows, 0) << where;
    };
    // Goes to the last of the twenty first, so that rows which showed the leading places can be
    // given to later ones and have to take their medal off; the way back checks that it returns.
    view().ranks->scrollTo(19);
    player.wait(100ms);
    medalsFollowPlaces("at the end");
    view().ranks->scrollTo(0);
    player.wait(100ms);
    medalsFollowPlaces("back at the start");
}

/// The tablet's leaders stand 125 apart, each name on a centred line of 120 over its streak; a long name gives way on
/// its line, on the phone too, rather than run under the next leader.
TEST_P(CampBattle, TheLeadersNamesStandOnTheirLines) {
    open();
    player.receive(gc::GC_CAMPWAR_CONWIN_USER_LIST{
        {{Long(0, 0x5001), "Alexandria Whitfield", 4}, {Long(0, 0x5002), "Quinn", 3}, {Long(0, 0x5003), "Rae", 2}}});
    player.wait(100ms);
    // Finds a leader by the start of the name, as the end of a long one may be cut to fit its
    // line.
    const auto line = [&](const std::string& start) -> const TextField* {
        for (const TextField* text : player.all<TextField>()) {
            if (text->touchable() && text->text().starts_with(start)) return text;
        }
        return nullptr;
    };
    const TextField *longLine = line("Alex"), *shortLine = line("Quinn"), *third = line("Rae");
    ASSERT_TRUE(longLine && shortLine && third);
    const Scroller* view = nullptr;
    // Climbs from the third leader's row to the nearest scroller around it, whose width is the
    // part of the list that can be seen.
    for (const Node* node = third->parent(); node && !view; node = node->parent())
        view = dynamic_cast<const Scroller*>(node);
    ASSERT_NE(view, nullptr);
    // Each leader's pictures: its ground and, over it, the medal.
    const auto picture = [](const TextField* name, bool ground) -> const Node* {
        for (const Node* child : name->parent()->children()) {
            if (dynamic_cast<const Bitmap*>(child) && (child->width() > 60) == ground) return child;
        }
        return nullptr;
    };
    const Node *medal = picture(longLine, false), *ground = picture(third, true);
    ASSERT_TRUE(medal && ground);
    // Sets the end of the name, measured within its own row, against the start of the next row.
    // This relies on the first leader's row standing at 0.
    const bool beforeTheNext = longLine->x() + longLine->width() <= shortLine->parent()->x() && !longLine->overflows();
    struct Case {
        const char* what;
        std::string shown;
        // An empty value means that the tree has no demand in this case, and the loop below skips
        // it. Widths and yes-or-no answers are both turned into text so that they can share one
        // table.
        std::optional<std::string> phone, tablet;
    };
    // The {:g} format writes a width of 120.0 as "120". With leaders 125 apart, the third begins
    // 250 after the first, and its ground must still end inside the view.
    const Case cases[] = {
        {"a short name's line", fmt::format("{:g}", shortLine->width()), {}, "120"},
        {"a long name's line", fmt::format("{:g}", longLine->width()), {}, "120"},
        {"a long name ends before the next leader", beforeTheNext ? "before" : "under it", "before", {}},
        {"the third leader's ground within the view",
         third->parent()->x() + ground->width() <= view->width() ? "in" : "cut",
         {},
         "in"},
        {"a name's line under its medal",
         longLine->y() >= medal->y() + medal->height() ? "under" : "over",
         {},
         "under"},
    };
    for (const Case& one : cases) {
        // The condition tests whether the chosen optional holds a value, not what that value is.
        if (const auto& wanted = GameConfig::isPhone() ? one.phone : one.tablet)
            EXPECT_EQ(one.shown, *wanted) << one.what;
    }
    // The name may be made narrower to fit its line, but not below the scale at which it can still
    // be read, and its beginning must stay.
    EXPECT_GE(longLine->letterScale(), readableScale);
    EXPECT_TRUE(longLine->text().starts_with("Alex")) << longLine->text();
    EXPECT_FALSE(longLine->overflows());
}

TEST_P(CampBattle, WhatCameBeforeTheScreenWasMadeShowsWhenItOpens) {
    // Arrives while no screen exists, so the model alone can keep it; the screen has to fill
    // itself from there when it is made.
    player.receive(record(4));
    player.wait(100ms);
    // Guards the premise: with the screen already up, the record would show without being kept for
    // it.
    ASSERT_FALSE(campShown());
    open();
    EXPECT_EQ(camp().records, 1u);
    EXPECT_TRUE(player.sees(GameConfig::isPhone() ? "Failed" : "Jade failed"));
}

TEST_P(CampBattle, TheTabletShowsBothFactionsGroupsAsTheyChange) {
    open();
    const auto member = [](const char* name) { return CampWarUserListInfoData{.name = name}; };
    gc::GC_CAMPWAR_USER_LIST members{.band = 1,
                                     .firstCampLower = {member("Annika"), member("Borislav"), member("Cyrano")},
                                     .firstCampHigher = {member("Deedee")},
                                     .secondCampLower = {member("Evander")}};
    player.receive(members);
    player.wait(100ms);
    const bool tablet = !GameConfig::isPhone();
    // The same message reaches both trees, but the phone has no place for the groups, so each name
    // is expected exactly when the tree is the tablet.
    for (const char* name : {"Annika", "Borislav", "Cyrano", "Evander"}) EXPECT_EQ(player.sees(name), tablet) << name;
    EXPECT_FALSE(player.sees("Deedee")) << "the higher group stays closed";
    // The second message has one name in the first group and none in the second. Annika must stay,
    // and the names left out must go from the screen.
    members.firstCampLower.resize(1);
    members.secondCampLower.clear();
    player.receive(members);
    player.wait(100ms);
    EXPECT_EQ(player.sees("Annika"), tablet);
    EXPECT_FALSE(player.sees("Borislav"));
    EXPECT_FALSE(player.sees("Evander"));
}

TEST_P(CampBattle, TheTabletsWindowDoesNotComeOverAFightButTakesTheStanding) {
    // A camp fight that is played.
    open();
    // Joins by hand, not automatically, since that is the way into a fight that is played; the
    // long wait lets a round be paired.
    player.tap(camp().start);
    player.wait(9s);
    ASSERT_EQ(FaceManager::getInstance()->currentShowFaceType(), FaceType::FACE_BATTLE);
    player.receive(gc::GC_OPEN_CAMPWAR_PANEL{.timeLeft = 90000, .wins = 7});
    player.wait(500ms);
    if (GameConfig::isPhone()) {
        // On the phone the message puts the camp's face in place of the battle. The tablet stays
        // in the battle and opens no window.
        EXPECT_EQ(FaceManager::getInstance()->currentShowFaceType(), FaceType::FACE_CAMP_BATTLE);
    } else {
        EXPECT_EQ(FaceManager::getInstance()->currentShowFaceType(), FaceType::FACE_BATTLE);
        EXPECT_FALSE(campShown());
        // Opened by hand afterwards, the window must show the seven wins of the message that came
        // during the fight.
        Doors::open(PanelType::PANEL_CAMP_BATTLE);
        player.wait(500ms);
    }
    EXPECT_TRUE(player.sees("Won: 7 Rd"));
}

TEST_P(CampBattle, BackOrCloseSaysSoAndTheServerClosesSilently) {
    open();
    // Set in the model and not by a tap, so no 8006 or 8003 is sent and the 8005 of the closing
    // stands alone in the comparison.
    ActivityModelLocator::edit(ModelWriter())->chooseAutoBattle(true);
    if (GameConfig::isPhone()) {
        player.tap(player.all<CampBattleFace>().at(0)->backBtn.get());
    } else {
        player.tap(player.all<WebCampBattlePanel>().at(0)->closeBtn.get());
    }
    player.wait(1s);
    EXPECT_EQ(campSent(player), frames({{8005, ""}}));
    EXPECT_FALSE(campShown());
    // Leaving also ends the auto-join, so that the client does not go on entering fights from
    // another screen.
    EXPECT_FALSE(ActivityModelLocator::getInstance()->isAutoBattle());

    open();
    ASSERT_TRUE(campShown());
    player.receive(gc::GC_CLOSE_CAMWAR_PANAL{});
    player.wait(1s);
    EXPECT_FALSE(campShown());
    // A close that comes from the server gets no 8005 in return.
    EXPECT_THAT(campSent(player), IsEmpty());
    // A second close finds nothing open and must not bring the face back.
    player.receive(gc::GC_CLOSE_CAMWAR_PANAL{});
    player.wait(300ms);
    EXPECT_NE(FaceManager::getInstance()->currentShowFaceType(), FaceType::FACE_CAMP_BATTLE);
}

TEST_P(CampBattle, NoTimeLeftStopsTheEndTime) {
    open();
    player.receive(gc::GC_OPEN_CAMPWAR_PANEL{.timeLeft = 1500, .canAutoJoin = 1});
    player.wait(1s);
    EXPECT_TRUE(camp().endTime->text().ends_with("00:01"));
    // Starts a longer count and then cuts it off with nought. The three seconds after that give a
    // leftover tick of this count the time to write over the emptied text.
    player.receive(gc::GC_OPEN_CAMPWAR_PANEL{.timeLeft = 90000});
    player.wait(2s);
    player.receive(gc::GC_OPEN_CAMPWAR_PANEL{.timeLeft = 0});
    player.wait(3s);
    EXPECT_EQ(camp().endTime->text(), "") << "the earlier count writes no stale time";
    // The last message leaves canAutoJoin at its default, unlike the first, so the box is hidden
    // again.
    EXPECT_FALSE(camp().automatic->visible());
}

TEST_P(CampBattle, ARoleChangeBuildsTheFaceAnewAndClearsTheWindow) {
    open();
    // Leaves a tick and a record behind, the two things that the next role must not find.
    player.tap(camp().automatic);
    player.wait(300ms);
    player.receive(record(1));
    player.wait(100ms);
    // Held weakly: a new face may be made where the old one lay.
    const Weak<Object> before = GameConfig::isPhone() ? Weak<Object>(player.all<CampBattleFace>().at(0))
                                                      : Weak<Object>(player.all<WebCampBattlePanel>().at(0));
    // What the entry of another role does.
    PanelManager::getInstance()->clearAllPanel();
    FaceManager::getInstance()->clearAllFace();
    Feature::forgetRole(true);
    Doors::home();
    player.wait(500ms);
    EXPECT_FALSE(ActivityModelLocator::getInstance()->isAutoBattle());
    open();
    ASSERT_TRUE(campShown());
    // The weak pointer is empty once its object is gone, which is expected of the phone's face.
    // The tablet's window lives on and is used again, so there the two checks below show that it
    // was cleared, not merely made anew.
    EXPECT_EQ(before.get() != nullptr, !GameConfig::isPhone()) << "the phone's face is new, the window kept";
    EXPECT_EQ(camp().records, 0u);
    EXPECT_FALSE(camp().automatic->selected());
}

}  // namespace

/// The war's buttons and its leaders' names as they are drawn, in either language.
class CampBattleLooks : public testing::TestWithParam<TreeAndLanguage> {
protected:
    Player player = enterGame(std::get<0>(GetParam()), std::get<1>(GetParam()));
};
INSTANTIATE_TEST_SUITE_P(, CampBattleLooks, bothTreesAndLanguages);

/// The buttons' labels are the widget's, each whole on one line; a leader's name on the phone is a plain link, on the
/// tablet the yellow bold line of its row.
TEST_P(CampBattleLooks, TheButtonsAndTheLeadersNamesTakeTheirLooks) {
    LinkManager::link("43-6");
    player.wait(1500ms);
    player.receive(gc::GC_CAMPWAR_CONWIN_USER_LIST{{{Long(0, 0x5001), "Quinn", 4}}});
    player.wait(100ms);
    CampBattleView& view = GameConfig::isPhone() ? *player.all<CampBattleFace>().at(0)->view()
                                                 : *player.all<WebCampBattlePanel>().at(0)->view();
    const TextField* name = nullptr;
    for (const TextField* text : player.all<TextField>()) {
        if (text->touchable() && text->text() == "Quinn") name = text;
    }
    ASSERT_NE(name, nullptr);
    // Gives the first text among the box's children, which is its label; the looks of the three
    // boxes below are read from it.
    const auto labelOf = [](const CheckBox* box) -> const TextField* {
        for (const Node* child : box->children()) {
            if (const auto* label = dynamic_cast<const TextField*>(child)) return label;
        }
        return nullptr;
    };
    struct Case {
        const char* what;
        // Held as functions, so that a look is read when its case is compared and not while the
        // table is built.
        std::function<std::string()> shown;
        // A look is written as size, colour and then any style: "13 0xFFF100 bold" is size 13 in
        // that yellow, in bold.
        std::string phone, tablet;
    };
    const Case cases[] = {
        {"1-key Inspire", [&] { return drawnLook(view.inspire.get()); }, defaultButtonLook(), defaultButtonLook()},
        {"Enter Battle", [&] { return drawnLook(view.battleStart.get()); }, defaultButtonLook(), defaultButtonLook()},
        {"Stop", [&] { return drawnLook(view.battleStop.get()); }, defaultButtonLook(), defaultButtonLook()},
        {"a leader's name", [&] { return drawnLook(name); }, "20 0xFFFFFF", "13 0xFFF100 bold"},
        // The check box's own look; the tablet's size is its own.
        {"All reports", [&] { return drawnLook(labelOf(view.allReports.get())); }, "24 0x6D2C0B", "13 0x6D2C0B"},
        {"Personal report", [&] { return drawnLook(labelOf(view.personalReports.get())); }, "24 0x6D2C0B",
         "13 0x6D2C0B"},
        {"Auto-join", [&] { return drawnLook(labelOf(view.battleAutomatic.get())); }, "24 0x6D2C0B", "13 0x6D2C0B"},
    };
    for (const Case& one : cases) EXPECT_EQ(one.shown(), GameConfig::isPhone() ? one.phone : one.tablet) << one.what;
    EXPECT_TRUE(name->formatAt(0).underline);
    // Bold but for the buttons: the frame's title and the tablet's leaders alone.
    const Node* screen = GameConfig::isPhone() ? static_cast<const Node*>(player.all<CampBattleFace>().at(0))
                                               : player.all<WebCampBattlePanel>().at(0);
    std::vector<std::string> bold{tr("camp_war")};
    if (!GameConfig::isPhone()) bold.emplace_back("Quinn");
    // Compares the whole list, so a bold text anywhere else on the screen fails the test, and the
    // title must be found before the leader's name.
    EXPECT_EQ(boldTexts(screen), bold);
}

/// The phone's standing, whose inks no rule gives, stands in the plain field's; the tablet's end time keeps its two
/// coloured runs over the same plain field. The reputation and practice won take the plain field's size on both trees.
TEST_P(CampBattleLooks, TheStandingAndTheEndTimeStandInThePlainInk) {
    LinkManager::link("43-6");
    player.wait(1500ms);
    CampBattleView& view = GameConfig::isPhone() ? *player.all<CampBattleFace>().at(0)->view()
                                                 : *player.all<WebCampBattlePanel>().at(0)->view();
    ASSERT_FALSE(view.endTime->text().empty());
    // The phone's end time stays white over the banner's purple, on which the plain field's black reads 1.8 : 1.
    EXPECT_EQ(view.endTime->defaultFormat().color, GameConfig::isPhone() ? 0xFFFFFFu : 0x000000u)
        << view.endTime->text();
    // The reputation and practice won, at their longest short forms, at the plain field's size, the first ending
    // before the second's icon and the second before the buttons; the tablet's in white, as the field's black reads
    // 1.3 : 1 on its standing's dark box.
    player.receive(gc::GC_OPEN_CAMPWAR_PANEL{.timeLeft = 90000, .honor = 99999, .gold = 99999999});
    player.wait(100ms);
    std::vector<const MoneyItem*> won;
    for (const MoneyItem* money : player.all<MoneyItem>()) {
        // Money items may stand elsewhere in the game too. Climbing from each through its parents
        // keeps those that lie inside this view.
        for (const Node* up = money; up; up = up->parent()) {
            if (up == &view) won.push_back(money);
        }
    }
    ASSERT_EQ(won.size(), 2u);
    // Sorts by the left edge, as the order in which they are found says nothing of their places:
    // the first is then the reputation and the second the practice.
    std::ranges::sort(won, {}, [](const MoneyItem* money) { return money->stageBounds().x; });
    for (const MoneyItem* money : won) {
        EXPECT_EQ(drawnLook(money->moneyText()), GameConfig::isPhone() ? "32 0x000000" : "32 0xFFFFFF")
            << money->moneyText()->text();
    }
    EXPECT_EQ(won[0]->moneyText()->text(), "99,999");
    EXPECT_LT(won[0]->moneyText()->stageBounds().right(), won[1]->bg()->stageBounds().x);
    if (!GameConfig::isPhone()) {
        EXPECT_LT(won[1]->moneyText()->stageBounds().right(), view.battleStart->stageBounds().x)
            << won[1]->moneyText()->text();
        // What follows are the phone's sizes and inks, so the tablet is done here.
        return;
    }
    // The faction and the inspire lines at the plain field's size, which they hold; the counters and the end time
    // at the card's and the banner's, as the counters at 32 do not hold their boxes.
    for (const TextField* text : {view.faction.get(), view.encourage.get()}) {
        ASSERT_FALSE(text->text().empty());
        EXPECT_EQ(drawnLook(text), "32 0x000000") << text->text();
    }
    EXPECT_EQ(drawnLook(view.endTime.get()), "22 0xFFFFFF") << view.endTime->text();
    for (const TextField* text : {view.mostKill.get(), view.currentKill.get(), view.wins.get(), view.losses.get()}) {
        // Each field must hold a text first, or its look would say nothing of what the player
        // reads.
        ASSERT_FALSE(text->text().empty());
        EXPECT_EQ(drawnLook(text), "22 0x000000") << text->text();
    }
}
