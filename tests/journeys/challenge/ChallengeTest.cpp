/*
 * Plays the challenge map and its duel through a scripted player and checks both what the client
 * sends and what it draws. The fixture logs a player in on the tree under test; openMap leads to
 * the map, openDuel goes on from there to the duel, and play runs one bout to its end. Reading
 * sent() or sentIds() empties the record of outgoing frames, so the helpers use up what they check
 * and a bare player.sent() clears the way for the next check. Bouts come either from the test
 * server after a tap or as messages pushed with player.receive, which need no request.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <regex>

#include "components/Button.h"
#include "components/ButtonWithTips.h"
#include "components/CheckBox.h"
#include "components/GameImage.h"
#include "lang/Texts.h"
#include "net/message/data/CommonItem.h"
#include "net/message/s2c/SiliconvalleyroadGCMessage.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "support/Frames.h"
#include "support/Rig.h"
#include "support/game/Hud.h"
#include "support/game/Player.h"
#include "support/game/WebGallery.h"
#include "view/challenge/ChallengeGuiguFace.h"
#include "view/challenge/ChallengeGuiguPanel.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/prompts/Alert.h"

namespace {

using testing::IsEmpty;

// The stand-in's gates: the first passed, the second in progress, two after it and the last locked by the level.
constexpr int inProgress = 1;  // the slot of gate 2
// Its boss shows 2, 1, 3, 3, 2 in turn: gesture 1 wins, then draws, then loses, and 2 then wins the gate.
constexpr int rock = 1, scissors = 2;
// Longer than a bout takes to play, so hearts and buttons read after this wait are those the bout
// left. Waits such as 300ms or 500ms fall in its middle.
constexpr auto boutTime = 6s;

class Challenge : public testing::TestWithParam<std::string> {
protected:
    Player player = enterGame(GetParam());

    ChallengeGuiguFaceBase* openMap() {
        openFunction(player, MainFuncButtonType::CHALLENGE_GUI_GU);
        tapFunction(player, MainFuncButtonType::CHALLENGE_GUI_GU);
        // Exact equality: one request for the map and nothing beside it. It also uses that frame
        // up, so a test that starts from here sees what its own taps send.
        EXPECT_EQ(player.sentIds(), std::vector<int>{12001});
        player.wait(300ms);
        // With no map on screen, at(0) throws and the test fails here rather than on a bad pointer
        // later.
        return player.all<ChallengeGuiguFaceBase>().at(0);
    }

    ChallengeGuiguPanelBase* openDuel() {
        ChallengeGuiguFaceBase* map = openMap();
        // The tap on the gate brings up its tip, and the Start button in the tip sends the
        // request. The request carries the gate's id, 2, and not its slot, 1.
        player.tap(map->building(inProgress));
        player.tap(tr(20017));  // Start
        EXPECT_EQ(player.sent(), frames({{12003, "00000002"}}));
        player.wait(300ms);
        return player.all<ChallengeGuiguPanelBase>().at(0);
    }

    /// A gesture, and the whole bout that the server answers with.
    void play(ChallengeGuiguPanelBase* duel, int gesture) {
        player.tap(duel->gesture(gesture));
        // Read straight after the tap with no time passed, so the lock has to come from the tap
        // itself and not from the server's answer.
        EXPECT_FALSE(duel->gesture(gesture)->enable()) << "locked while the bout is pending";
        player.wait(boutTime);
    }

    // Builds a result for gate 2 that can be pushed without a tap. The nested part is the gate's
    // data after the bout, where 7 is the player's remaining hearts. The last value is the
    // outcome: 1 is won, and one without a strip of its own, such as 7, counts as lost.
    static gc::GC_SVROAD_GAME_RESULT bout(int outcome, std::vector<Ref<CommonItem>> rewards = {}) {
        return {{2, 0, std::move(rewards), "Boss", 1, 7, 20}, 1, 2, 1, 0, outcome};
    }
};
INSTANTIATE_TEST_SUITE_P(, Challenge, bothTrees);

TEST_P(Challenge, TheMapDrawsTheGatesAndOnlyTheTipOfTheGateInProgressLeadsIn) {
    ChallengeGuiguFaceBase* map = openMap();
    EXPECT_EQ(map->building(4)->signpostText()->text(), "Locked") << "whatever its name";
    EXPECT_TRUE(map->building(4)->lock()->visible());
    EXPECT_TRUE(map->building(0)->stamp()->visible()) << "passed";
    // Slot 2 waits for the gate before it but is not locked by the level, so it keeps its name,
    // while slot 4 above reads Locked.
    EXPECT_EQ(map->building(2)->signpostText()->text(), "Cloud Tower");
    ASSERT_TRUE(map->goMarker()->visible());
    const Rect post = *map->building(inProgress)->getGoEffectPos();
    // The marker stands at an offset from the gate's own effect position, 15 to the right and 100
    // up: a position of (200, 300) would put it at (215, 200).
    EXPECT_EQ(map->goMarker()->position(), (Point{post.x + 15, post.y - 100}));

    player.tap(map->building(2));
    // The tip is read in two ways: sees finds the stage's name run on to the words before it,
    // while texts gives the same line with a space between them.
    EXPECT_TRUE(player.sees("Need to pass stageData Park")) << "the gate before, in red";
    EXPECT_THAT(player.texts(), testing::Contains(testing::HasSubstr("Need to pass stage Data Park")))
        << "a word apart";
    player.tap(map->building(inProgress));
    EXPECT_THAT(player.sentIds(), IsEmpty()) << "touching the gate sends nothing";
    player.tap(tr(20017));  // Start
    EXPECT_EQ(player.sent(), frames({{12003, "00000002"}}));
    player.wait(300ms);
    EXPECT_TRUE(PanelManager::getInstance()->shows(PanelType::PANEL_CHALLENGE_GUI_GU));

    // The duel is closed first, as the back button tapped next is the map's.
    PanelManager::getInstance()->closeCurrentPanel();
    player.tap(map->backBtn);
    player.wait(1s);
    EXPECT_EQ(FaceManager::getInstance()->currentShowFaceType(), FaceType::FACE_SubCompanyMap);
    // The map is read after another face has taken its place, which relies on the face object
    // outliving its time on screen.
    EXPECT_FALSE(map->goMarker()->visible());
}

// The gates keep clear of the back button and of the edge of the map, and the padlock of a locked one shows in its
// own colours in front of the greyed building and signpost.
TEST_P(Challenge, TheGatesStayOnTheMapAndThePadlockShows) {
    ChallengeGuiguFaceBase* map = openMap();
    player.wait(1s);
    const Rect back = map->backBtn->stageBounds();
    // The map's height in its own units, 960 on the phone and 768 on the tablet, is turned into
    // stage units so that it compares with stageBounds at whatever scale the stage has.
    const double mapBottom = map->localToGlobal({0, GameConfig::isPhone() ? 960.0 : 768.0}).y;
    int gates = 0;
    for (const GameImage* picture : player.all<GameImage>()) {
        const Node* gate = picture->parent();
        // A gate's picture is a GameImage whose grandparent is the map: picture, gate, map. Images
        // at other depths are passed over.
        if (!gate || gate->parent() != map) continue;
        ++gates;
        const Rect place = picture->stageBounds();
        EXPECT_FALSE(place.intersects(back)) << place.x << ", " << place.y;
        EXPECT_LE(place.bottom(), mapBottom + 0.5) << place.x << ", " << place.y;
    }
    // Without this count the loop could pass by matching no picture at all.
    EXPECT_EQ(gates, ChallengeGuiguFaceBase::BUILDING_MAX);
    const auto* locked = map->building(4);
    EXPECT_TRUE(locked->lock()->filters().empty()) << "not greyed with its building";
    // The comparison takes the order in which all lists the nodes as the drawing order, where a
    // later index is nearer to the front.
    const auto nodes = player.all<Node>();
    EXPECT_GT(std::ranges::find(nodes, locked->lock()) - nodes.begin(),
              std::ranges::find(nodes, locked->signpostText()) - nodes.begin())
        << "in front of the signpost";
}

TEST_P(Challenge, AShortListKeepsTheOtherGatesAndALongOneShowsItsFirstFive) {
    ChallengeGuiguFaceBase* map = openMap();
    // Three gates for five slots. None of them has the state 2, which means in progress: Seven has
    // 3, Eight has 0 and needs level 99, and Nine has 1 and waits for Eight. The slots after them
    // get no data and keep what they had.
    player.receive(gc::GC_SVROAD_PANEL{
        {{7, 1, "Seven", 3, "", "", 0}, {8, 2, "Eight", 0, "", "", 99}, {9, 3, "Nine", 1, "Eight", "", 0}}});
    EXPECT_EQ(map->building(0)->signpostText()->text(), "Seven");
    EXPECT_EQ(map->building(1)->signpostText()->text(), "Locked");
    EXPECT_EQ(map->building(3)->signpostText()->text(), "Robot Hall") << "kept from before";
    EXPECT_FALSE(map->goMarker()->visible()) << "no gate of this list is in progress";

    gc::GC_SVROAD_PANEL many;
    // Seven gates, each in progress, for five slots: gates 6 and 7 find no place, and the marker
    // settles on slot 4, the last shown, rather than on the first match.
    for (int i = 1; i <= 7; ++i) many.gates.push_back({i, 1, "Gate " + std::to_string(i), 2, "", "", 0});
    player.receive(many);
    EXPECT_EQ(map->building(4)->signpostText()->text(), "Gate 5");
    EXPECT_EQ(map->goMarker()->position().x, map->building(4)->getGoEffectPos()->x + 15) << "the last in progress";
}

TEST_P(Challenge, EachBoutPlaysThroughAndTheSecondWinPassesTheGate) {
    ChallengeGuiguPanelBase* duel = openDuel();
    // Hearts of boss and player over the four bouts: 2 and 8 at the start, 1 and 8 after the win,
    // the same after the draw, 1 and 7 after the loss. The final win takes the boss's last heart.
    EXPECT_EQ(duel->boss()->hearts(), 2);
    EXPECT_EQ(duel->player()->hearts(), 8);
    EXPECT_TRUE(duel->player()->jiaZhuBtn->visible()) << "fewer than ten hearts";

    play(duel, rock);  // won
    EXPECT_EQ(player.sent(), frames({{12007, "00000002 00000001 00000001"}}));
    EXPECT_TRUE(duel->gesture(rock)->enable());
    EXPECT_EQ(duel->boss()->hearts(), 1);
    play(duel, rock);  // drawn
    EXPECT_TRUE(duel->gesture(rock)->enable());
    EXPECT_EQ(duel->boss()->hearts(), 1);
    EXPECT_EQ(duel->player()->hearts(), 8);
    play(duel, rock);  // lost
    EXPECT_TRUE(duel->gesture(rock)->enable());
    EXPECT_EQ(duel->player()->hearts(), 7);
    player.sent();

    play(duel, scissors);  // won, and the gate is passed
    ASSERT_TRUE(player.sees("You passed the stage!"));
    // Clears the last bout's frames, so that the check after OK sees the map's request alone.
    player.sent();
    player.tap(player.all<Alert>().at(0)->okButton);
    EXPECT_EQ(player.sentIds(), std::vector<int>{12001}) << "the map again";
    EXPECT_FALSE(duel->inShow());
    player.wait(2s);
    // The map is looked up anew once its answer has come; the marker has gone from slot 1 to slot
    // 2.
    const auto map = player.all<ChallengeGuiguFaceBase>().at(0);
    EXPECT_TRUE(map->building(inProgress)->stamp()->visible());
    EXPECT_EQ(map->goMarker()->position().x, map->building(2)->getGoEffectPos()->x + 15) << "on to the next gate";
}

// Each side stands in its frame, "blueRect" on the phone, with the avatar in "touxiang"; on the tablets the side's
// frame is the duel's own, and "webBlueRect" frames the name while the avatar stands bare.
TEST_P(Challenge, TheSidesStandInTheFramesGivenThem) {
    ChallengeGuiguPanelBase* duel = openDuel();
    const bool phone = GameConfig::isPhone();
    // Pictures are compared by address, which works as long as the resource table hands out one
    // Image per key.
    const Image* sideFrame = EmbedResource::getEmbedResource(phone ? "blueRect" : "webTiaoZhanGuiguMidBg").get();
    const Image* nameFrame = EmbedResource::getEmbedResource("webBlueRect").get();
    const Image* avatarFrame = EmbedResource::getEmbedResource("touxiang").get();
    for (const ChallengeGuiguPanelBase::Player* side : {duel->boss(), duel->player()}) {
        const TextField* name = nullptr;
        const GameImage* avatar = nullptr;
        std::vector<const NineSlice*> frames;
        for (const Node* child : side->children()) {
            // The first text field among the side's children is its name, so a later one must not
            // replace it. For the avatar it is the last GameImage that counts.
            if (const auto* field = dynamic_cast<const TextField*>(child); field && !name) name = field;
            if (const auto* image = dynamic_cast<const GameImage*>(child)) avatar = image;
            if (const auto* frame = dynamic_cast<const NineSlice*>(child)) frames.push_back(frame);
        }
        ASSERT_TRUE(name && avatar);
        // Gives the pictures of the frames that lie exactly at a node, told by equal position and
        // equal width. An empty result means the node stands bare, and a second match would fail
        // the comparisons below.
        const auto framing = [&](const Node* node) {
            std::vector<const Image*> found;
            for (const NineSlice* frame : frames)
                if (frame->position() == node->position() && frame->width() == node->width())
                    found.push_back(frame->image());
            return found;
        };
        ASSERT_FALSE(frames.empty());
        EXPECT_EQ(frames.front()->image(), sideFrame) << "the side's frame, under all";
        EXPECT_EQ(framing(name), phone ? std::vector<const Image*>{} : std::vector{nameFrame}) << name->text();
        EXPECT_EQ(framing(avatar), phone ? std::vector{avatarFrame} : std::vector<const Image*>{});
    }
}

TEST_P(Challenge, TheNamesAndTheRiskNoteWriteInTheTextsOwnInk) {
    ChallengeGuiguPanelBase* duel = openDuel();
    const bool phone = GameConfig::isPhone();
    // The names are given their size and alignment only, the note under Risk nothing: the text field's own ink,
    // black, and on the phone its size, 32 (the tablets' box holds the note at 12). The names keep the white: on
    // the sides' blue frames the text field's own black reads at 1.6 : 1.
    for (const ChallengeGuiguPanelBase::Player* side : {duel->boss(), duel->player()}) {
        const TextField* name = nullptr;
        for (const Node* child : side->children())
            if (const auto* field = dynamic_cast<const TextField*>(child); field && !name) name = field;
        // Reading formatAt(0) needs a first character, hence the check that the name is not empty.
        ASSERT_TRUE(name && !name->text().empty());
        EXPECT_EQ(name->formatAt(0).size, phone ? 24 : 14) << name->text();
        EXPECT_EQ(name->formatAt(0).color, 0xFFFFFFu) << name->text();
    }
    const TextField* note = nullptr;
    for (const TextField* field : player.all<TextField>())
        if (field->text() == tr(20141)) note = field;
    ASSERT_TRUE(note);
    EXPECT_EQ(note->formatAt(0).size, phone ? 32 : 12);
    EXPECT_EQ(note->formatAt(0).color, 0u);
    EXPECT_FALSE(note->overflows());
}

// A won bout's rewards rise by their names, which are given no look of their own: the text field's own, black at 32,
// but on the phone, where they rise over the sides' blue frames, in white, and on the tablets at their sides' 14, as
// at 32 a name runs from the middle onto the player's frame.
TEST_P(Challenge, TheWonRewardsRiseByTheirNames) {
    ChallengeGuiguPanelBase* duel = openDuel();
    const auto reward = make<CommonItem>();
    reward->name = "Gold Chip";
    reward->icon = "501";
    reward->count = 1;
    // The reward is put into the gate's data ahead of the bout, which gesture 1 wins against the
    // boss's first 2.
    player.receive(gc::GC_SVROAD_GATE_PANEL{2, 0, {reward}, "Boss", 2, 8, 20});
    player.tap(duel->gesture(rock));  // won
    const TextField* name = nullptr;
    // The name shows during a part of the bout, so the search goes frame by frame instead of after
    // one long wait; 600 frames bound it if the name never comes.
    for (int frames = 0; frames < 600 && !name; ++frames) {
        player.waitFrames(1);
        // A field has to be visible and directly under the duel to count, which leaves out the
        // same words anywhere deeper.
        for (const TextField* field : player.all<TextField>())
            if (field->text() == "Gold Chip" && field->visible() && field->parent() == duel) name = field;
    }
    ASSERT_TRUE(name) << "the name rises once the reward has flown";
    const bool phone = GameConfig::isPhone();
    EXPECT_EQ(name->formatAt(0).color, phone ? 0xFFFFFFu : 0u);
    EXPECT_EQ(name->formatAt(0).size, phone ? 32 : 14);
    EXPECT_FALSE(name->formatAt(0).bold);
    if (!phone)
        EXPECT_LE(name->stageBounds().right(), duel->player()->stageBounds().x) << "clear of the player's frame";
    EXPECT_TRUE(name->filters().empty());
}

TEST_P(Challenge, TheServerUnlocksAtAnyTimeAndClosesTheDuel) {
    ChallengeGuiguPanelBase* duel = openDuel();
    player.tap(duel->gesture(rock));
    player.wait(300ms);
    // The lock has to be seen first, or the unlocking below would prove nothing.
    ASSERT_FALSE(duel->gesture(rock)->enable());
    player.receive(gc::GC_REPLY_CLIENT{});
    EXPECT_TRUE(duel->gesture(rock)->enable()) << "in the middle of the bout";
    EXPECT_TRUE(duel->riskBox()->enable());

    player.receive(gc::GC_GATEPANEL_EXIT{});
    EXPECT_FALSE(duel->inShow());
    // Both messages reach a duel that is already closed: the bout must not start its strips, and a
    // second exit must change nothing.
    player.receive(bout(3));
    player.receive(gc::GC_GATEPANEL_EXIT{});
    EXPECT_FALSE(duel->animating()) << "a closed duel drops what comes";
}

TEST_P(Challenge, RiskTicksAtOnceAndAddBuysHearts) {
    ChallengeGuiguPanelBase* duel = openDuel();
    player.sent();
    player.tap(duel->riskBox());
    EXPECT_TRUE(duel->riskBox()->selected());
    EXPECT_EQ(player.sent(), frames({{12005, "00000002"}}));
    // The tip carries markup, so whatever stands between angle brackets is cut out before the
    // words are matched as a whole.
    const std::string tip = std::regex_replace(duel->player()->jiaZhuBtn->tipsMsgInfo, std::regex("<[^>]*>"), "");
    EXPECT_THAT(tip, testing::MatchesRegex("Cost [0-9]+ diamonds to buy HP")) << "the price a word apart";
    player.tap(duel->player()->jiaZhuBtn);
    EXPECT_EQ(player.sent(), frames({{12006, "00000002"}}));
    player.wait(300ms);
    EXPECT_EQ(duel->player()->hearts(), 9);
    EXPECT_TRUE(duel->riskBox()->selected()) << "the next gate data sets it, as the server keeps it";
}

TEST_P(Challenge, ABoutWhoseStripsCannotPlayStillEnds) {
    ChallengeGuiguPanelBase* duel = openDuel();
    // The bout is pushed without a tap, so the buttons are locked by hand. Otherwise finding them
    // enabled afterwards would not show that the bout's end unlocked them.
    duel->setOPBtnState(false);
    player.receive(bout(7));  // an outcome without a strip of its own counts as lost
    player.wait(boutTime);
    EXPECT_TRUE(duel->gesture(rock)->enable()) << "as if the strip had played";
    EXPECT_EQ(duel->player()->hearts(), 7);

    // Fresh gate data puts the hearts back to 2 and 8 before the second bout.
    player.receive(gc::GC_SVROAD_GATE_PANEL{2, 0, {}, "Boss", 2, 8, 20});
    duel->setOPBtnState(false);
    player.receive(bout(1));  // won, with no reward to fly
    player.wait(boutTime);
    EXPECT_TRUE(duel->gesture(rock)->enable());
    // On android this holds whatever animating returns, so the calm is demanded of the tablet
    // alone.
    EXPECT_FALSE(duel->animating() && GetParam() != "android") << "the tablet calms after a won bout";
}

TEST_P(Challenge, ClosingInTheMiddleOfAPassingBoutRefreshesTheMapWithoutTheAlert) {
    ChallengeGuiguPanelBase* duel = openDuel();
    player.sent();
    auto passing = bout(1);
    passing.passed = 1;
    player.receive(passing);
    // Half a second in, the bout is still playing when the panel is closed from outside.
    player.wait(500ms);
    PanelManager::getInstance()->closePanelByType(duel->panelType());
    EXPECT_EQ(player.sentIds(), std::vector<int>{12001});
    // Waits past the time at which the bout would have ended, so that a leftover timer raising the
    // alert or asking for the map again would show up below.
    player.wait(boutTime);
    EXPECT_FALSE(player.sees("You passed the stage!"));
    EXPECT_THAT(player.sentIds(), IsEmpty());
}

}  // namespace

namespace {

class ChallengeGallery : public testing::TestWithParam<TreeAndLanguage> {};
INSTANTIATE_TEST_SUITE_P(, ChallengeGallery, bothTreesAndLanguages);
// A second instantiation of one suite needs a prefix of its own, as the first has taken the empty
// one.
INSTANTIATE_TEST_SUITE_P(Web, ChallengeGallery, webTreeAndLanguages);

TEST_P(ChallengeGallery, Screens) {
    // The parameter is a tree with a language; std::apply spreads it over the two arguments of
    // enterGame.
    Player player = std::apply(enterGame, GetParam());
    const auto shot = [&](const std::string& name) {
        galleryShot(player.shotName("challenge-" + name));
        EXPECT_THAT(player.clippedTexts(), IsEmpty()) << name;
    };
    openFunction(player, MainFuncButtonType::CHALLENGE_GUI_GU);
    openFunctionOnAnyTree(player, MainFuncButtonType::CHALLENGE_GUI_GU);
    player.wait(1s);
    const auto map = player.all<ChallengeGuiguFaceBase>().at(0);
    player.tap(map->building(2));
    shot("locked-tip");
    player.tap(map->building(inProgress));
    shot("start-tip");
    player.tap(tr(20017));  // Start
    player.wait(600ms);
    const auto duel = player.all<ChallengeGuiguPanelBase>().at(0);
    player.tap(duel->gesture(rock));
    // Two seconds in, the gestures are on view; the four seconds waited after the picture complete
    // the six a bout is given.
    player.wait(2s);
    shot("revealed");
    player.wait(4s);
    // A won bout's rewards rise by their names from the middle of the window.
    const auto reward = make<CommonItem>();
    reward->name = "Gold Chip";
    reward->icon = "501";
    reward->count = 1;
    player.receive(gc::GC_SVROAD_GATE_PANEL{2, 0, {reward, reward}, "Boss", 2, 8, 20});
    duel->setOPBtnState(false);
    // This win is pushed past the server, so the boss's order there does not move on from the
    // first bout. The loop below therefore meets 1, 3 and 3: rock draws, rock loses, and scissors
    // wins the gate.
    player.receive(gc::GC_SVROAD_GAME_RESULT{{2, 0, {}, "Boss", 1, 8, 20}, 1, 2, 1, 0, 1});
    for (int frames = 0; frames < 600 && !player.sees("Gold Chip"); ++frames) player.waitFrames(1);
    shot("reward-names");
    player.wait(6s);
    for (const int gesture : {rock, rock, scissors}) {
        player.tap(duel->gesture(gesture));
        player.wait(6s);
    }
    shot("passed");
}

}  // namespace
