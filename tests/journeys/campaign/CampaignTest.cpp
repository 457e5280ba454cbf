/*
 * Drives the campaign's map face through a simulated player and checks the messages that leave the
 * client, the state of the map and the places and looks of what is drawn. A test enters the game,
 * opens the normal or the elite map, taps points and bars, and lets the simulated time run so that
 * walks, answers and fades can finish before it looks. Sent messages are taken out as they are
 * read, so a test drops the opening's messages before it compares those of a later step. Free
 * helper functions gather what covers what, from stage bounds and painting order, and return lists
 * whose emptiness is the check. Some tests put their own handler or message into the server, to
 * lay out roads and drops of every size they need.
 */
#include <algorithm>
#include <tuple>
#include <vector>

#include "components/Button.h"
#include "components/ButtonWithTips.h"
#include "components/MissionGoEffect.h"
#include "components/MoneyItem.h"
#include "lang/Texts.h"
#include "model/ModelWriter.h"
#include "model/PlayerDataLocator.h"
#include "model/TuiTuModelLocator.h"
#include "model/battle/BattleReportCenter.h"
#include "model/battle/WebGroupBattleReportCenter.h"
#include "net/message/s2c/HumanGCMessage.h"
#include "net/message/s2c/MissionGCMessage.h"
#include "platform/Clock.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Filter.h"
#include "platform/text/TextField.h"
#include "resource/Effect.h"
#include "resource/figures/Runner.h"
#include "shell/GameConfig.h"
#include "shell/ReflectUtil.h"
#include "shell/StageManager.h"
#include "shell/Tree.h"
#include "shell/constants/BattleType.h"
#include "shell/constants/MainFuncButtonType.h"
#include "shell/events/BattleEvents.h"
#include "shell/events/TutorialEvents.h"
#include "support/ScreenProbe.h"
#include "support/game/Hud.h"
#include "support/game/Player.h"
#include "support/game/SwipedPages.h"
#include "view/campaign/GuanQiaSlipContent.h"
#include "view/campaign/MapPoint.h"
#include "view/campaign/MissionMap.h"
#include "view/campaign/MissionMapFace.h"
#include "view/campaign/StagePlan.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/links/LinkManager.h"
#include "view/common/lists/ViewScrollHolder.h"
#include "view/common/tutorial/GuideManager.h"
#include "view/common/tutorial/GuideMessageBox.h"
#include "view/groupbattle/GroupBattleResult.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The campaign messages that the client sent, without the others.
std::vector<Frame> campaignSent(Player& player) {
    // Reading the sent messages also uses them up. That is why tests call this and drop the
    // result: otherwise the 3001 and 3003 of the opening would turn up in the comparison after the
    // next tap.
    std::vector<Frame> found;
    for (const Frame& frame : player.sent()) {
        // The window of repeated battles lies outside the range 3001 to 3012 and is let through by
        // its own type; it is the 7001 that the expectations below name.
        if ((frame.id >= 3001 && frame.id <= 3012) || frame.id == MessageType::CG_OPEN_CLEAN_MISSION_DLG)
            found.push_back(frame);
    }
    return found;
}

// The parameter names the client to enter as. GoogleTest builds a new fixture for each test and
// parameter, so no test sees the progress that another one made in the game.
class Campaign : public testing::TestWithParam<std::string> {
protected:
    // The function is opened first so that it has a button to tap. The second of waiting covers
    // the frames in which the road, its names and the details' pane follow the face, so callers
    // may use all of them at once.
    MissionMapFaceBase& open(int function) {
        openFunction(player, function);
        tapFunction(player, function);
        player.wait(1s);
        return *player.all<MissionMapFaceBase>().at(0);
    }
    // The two maps differ in the type that the client sends with 3001: 0 for the normal map, 1 for
    // the elite one.
    MissionMapFaceBase& openNormal() { return open(MainFuncButtonType::MISSION_MAP); }
    MissionMapFaceBase& openElite() { return open(MainFuncButtonType::JINGYING_MAP); }
    /// Leaves for the home face and comes back, which asks for the map again.
    void reopen(int function) {
        // Tests keep using the map that they took before this call, so it counts on the face
        // outliving its time behind the home face. A test that clears the faces must fetch the map
        // anew.
        Doors::home();
        player.wait(500ms);
        open(function);
    }

    /// Taps the point where the runner would stand on it.
    void tapPoint(MapPointBase* point) {
        // The stand is an offset in the point's own coordinates, and localToGlobal brings in the
        // map's scale and scrolling. A client that is not a phone uses the tablet's offset.
        player.tapAt(point->localToGlobal(GameConfig::isPhone() ? StagePlan::phone::stand : StagePlan::tablet::stand));
    }
    void tapStage(MissionMapBase& map, int stage) {
        // Stages count from 0 here, while the messages carry their ids: index 3 is stage 104 on
        // the first map and index 4 is 105. The four seconds let the runner arrive, after which
        // the bars show again.
        tapPoint(map.mapPoints.at(std::size_t(stage)));
        player.wait(4s);
    }
    /// The battle's loading screen takes the mask away, as the battle would.
    void fight(MissionMapBase& map) {
        // The half second leaves time for the server's report to arrive. With the mask still up,
        // the taps and the return to the map that follow would meet the loading screen.
        player.tap(map.startBar.get());
        player.wait(500ms);
        MaskLoading::hide(MaskLoadingType::BATTLE_GET_REPORT_PROGRESS);
    }

    // A member initialiser may call GetParam because GoogleTest sets the parameter before it
    // constructs the fixture.
    Player player = enterGame(GetParam());
};
INSTANTIATE_TEST_SUITE_P(, Campaign, bothTrees);

TEST_P(Campaign, TheRunnerGoesWithItsMap) {
    // The count starts before the map opens, so that the runner's creation falls within it.
    Census::start();
    openNormal();
    ASSERT_EQ(Census::count()["Runner"], 1);
    Doors::home();
    player.wait(500ms);
    // Going home alone does not settle the matter, as a face may be kept for the next visit.
    // Clearing the faces drops it, and the runner must go with it instead of being held by
    // something else.
    FaceManager::getInstance()->clearAllFace();
    player.wait(500ms);
    EXPECT_EQ(Census::count()["Runner"], 0);
}

TEST_P(Campaign, TheMapOpensOnTheStageBeforeTheFurthestAndShowsItsDetails) {
    MissionMapFaceBase& face = openNormal();
    // The body of each message is two 32-bit numbers in hex. 3001 with two zeros names no map and
    // asks for the normal type; 3003 then asks for the details of map 1 and stage 0x68, which is
    // 104.
    EXPECT_EQ(campaignSent(player), frames({{3001, "00000000 00000000"}, {3003, "00000001 00000068"}}));
    MissionMapBase& map = *face.map();
    EXPECT_EQ(map.mapPoints.size(), 6u);
    // The runner waits on the furthest beaten stage, index 3, and the marker points one further,
    // at index 4, the next to be fought.
    EXPECT_EQ(map.runner()->currentIndex, 3);
    EXPECT_EQ(map.goEffect->index, 4);
    EXPECT_TRUE(map.startBar->shown());
    EXPECT_TRUE(map.saoDangBar && map.saoDangBar->shown()) << "the stage is beaten";
    EXPECT_TRUE(player.sees("Old Town"));
    EXPECT_TRUE(player.sees(GameConfig::isPhone() ? "Share:66%" : "Share:"));
    EXPECT_TRUE(player.sees("Win Tea House over to your company's side."));
    EXPECT_TRUE(face.slipContent()->onShow());
    // Either label is accepted at the road's end, since this check is only about the way on being
    // named at all.
    EXPECT_TRUE(player.sees("Locked") || player.sees("Ceremony Zone"));
    EXPECT_FALSE(map.nextPoint()->starBar()->shown()) << "a way to another map has no stars";
}

// The server answers the map and then the stage's details within the frame that builds the face; over a network
// each would come later. The face paints first, the road follows in the next frame with what came meanwhile (the marks
// of a new function) in its order, the stages' names and the bars over it, whose lettering glows, in the frame after,
// and the details' pane in a frame after the road's.
TEST_P(Campaign, TheFirstOpeningPaintsTheFaceTheRoadAndTheDetailsInFramesOfTheirOwn) {
    // the road's points, a badge on them, their names and bars drawn, the details' pane
    using Painted = std::tuple<std::size_t, bool, bool, bool>;
    // One entry for each finished frame in which the map exists, so the index tells how many
    // frames after the map's first one something appeared.
    std::vector<Painted> painted;
    Object listener;
    // Connected before the map is opened; otherwise the first frames, which are the point of this
    // test, would pass unseen.
    Clock::frameEnded().connect(&listener, [&] {
        const auto faces = player.all<MissionMapFaceBase>();
        // Frames before the face and its map exist are left out, so entry 0 is the first frame
        // that paints the map and not the first frame after the tap.
        if (faces.empty() || !faces.front()->map()) return;
        const MissionMapBase& map = *faces.front()->map();
        const bool marked =
            std::ranges::any_of(map.mapPoints, [](const auto& point) { return point->badge()->image(); });
        // A bar that is not shown does not hold this back, but one that is still fading in does:
        // it has to stand at full alpha.
        const bool lettered =
            std::ranges::all_of(map.mapPoints, [](const auto& point) { return point->nameText()->shown(); }) &&
            (!map.startBar->shown() || map.startBar->alpha() == 1);
        // all_of is true for an empty road, so the names count as drawn only once there are
        // points. Without that, the first frame would report names over a map that has none.
        painted.emplace_back(map.mapPoints.size(), marked, !map.mapPoints.empty() && lettered,
                             faces.front()->slipContent() != nullptr);
    });
    const MissionMapFaceBase& face = openNormal();
    // Asserted and not just expected, because the entries 0 to 2 are read by index below.
    ASSERT_GE(painted.size(), 4u);
    EXPECT_EQ(painted[0], Painted(0, false, false, false));
    EXPECT_EQ(painted[1], Painted(6, true, false, false));
    // Only the names are checked in this frame. Whether the details' pane has come by then is left
    // open; the last entry requires it.
    EXPECT_TRUE(std::get<2>(painted[2])) << "the names follow the road";
    EXPECT_EQ(painted.back(), Painted(6, true, true, true));
    EXPECT_TRUE(face.map()->startBar->shown());
    EXPECT_EQ(face.map()->startBar->alpha(), 1);
}

TEST_P(Campaign, StartIsTappedOnceInItsLockAndTheMarkedStageIsAGroupBattle) {
    MissionMapBase& map = *openNormal().map();
    // Drops the opening's 3001 and 3003, so that the comparison below holds the start alone.
    campaignSent(player);
    // Taken before the fight, because the second tap has to land where the bar stood even if the
    // bar has gone or is covered by then.
    const Point start = map.startBar->stageBounds().center();
    fight(map);
    player.tapAt(start);  // on whatever covers the map by now
    // A single 3005 for two taps: the second one must neither start another battle nor reach the
    // map beneath what covers it.
    EXPECT_EQ(campaignSent(player), frames({{3005, "00000001 00000068"}}));
    // Stage 104 answers with a group battle, whose report goes to a centre of its own. The
    // ordinary stage 105 further down leaves its report in BattleReportCenter instead.
    EXPECT_TRUE(WebGroupBattleReportCenter::getInstance()->report());
    // The group battle plays, and its result leads back to the map.
    const auto* result = ScreenProbe::panel<GroupBattleResultBase>(PanelType::GROUP_BATTLE_RESULT).get();
    // The length of the battle is not fixed, so the loop steps one frame at a time until the
    // result shows, and gives up after 6000 frames. The pointer is checked each time because the
    // panel may not exist.
    for (int frames = 0; frames < 6000 && !(result && result->inShow()); ++frames) player.waitFrames(1);
    ASSERT_TRUE(result && result->inShow());
    player.tapAt(result->localToGlobal({20, 20}));
    ASSERT_EQ(FaceManager::getInstance()->currentShowFaceType(), FaceType::FACE_MISSION_MAP);
    player.wait(1s);
    // The return to the map may send messages of its own, which do not belong to the walk that
    // follows.
    campaignSent(player);

    tapStage(map, 4);
    EXPECT_EQ(map.runner()->currentIndex, 4);
    // Walking to a stage asks for its details: 0x69 is 105, the stage at index 4.
    EXPECT_EQ(campaignSent(player), frames({{3003, "00000001 00000069"}}));
    fight(map);
    EXPECT_EQ(campaignSent(player), frames({{3005, "00000001 00000069"}}));
    // The report has to be there before the type is read, or the type could be one that some
    // earlier state left behind.
    ASSERT_TRUE(BattleReportCenter::getInstance()->report());
    EXPECT_EQ(BattleReportCenter::getInstance()->battleType(), BattleType::MISSION);
}

TEST_P(Campaign, AWonStageShowsItsStarsAndACheerOnReturn) {
    MissionMapBase& map = *openNormal().map();
    tapStage(map, 4);
    fight(map);
    // Tells the client of a win with three stars, as the end of a battle would. The map only acts
    // on it when it is shown again, hence the return through the home face.
    NResponder::dispatch(ApplicationCMD::BATTLE_FIGHT_END, 3, BattleType::MISSION);
    reopen(MainFuncButtonType::MISSION_MAP);
    EXPECT_EQ(map.mapPoints.at(4)->stars(), 3);
    EXPECT_EQ(map.runner()->currentAction(), ActionType::HAPPY);
    EXPECT_EQ(map.goEffect->index, 5) << "the boss may be fought now";

    // Neither of these may raise a cheer: the first has no stars and so is a loss, the second is a
    // win with two stars but of the elite type, while the face shown is the normal one.
    NResponder::dispatch(ApplicationCMD::BATTLE_FIGHT_END, 0, BattleType::MISSION);
    NResponder::dispatch(ApplicationCMD::BATTLE_FIGHT_END, 2, BattleType::SPECIAL_MISSION);
    player.wait(3s);
    reopen(MainFuncButtonType::MISSION_MAP);
    EXPECT_NE(map.runner()->currentAction(), ActionType::HAPPY) << "a lost or an elite battle is not cheered here";
}

TEST_P(Campaign, FinishingAMapOpensTheNextWhichItsPointLeadsTo) {
    MissionMapBase& map = *openNormal().map();
    // Stage 4 has to be beaten before the last one, index 5, can be fought, and the map has to be
    // asked for again before it shows the change.
    tapStage(map, 4);
    fight(map);
    reopen(MainFuncButtonType::MISSION_MAP);
    campaignSent(player);
    tapPoint(map.nextPoint());
    // With the boss at index 5 unbeaten, a tap on the way on must not even ask the server.
    EXPECT_THAT(campaignSent(player), IsEmpty()) << "the next map is locked";

    tapStage(map, 5);
    fight(map);
    reopen(MainFuncButtonType::MISSION_MAP);
    // The hint to the next map belongs to the phone's map class, so the cast is made on the phone
    // only. A cast to a reference throws if the map is of another class.
    if (GameConfig::isPhone()) {
        EXPECT_TRUE(dynamic_cast<MissionMap&>(map).firstDoneMap);
        EXPECT_TRUE(player.sees("Click Ceremony"));
        EXPECT_TRUE(map.startBar->shown()) << "the bars stay beside the runner while the hint shows";
        const Rect hint = player.all<GuideMessageBox>().at(0)->stageBounds();
        // Goes over the points on the whole stage and not just map.mapPoints, so that the ways to
        // the other maps are held to the same rule.
        for (const MapPointBase* point : player.all<MapPointBase>())
            EXPECT_FALSE(hint.intersects(point->stageBounds())) << "the hint covers a stage";
    }
    campaignSent(player);
    tapPoint(map.nextPoint());
    player.wait(1s);
    // The first number is now the wanted map, 2. No 3003 follows, because the runner starts at the
    // entry and not on a stage.
    EXPECT_EQ(campaignSent(player), frames({{3001, "00000002 00000000"}}));
    EXPECT_TRUE(player.sees("Ceremony Zone"));
    EXPECT_EQ(map.runner()->currentIndex, MissionMapBase::entry);
    // On the new map nothing is beaten, so the marker lies on its first stage while the runner
    // stands before it.
    EXPECT_EQ(map.goEffect->index, 0);
    EXPECT_EQ(GuideManager::getInstance()->currentGuideStep(), nullptr);
}

/// The share stands under the map's name, centred with it across the header in a box of its own width: on the phone
/// 180 under the campaign's name of 200, as wide as the name on its elite maps; on the tablet both 160.
TEST_P(Campaign, TheShareIsCentredInItsWidth) {
    // Each pair gives the designed width of the share; the name's designed width is worked out in
    // the body. On the phone this makes 180 / 200 = 0.9 on the normal map and 200 / 200 = 1 on the
    // elite one, on the tablet 1 on both.
    for (const auto& [function, share] :
         {std::pair{MainFuncButtonType::MISSION_MAP, GameConfig::isPhone() ? 180.0 : 160.0},
          std::pair{MainFuncButtonType::JINGYING_MAP, GameConfig::isPhone() ? 200.0 : 160.0}}) {
        MissionMapFaceBase& face = open(function);
        const TextField& name = *face.mapName();
        const TextField& rate = *face.finishRate();
        ASSERT_THAT(rate.text(), testing::StartsWith(tr(532))) << function;  // Share
        const double designedName = GameConfig::isPhone() ? 200 : 160;
        // The ratio of the widths is compared, so that a factor common to both fields cancels out.
        EXPECT_DOUBLE_EQ(rate.width() / name.width(), share / designedName) << function;
        // The centres are compared and not the left edges, which differ wherever the share is
        // narrower than the name.
        EXPECT_NEAR(rate.x() + rate.width() / 2, name.x() + name.width() / 2, 0.5) << function;
        EXPECT_FALSE(rate.overflows()) << function;
        // Back to the home face, where the next round finds the button of the other map.
        Doors::home();
        player.wait(500ms);
    }
}

/// The header's experience and stamina: white on the phone's band; on the tablet the normal map gives them 0x351300,
/// the elite map no ink, so they stand in the plain field's black there.
TEST_P(Campaign, TheHeadersAmountsTakeTheInkOfTheirMap) {
    const bool phone = GameConfig::isPhone();
    for (const auto& [function, ink] : {std::pair{MainFuncButtonType::MISSION_MAP, phone ? 0xFFFFFFu : 0x351300u},
                                        std::pair{MainFuncButtonType::JINGYING_MAP, phone ? 0xFFFFFFu : 0x000000u}}) {
        MissionMapFaceBase& face = open(function);
        int amounts = 0;
        for (const MoneyItem* item : player.all<MoneyItem>()) {
            // Amounts elsewhere on the stage do not take the map's ink, and an item without text
            // has no format to read, so both are passed over.
            if (!face.contains(item) || !item->moneyText() || item->moneyText()->text().empty()) continue;
            EXPECT_EQ(item->moneyText()->formatAt(0).color, ink) << function << " " << item->moneyText()->text();
            ++amounts;
        }
        // The count keeps the loop from passing with nothing checked, should the items be moved
        // out of the face or lose their text.
        EXPECT_EQ(amounts, 2) << function << ": the experience and the stamina";
        Doors::home();
        player.wait(500ms);
    }
}

// The map's name is white and not bold, glowing on both maps of the phone and on the tablets' elite map, and so is
// the phone's normal map's share, while the elite map's share is plain white; the tablets' normal map, which gives its
// name no ink, names it in the text field's black on its plate, and its share stands plain white; the
// stage names are white on their plates and the ways' names white and glowing, none
// outlined or bold; the bars' labels are white with their bevel alone, of 24 on the phone and Reset's of 18.
TEST_P(Campaign, TheMapsTextsStandInTheLooksGivenThem) {
    const bool phone = GameConfig::isPhone();
    // The tuples hold, for each map, the name's size and ink, and whether the name and the share
    // glow. The share's ink is white throughout and so is checked as a constant.
    for (const auto& [function, nameSize, nameInk, nameGlows, shareGlows] :
         {std::tuple{MainFuncButtonType::MISSION_MAP, phone ? 32 : 16, phone ? 0xFFFFFFu : 0x000000u, phone, phone},
          std::tuple{MainFuncButtonType::JINGYING_MAP, phone ? 24 : 18, 0xFFFFFFu, true, false}}) {
        MissionMapFaceBase& face = open(function);
        const TextField& name = *face.mapName();
        ASSERT_FALSE(name.text().empty()) << function;
        EXPECT_EQ(name.formatAt(0).size, nameSize) << function;
        EXPECT_EQ(name.formatAt(0).color, nameInk) << function;
        EXPECT_FALSE(name.formatAt(0).bold) << function;
        // Must hold before filters()[0] is read; an expectation that lets the test run on would
        // index an empty list.
        ASSERT_EQ(name.filters().size(), nameGlows ? 1u : 0u) << function;
        if (nameGlows) EXPECT_TRUE(std::holds_alternative<GlowFilter>(name.filters()[0])) << function;
        const TextField& share = *face.finishRate();
        EXPECT_EQ(share.formatAt(0).color, 0xFFFFFFu) << function;
        EXPECT_FALSE(share.formatAt(0).bold) << function;
        EXPECT_EQ(share.filters().size(), shareGlows ? 1u : 0u) << function;
        MissionMapBase& map = *face.map();
        int stages = 0;
        for (const Ref<MapPointBase>& point : map.mapPoints) {
            const TextField* stage = point ? point->nameText() : nullptr;
            // A place without a point or without a name is passed over, and the count after the
            // loop makes sure that at least one name was checked.
            if (!stage || stage->text().empty()) continue;
            ++stages;
            EXPECT_EQ(stage->formatAt(0).color, 0xFFFFFFu) << stage->text();
            EXPECT_EQ(stage->formatAt(0).align, Align::Center) << stage->text();
            EXPECT_FALSE(stage->formatAt(0).bold) << stage->text();
            EXPECT_THAT(stage->filters(), IsEmpty()) << stage->text();
        }
        EXPECT_GT(stages, 0) << function;
        for (const MapPointBase* way : {map.previousPoint(), map.nextPoint()}) {
            // A map need not have a way on both sides, and a way may carry no label.
            if (!way || !way->label()) continue;
            const TextField& label = *way->label();
            EXPECT_EQ(label.formatAt(0).color, 0xFFFFFFu) << label.text();
            EXPECT_FALSE(label.formatAt(0).bold) << label.text();
            ASSERT_EQ(label.filters().size(), 1u) << label.text();
            EXPECT_TRUE(std::holds_alternative<GlowFilter>(label.filters()[0])) << label.text();
        }
        // Start and Multiple on the normal map, Reset on the elite map's stage that needs one.
        const bool elite = function == MainFuncButtonType::JINGYING_MAP;
        // The bar to wait for depends on the map: the elite map's current stage offers Reset, the
        // normal one Start.
        const auto shown = [&] {
            return elite ? map.resetBar && map.resetBar->shown() : map.startBar && map.startBar->shown();
        };
        // Waits in steps of 250 ms for 20 seconds at most and goes on as soon as the bar shows. A
        // fixed wait would have to cover the slowest case each time.
        for (int steps = 0; steps < 80 && !shown(); ++steps) player.wait(250ms);
        ASSERT_TRUE(shown()) << function;
        std::vector<const Sprite*> bars{map.resetBar.get()};
        if (!elite) bars = {map.startBar.get(), map.saoDangBar.get()};
        for (const Sprite* bar : bars) {
            if (!bar) continue;  // Multiple stands on beaten stages only
            const TextField* label = nullptr;
            // Looks at the direct children only and keeps the last text among them, so a bar with
            // a second text would have that one checked instead.
            for (const Node* child : bar->children())
                if (const auto* line = dynamic_cast<const TextField*>(child)) label = line;
            ASSERT_TRUE(label);
            // Reset is a button and writes at the button's size; Single and Multiple at the text field's own, but
            // on the tablets' bar, too narrow for it, at 14.
            EXPECT_EQ(label->formatAt(0).size, elite ? (phone ? 24 : 16) : (phone ? 32 : 14)) << label->text();
            EXPECT_FALSE(label->overflows()) << label->text();
            EXPECT_EQ(label->formatAt(0).color, 0xFFFFFFu) << label->text();
            if (!elite) EXPECT_FALSE(label->formatAt(0).bold) << label->text();  // Reset is a button, bold as all
            ASSERT_EQ(label->filters().size(), 1u) << label->text();
            EXPECT_TRUE(std::holds_alternative<GradientBevelFilter>(label->filters()[0])) << label->text();
        }
        Doors::home();
        player.wait(500ms);
    }
}

TEST_P(Campaign, AnEliteStageIsResetBeforeItIsFoughtAgain) {
    // The second number of 3001 is 1 for the elite type. The stage in 3003 lies on map 0xb, which
    // is 11, and has the id 0x44e, which is 1102.
    MissionMapBase& map = *openElite().map();
    EXPECT_EQ(campaignSent(player), frames({{3001, "00000000 00000001"}, {3003, "0000000b 0000044e"}}));
    ASSERT_TRUE(map.resetBar);
    EXPECT_TRUE(map.resetBar->shown());
    EXPECT_FALSE(map.startBar->shown());
    // The bar is not hidden but not made at all, so code that handles both maps has to check the
    // pointer before use.
    EXPECT_FALSE(map.saoDangBar) << "elite stages have no repeated battles";

    player.tap(map.resetBar.get());
    player.wait(500ms);
    // The reset names the same map and stage as the details did. Its answer swaps the bars, and
    // only then is there a Start for the fight below to tap.
    EXPECT_EQ(campaignSent(player), frames({{3006, "0000000b 0000044e"}}));
    EXPECT_FALSE(map.resetBar->shown());
    fight(map);
    EXPECT_EQ(campaignSent(player), frames({{3005, "0000000b 0000044e"}}));
    EXPECT_EQ(BattleReportCenter::getInstance()->battleType(), BattleType::SPECIAL_MISSION);
}

TEST_P(Campaign, EachFaceTakesOnlyItsOwnMapType) {
    MissionMapBase& elite = *openElite().map();
    // Copied, because the answers below replace the map's data and the altered flags must not
    // change the stage itself.
    const auto stage = elite.stages().at(1);
    auto flags = stage;
    flags.showReset = 1;
    flags.canReset = 0;
    // These details are for the stage on which the elite runner stands, so they decide which bar
    // shows. showReset is 1 and canReset is 0, so Start has to show.
    player.receive(gc::GC_MISSION_ENEMY_INFO{{flags, {}}});
    EXPECT_TRUE(elite.startBar->shown()) << "Reset needs both flags";
    EXPECT_FALSE(elite.resetBar->shown());

    // A normal route that waits when an elite map is drawn moves nothing, and is gone.
    TuiTuModelLocator::edit(ModelWriter())->leadTo({0, 1, 105});
    // Sends the same elite map once more, with its own stages, so that it is drawn while the route
    // waits. Stage 105 belongs to the normal map 1.
    player.receive(gc::GC_ENTER_MISSION_STAGE{.stage = *TuiTuModelLocator::getInstance()->currentMapData,
                                              .enemies = elite.stages()});
    player.wait(2s);
    EXPECT_EQ(elite.runner()->currentIndex, 1);
    // A route that stayed would take hold the next time a normal map is drawn and send its runner
    // off.
    EXPECT_FALSE(TuiTuModelLocator::getInstance()->autoSearchRoadData());

    player.tap(player.all<MissionMapFaceBase>().at(0)->backBtn.get());
    MissionMapBase& normal = *openNormal().map();
    // An elite map sent while the normal face shows. It brings no stages, so a face that accepted
    // it would lose its own six, which is what the last check looks at.
    MissionStageInfoData foreign{.stateId = 12, .name = "Elsewhere", .opened = 1, .missionType = 1};
    player.receive(gc::GC_ENTER_MISSION_STAGE{.stage = foreign});
    // Here the stage id does belong to the shown map and only the type is wrong, so the face has
    // to refuse it by the type and not because the id is unknown.
    auto foreignStage = normal.stages().at(0);
    foreignStage.enemyType = 1;
    foreignStage.enemyDes = "Not for this face";
    player.receive(gc::GC_MISSION_ENEMY_INFO{{foreignStage, {}}});
    EXPECT_FALSE(player.sees("Elsewhere"));
    EXPECT_FALSE(player.sees("Not for this face"));
    EXPECT_EQ(normal.stages().size(), 6u);
}

TEST_P(Campaign, MultipleAndSweepAskForTheirWindow) {
    MissionMapBase& map = *openNormal().map();
    campaignSent(player);
    player.tap(map.saoDangBar.get());
    player.wait(500ms);
    // The first number tells the kind of window and the second what it is for: 1 with stage 0x68
    // (104) for Multiple, 2 with map 0xb (11) for the elite map's Sweep.
    EXPECT_EQ(campaignSent(player), frames({{7001, "00000001 00000068"}}));

    // The window has to go first, as it stands over the face whose back button is tapped next.
    PanelManager::getInstance()->closeCurrentPanel();
    player.tap(player.all<MissionMapFaceBase>().at(0)->backBtn.get());
    openElite();
    campaignSent(player);
    player.tap("Sweep");
    EXPECT_EQ(campaignSent(player), frames({{7001, "00000002 0000000b"}}));
}

TEST_P(Campaign, TheHeaderBuysStrengthTellsOfTheBlessingAndHidesRepeatsBelowTheirLevel) {
    // Both pieces of data are set before the map opens, because the face and its bars are built
    // from what is there at that time.
    PlayerDataLocator::edit(ModelWriter())->zhuFuMessage = ZhuFuMessage{.effect = 15, .num = 2};
    // The constant under 7001 is the level from which repeated battles are offered. A level of 99
    // is above the company's, so the bar that the same stage has elsewhere is not made.
    PlayerDataLocator::edit(ModelWriter())->setConstantDic({{7001, "99"}});
    MissionMapFaceBase& face = openNormal();
    EXPECT_FALSE(face.map()->saoDangBar) << "the company is below level 99";
    ASSERT_TRUE(face.blessingIcon()->shown());
    player.tap(face.blessingIcon());
    EXPECT_TRUE(player.sees("Blessed 2"));
    EXPECT_TRUE(player.sees("Quest Gold +15%"));
    player.sent();
    player.tap(player.all<ButtonWithTips>().at(0));
    // Read with sent() itself, since campaignSent would filter out a purchase of strength. The
    // message has no body.
    EXPECT_EQ(player.sent(), frames({{1818, ""}}));
}

}  // namespace

namespace {

/// Whether `top` is painted after `under`, which it then hides.
bool paintedOver(const Node* top, const Node* under) {
    // Climbs from `under` until a parent also lies on the line of `top`. Under that shared parent,
    // the child with the higher index is painted later together with its whole subtree. If the
    // branch of `top` is child 5 and that of `under` child 2, the answer is true.
    std::vector<const Node*> line;  // `top` and its ancestors
    for (const Node* node = top; node; node = node->parent()) line.push_back(node);
    for (const Node* node = under; node->parent(); node = node->parent()) {
        const auto common = std::ranges::find(line, node->parent());
        // At end() the parent is not shared yet. At begin() the parent is `top` itself, which has
        // no entry before it to compare; the next step then finds the same child on both sides and
        // gives false. A node is thus never said to hide what lies inside it.
        if (common == line.begin() || common == line.end()) continue;
        return node->parent()->childIndex(*(common - 1)) > node->parent()->childIndex(node);
    }
    // Reached when the two nodes share no parent, in which case neither can be said to be painted
    // over the other.
    return false;
}

/// The names and the labels of the ways to the other maps that a node hides.
std::vector<std::string> namesUnder(const MissionMapBase& map, const Node* cover) {
    // Only texts are gathered here; the cover is compared with each one's whole box, so the check
    // is stricter than one on the letters.
    std::vector<const TextField*> texts;
    for (const auto& point : map.mapPoints) texts.push_back(point->nameText());
    for (const MapPointBase* point : {map.previousPoint(), map.nextPoint()})
        if (point && point->label()) texts.push_back(point->label());
    std::vector<std::string> covered;
    for (const TextField* text : texts) {
        // Overlap alone is not enough: a name that is painted later stays readable on top of the
        // cover. Both the bounds and the painting order have to speak against it.
        if (text->shown() && !text->text().empty() && text->stageBounds().intersects(cover->stageBounds()) &&
            paintedOver(cover, text))
            covered.push_back(text->text());
    }
    return covered;
}

/// The points whose road tile holds the middle of the go marker's picture: the first is the one before the stages.
std::vector<int> tilesUnderTheGoMarker(const MissionMapBase& map) {
    const auto children = map.goEffect->children();
    // The marker has other children besides its picture, so its own bounds would not give the
    // middle of what the player takes for the marker.
    const auto picture = std::ranges::find_if(
        children, [](const auto& child) { return dynamic_cast<const Bitmap*>(child.get()) != nullptr; });
    const Point middle = (*picture)->stageBounds().center();
    // The way back goes in first, so entry i stands for stage i - 1. With six stages, -1 is the
    // way back, 0 to 5 are the stages and 6 is the way on.
    std::vector<const MapPointBase*> points{map.previousPoint()};
    for (const auto& point : map.mapPoints) points.push_back(point.get());
    points.push_back(map.nextPoint());
    std::vector<int> found;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Tiles can overlap, so more than one may hold the middle. All are returned, and the tests
        // demand exactly one.
        if (points[i]->road()->stageBounds().contains(middle)) found.push_back(int(i) - 1);
    }
    return found;
}

TEST_P(Campaign, TheGoMarkerLiesOnTheStageThatItMarks) {
    MissionMapBase& map = *openNormal().map();
    ASSERT_EQ(map.goEffect->index, 4);
    EXPECT_THAT(tilesUnderTheGoMarker(map), ElementsAre(4));
    tapPoint(map.mapPoints.at(4).get());
    // Three frames are enough to set the runner off and far too few for it to arrive, so the
    // marker is checked in mid-walk.
    player.waitFrames(3);
    EXPECT_EQ(map.runner()->currentAction(), ActionType::RUN);
    EXPECT_THAT(tilesUnderTheGoMarker(map), ElementsAre(4)) << "while the runner walks there";
}

// The go marker stands 20 above where the runner stands, or will stand, on the stage that it marks: when the map is
// laid out, and when a tap sends the runner on, ahead or back.
TEST_P(Campaign, TheGoMarkerStandsTwentyAboveWhereTheRunnerStandsOnItsStage) {
    MissionMapBase& map = *openNormal().map();
    const Point stand = GameConfig::isPhone() ? StagePlan::phone::stand : StagePlan::tablet::stand;
    const auto expectOn = [&](int stage, const char* moment) {
        ASSERT_EQ(map.goEffect->index, stage) << moment;
        // The 20 are taken off before the change to stage coordinates, so they are units of the
        // map and shrink or grow with it. Upwards is the negative direction of y.
        const Point expected = map.mapPoints.at(std::size_t(stage))->localToGlobal(stand - Point{0, 20});
        const Point marker = map.goEffect->localToGlobal({0, 0});
        EXPECT_NEAR(marker.x, expected.x, 0.01) << moment;
        EXPECT_NEAR(marker.y, expected.y, 0.01) << moment;
    };
    expectOn(4, "laid out");
    // The runner starts on stage 3, so the taps take it ahead by one, back by three and ahead by
    // one.
    const struct {
        int stage;
        const char* moment;
    } taps[] = {{4, "walking ahead to it"}, {1, "walking back to it"}, {2, "walking ahead again"}};
    for (const auto& tap : taps) {
        tapPoint(map.mapPoints.at(std::size_t(tap.stage)).get());
        player.waitFrames(3);
        expectOn(tap.stage, tap.moment);
        // Lets the walk end before the next tap, so that each walk starts from a known stage.
        player.wait(4s);
    }
}

TEST_P(Campaign, NoFigureMarkerOrBarHidesAStageName) {
    MissionMapBase& map = *openNormal().map();
    for (std::size_t stage = 0; stage < map.mapPoints.size(); ++stage) {
        // A stage that cannot be attacked takes no runner and shows no bars, so there is nothing
        // to compare on it.
        if (map.stages().at(stage).canAttack == 0) continue;
        tapStage(map, int(stage));
        ASSERT_TRUE(map.startBar->shown()) << stage;
        // The casts give the list one element type, as a braced list in a range-for cannot mix
        // pointers to different classes.
        for (const Node* cover : {static_cast<const Node*>(map.runner()), static_cast<const Node*>(map.goEffect.get()),
                                  static_cast<const Node*>(map.startBar.get())})
            EXPECT_THAT(namesUnder(map, cover), IsEmpty()) << stage;
        if (map.saoDangBar && map.saoDangBar->shown())
            EXPECT_THAT(namesUnder(map, map.saoDangBar.get()), IsEmpty()) << stage;
    }
}

/// The pictures and texts that are painted over the node and overlap it.
std::vector<std::string> paintedOn(const Player& player, const Node* node) {
    // Collects from the whole stage and not from the map alone, so that a part of the face over
    // the map is found too.
    std::vector<const Node*> painted;
    for (const Bitmap* picture : player.all<Bitmap>()) painted.push_back(picture);
    for (const TextField* text : player.all<TextField>()) painted.push_back(text);
    std::vector<std::string> found;
    for (const Node* over : painted) {
        if (over != node && over->shown() && over->stageBounds().intersects(node->stageBounds()) &&
            paintedOver(over, node))
            found.push_back(typeid(*over).name());
    }
    return found;
}

TEST_P(Campaign, ABadgeShowsOverTheFenceTheGoMarkerAndTheRunner) {
    MissionMapBase& map = *openNormal().map();
    // The stage is found by its badge and not by a fixed index, so the test does not depend on
    // which stage opens a function.
    const auto marked = std::ranges::find_if(map.mapPoints, [](const auto& point) { return point->badge()->image(); });
    ASSERT_NE(marked, map.mapPoints.end()) << "the stand-in marks a stage that opens a function";
    const int stage = int(marked - map.mapPoints.begin());
    // The marker has to lie on the same stage; otherwise the badge would be clear of it for the
    // wrong reason.
    ASSERT_EQ(map.goEffect->index, stage);
    const Bitmap* badge = (*marked)->badge();
    EXPECT_THAT(paintedOn(player, badge), IsEmpty());
    // Checked a second time after the walk, because only now does the runner stand on the tile
    // with the badge.
    tapStage(map, stage);
    ASSERT_EQ(map.runner()->currentIndex, stage);
    EXPECT_THAT(paintedOn(player, badge), IsEmpty()) << "with the runner on its tile";
}

/// Where the letters of a text are painted.
Rect glyphs(const TextField* text) { return text->worldMatrix().mapRect(text->rangeBounds(0, text->length())); }

/// What the labels at the two ends of the road lie over: stages' names and stars, and the bars that show.
std::vector<std::string> namesOverlappingTheEnds(const MissionMapBase& map) {
    // Each rectangle keeps a name of its own, so that a failure reads as one text over another.
    std::vector<std::pair<std::string, Rect>> others;
    for (const auto& point : map.mapPoints) {
        if (!point->nameText()->shown()) continue;
        others.emplace_back(point->nameText()->text(), glyphs(point->nameText()));
        others.emplace_back(point->nameText()->text() + "'s stars", point->starBar()->stageBounds());
    }
    for (const Sprite* bar :
         {static_cast<const Sprite*>(map.startBar.get()), static_cast<const Sprite*>(map.saoDangBar.get()),
          static_cast<const Sprite*>(map.resetBar.get())}) {
        // Some bars are not made on every map, so the pointer is checked before its visibility.
        if (!bar || !bar->shown()) continue;
        for (const auto& part : bar->children())  // the plate and its label; the glow around them may lie under text
            if (!dynamic_cast<const Effect*>(part)) others.emplace_back("a bar", part->stageBounds());
    }
    std::vector<std::string> found;
    for (const MapPointBase* end : {map.previousPoint(), map.nextPoint()}) {
        const TextField* label = end->label();
        if (!label || !label->shown() || label->length() == 0) continue;
        // The letters are tested and not the label's box, which may be wider than what is written
        // in it.
        for (const auto& [name, place] : others)
            if (glyphs(label).intersects(place)) found.push_back(label->text() + " over " + name);
    }
    return found;
}

TEST_P(Campaign, TheWaysToOtherMapsAreNamedClearOfTheStages) {
    // The first and the last point of a plan are the ways to the other maps, so two fewer are left
    // for stages.
    const int room =
        int(GameConfig::isPhone() ? StagePlan::phone::points.size() : StagePlan::tablet::points.size()) - 2;
    // Declared outside the loops because the server's handler refers to it and looks up each
    // request in whatever road is laid out at that moment.
    std::vector<MissionEnemyInfoData> stages;
    for (const int function : {MainFuncButtonType::JINGYING_MAP, MainFuncButtonType::MISSION_MAP}) {
        MissionMapBase& map = *open(function).map();
        // The made-up map and stages have to carry the type of the open face, or the face would
        // ignore them.
        const int type = map.mapType();
        // The server does not know the ids from 900 on, so this handler answers for them. The
        // stage is the second number of the request; an id that is not on the current road gets no
        // answer.
        player.server().replace(MessageType::CG_MISSION_ENEMY_INFO, [&](Request& request) {
            const auto stage =
                std::ranges::find(stages, std::get<1>(request.read<s32, s32>()), &MissionEnemyInfoData::enemyId);
            if (stage != stages.end()) player.server().push(gc::GC_MISSION_ENEMY_INFO{{*stage, {}}});
        });
        // Every length from one stage to a full plan is tried, because the ends of the road move
        // with the number of stages.
        for (int count = 1; count <= room; ++count) {
            stages.clear();
            for (int k = 0; k < count; ++k)
                stages.push_back({.enemyId = 900 + k,
                                  .defeated = 1,
                                  .evaluate = 2,
                                  .canAttack = 1,
                                  .enemyName = fmt::format("Stage {}", k + 1),
                                  .index = k + 1,
                                  .enemyType = type});
            // A way back, and none on: the end of the road reads "Locked".
            player.receive(gc::GC_ENTER_MISSION_STAGE{
                .stage = {.stateId = 50, .name = "Long Road", .opened = 1, .missionType = type},
                .stagesBefore = {{.stateId = 49, .name = "Way Back", .opened = 1, .missionType = type}},
                .enemies = stages});
            player.wait(1s);
            // Guards the set-up: without the way on being named, the check of the labels would
            // pass over it.
            ASSERT_EQ(map.nextPoint()->label()->text(), "Locked") << count;
            EXPECT_THAT(namesOverlappingTheEnds(map), IsEmpty()) << count << " stages";
            // At each stage in turn, with its bars: Start beside Multiple on the normal map, whose stages are beaten.
            for (int stage = 0; stage < count; ++stage) {
                // Sent by its id and not by a tap, so that no bar or label lying over the point
                // can take the tap away.
                map.moveToEnemy(900 + stage);
                for (int steps = 0; steps < 80 && !map.startBar->shown(); ++steps) player.wait(250ms);
                ASSERT_TRUE(map.startBar->shown()) << count << " stages, at " << stage;
                EXPECT_THAT(namesOverlappingTheEnds(map), IsEmpty()) << count << " stages, at " << stage;
            }
        }
        Doors::home();
        player.wait(500ms);
    }
}

// Has no player of its own, so each test enters the game with the parameter itself. These tests
// use the phone's plan and its figures directly and make no sense on other clients.
class PhoneMap : public testing::TestWithParam<std::string> {};
INSTANTIATE_TEST_SUITE_P(, PhoneMap, testing::Values("android", "iphone"));

TEST_P(PhoneMap, TheBarsCoverNoStageNameAndThePanelNoStage) {
    Player player = enterGame(GetParam());
    tapFunction(player, MainFuncButtonType::MISSION_MAP);
    player.wait(1s);
    MissionMapFaceBase& face = *player.all<MissionMapFaceBase>().at(0);
    MissionMapBase& map = *face.map();
    for (const auto& point : map.mapPoints) {
        // Only the spot where the runner would stand is tested and not the whole tile: that spot
        // is what the taps aim at and must not be taken by the panel.
        EXPECT_FALSE(face.slipContent()->stageBounds().contains(point->localToGlobal(StagePlan::phone::stand)))
            << point->enemyId();
    }
    for (std::size_t stage = 0; stage < map.mapPoints.size(); ++stage) {
        // Stages that are still closed are skipped, as the runner does not go there and the bars
        // would not come.
        if (map.stages().at(stage).canAttack == 0) continue;
        player.tapAt(map.mapPoints[stage]->localToGlobal(StagePlan::phone::stand));
        player.wait(4s);
        ASSERT_TRUE(map.startBar->shown()) << stage;
        EXPECT_THAT(namesUnder(map, map.startBar.get()), IsEmpty()) << stage;
        if (map.saoDangBar && map.saoDangBar->shown())
            EXPECT_THAT(namesUnder(map, map.saoDangBar.get()), IsEmpty()) << stage;
    }
}

/// Where the stages' names, stars, bonus buttons and badges and the ways to the other maps are drawn.
std::vector<Rect> furnitureOf(const MissionMapBase& map) {
    // Returns rectangles as they stand now, so it has to be called again after the map has
    // scrolled or the runner has moved.
    std::vector<Rect> parts;
    std::vector<const MapPointBase*> points{map.previousPoint(), map.nextPoint()};
    for (const auto& point : map.mapPoints) points.push_back(point.get());
    for (const MapPointBase* point : points) {
        // A way that the map does not use is not on the stage, and its bounds say nothing.
        if (!point->onStage()) continue;
        for (const auto& piece : point->furniture()->children()) {
            if (piece->shown() && !piece->stageBounds().empty()) parts.push_back(piece->stageBounds());
        }
        if (const Bitmap* pointer = point->pointer()) parts.push_back(pointer->stageBounds());
    }
    return parts;
}

TEST_P(PhoneMap, TheBarsStandBesideTheRunnersStageClearOfTheNamesAndScrollWithTheMap) {
    Player player = enterGame(GetParam());
    tapFunction(player, MainFuncButtonType::MISSION_MAP);
    player.wait(1s);
    MissionMapFaceBase& face = *player.all<MissionMapFaceBase>().at(0);
    MissionMapBase& map = *face.map();
    // The shown width of a tile divided by its own width gives the map's scale. Dividing by it
    // turns distances on the screen back into the units of the plan.
    const double scale = map.mapPoints.at(0)->road()->stageBounds().width / map.mapPoints.at(0)->road()->width();
    // The plate alone is measured, because the bar's own bounds would take in the glow around it.
    const auto plate = [](const Ref<ActionBar>& bar) { return bar->plate()->stageBounds(); };
    for (std::size_t stage = 0; stage < map.mapPoints.size(); ++stage) {
        if (map.stages().at(stage).canAttack == 0) continue;
        player.tapAt(map.mapPoints[stage]->localToGlobal(StagePlan::phone::stand));
        player.wait(4s);
        ASSERT_TRUE(map.startBar->shown()) << stage;
        std::vector<Rect> bars{plate(map.startBar)};
        // Single stands 140 right of and 120 above the stage's point, or 75 right beside Multiple 205 right.
        const Point point = map.mapPoints[stage]->localToGlobal({0, 0});
        // With a scale of 0.5, for example, a bar that stands 70 to the right on the screen gives
        // 140.
        const auto from = [&](const Rect& bar) { return (bar.topLeft() - point) * (1 / scale); };
        // Only a beaten stage offers Multiple, and then Start moves in from 140 to 75 to make
        // room: Multiple follows 130 further at 205.
        const bool beaten = map.stages().at(stage).defeated == 1;
        EXPECT_NEAR(from(bars[0]).x, beaten ? 75 : 140, 0.01) << stage;
        EXPECT_NEAR(from(bars[0]).y, -120, 0.01) << stage;
        if (beaten) {
            ASSERT_TRUE(map.saoDangBar && map.saoDangBar->shown()) << stage;
            bars.push_back(plate(map.saoDangBar));
            EXPECT_NEAR(from(bars[1]).x, 205, 0.01) << stage;
            EXPECT_NEAR(from(bars[1]).y, -120, 0.01) << stage;
        }
        const Point tile = map.mapPoints[stage]->road()->stageBounds().center();
        // Taken after the walk, since the map may have scrolled on the way to the stage.
        const std::vector<Rect> furniture = furnitureOf(map);
        for (Rect bar : bars) {
            bar = bar.inflated(-0.5, -0.5);  // a bar may touch a neighbour
            // Keeps the bars near the stage they belong to, within 300 of the plan's units from
            // centre to centre; being clear of all names would not ensure that.
            EXPECT_LT(std::hypot(bar.center().x - tile.x, bar.center().y - tile.y), 300 * scale) << stage;
            for (const Rect& piece : furniture) EXPECT_FALSE(bar.intersects(piece)) << stage;
            EXPECT_FALSE(bar.intersects(face.slipContent()->stageBounds())) << stage;
            EXPECT_FALSE(bar.intersects(face.backBtn->stageBounds())) << stage;
        }
    }

    // Dragged, the map takes the bars along.
    const double before = plate(map.startBar).x, mapBefore = map.runner()->stageBounds().x;
    const Point middle{StageManager::stageWidth() / 2.0, StageManager::stageHeight() / 2.0};
    player.swipe(middle, middle - Point{200, 0}, 600ms);
    player.wait(1s);
    const double moved = map.runner()->stageBounds().x - mapBefore;
    // Without this, a map that did not move at all would pass, as the bar would have moved just as
    // little.
    ASSERT_GT(std::abs(moved), 50);
    EXPECT_NEAR(plate(map.startBar).x - before, moved, 1);
}

/// Where the bars' glows cover the ways to the other maps: their pointers and the letters of their labels.
std::vector<std::string> glowsOverTheWays(const MissionMapBase& map) {
    std::vector<std::string> found;
    for (const Sprite* bar :
         {static_cast<const Sprite*>(map.startBar.get()), static_cast<const Sprite*>(map.saoDangBar.get())}) {
        if (!bar || !bar->shown()) continue;
        for (const auto& part : bar->children()) {
            // Among a bar's children the effects are its glows; the plate and the label are of
            // other classes and are covered by other checks.
            const auto* glow = dynamic_cast<const Effect*>(part);
            // An effect whose picture has not come yet covers nothing, so it cannot be judged.
            if (!glow || !glow->shown() || !glow->image()) continue;
            for (const MapPointBase* end : {map.previousPoint(), map.nextPoint()}) {
                if (!end->onStage()) continue;
                // The pointer and the label are tested apart, so that a failure names which of
                // them the glow reaches. For the label only the letters count.
                if (const Bitmap* pointer = end->pointer();
                    pointer && pointer->shown() && glow->stageBounds().intersects(pointer->stageBounds()))
                    found.push_back("a glow over the pointer of " + end->label()->text());
                if (const TextField* label = end->label();
                    label && label->shown() && label->length() > 0 && glow->stageBounds().intersects(glyphs(label)))
                    found.push_back("a glow over " + label->text());
            }
        }
    }
    return found;
}

/// Single and Multiple glow around their plates, and leave the ways to the maps on either side in view at every stage
/// of roads of every length, with a next map of a long name and with none.
TEST_P(PhoneMap, TheBarsGlowClearOfTheWaysToTheOtherMaps) {
    Player player = enterGame(GetParam());
    tapFunction(player, MainFuncButtonType::MISSION_MAP);
    player.wait(1s);
    MissionMapBase& map = *player.all<MissionMapFaceBase>().at(0)->map();
    std::vector<MissionEnemyInfoData> stages;
    // As in the test of the labels, the handler answers for the ids from 900 on and reads the road
    // that is laid out when the request comes.
    player.server().replace(MessageType::CG_MISSION_ENEMY_INFO, [&](Request& request) {
        const auto stage =
            std::ranges::find(stages, std::get<1>(request.read<s32, s32>()), &MissionEnemyInfoData::enemyId);
        if (stage != stages.end()) player.server().push(gc::GC_MISSION_ENEMY_INFO{{*stage, {}}});
    });
    const int room = int(StagePlan::phone::points.size()) - 2;
    for (int count = 1; count <= room; ++count) {
        // A road is laid out once with a next map of a long name and once without one, because the
        // end of the road then carries a different label of another width.
        for (const bool nextMap : {true, false}) {
            stages.clear();
            for (int k = 0; k < count; ++k)
                stages.push_back({.enemyId = 900 + k,
                                  .defeated = 1,
                                  .evaluate = 2,
                                  .canAttack = 1,
                                  .enemyName = fmt::format("Stage {}", k + 1),
                                  .index = k + 1});
            // The type is left at its default, which is that of the normal map opened above. All
            // stages count as beaten, so that both bars show on each of them.
            gc::GC_ENTER_MISSION_STAGE road{
                .stage = {.stateId = 50, .name = "Long Road", .opened = 1},
                .stagesBefore = {{.stateId = 49, .name = "Abcdefghijklmnopqrst", .opened = 1}},
                .enemies = stages};
            if (nextMap) road.stagesAfter = {{.stateId = 51, .name = "Abcdefghijklmnopqrst", .opened = 1}};
            player.receive(road);
            player.wait(1s);
            for (int stage = 0; stage < count; ++stage) {
                map.moveToEnemy(900 + stage);
                // Up to 400 steps of 250 ms, which is 100 seconds; the loop ends as soon as the
                // bar shows.
                for (int steps = 0; steps < 400 && !map.startBar->shown(); ++steps) player.wait(250ms);
                // Both bars must be there, since the helper passes over one that does not show and
                // would then find nothing to report.
                ASSERT_TRUE(map.startBar->shown() && map.saoDangBar && map.saoDangBar->shown())
                    << count << ", " << stage;
                EXPECT_THAT(glowsOverTheWays(map), IsEmpty()) << count << " stages, at " << stage;
            }
        }
    }
}

TEST_P(PhoneMap, EachBarTakesTheTapsOnItsPlate) {
    Player player = enterGame(GetParam());
    tapFunction(player, MainFuncButtonType::MISSION_MAP);
    player.wait(1s);
    MissionMapBase& map = *player.all<MissionMapFaceBase>().at(0)->map();
    ASSERT_TRUE(map.saoDangBar && map.saoDangBar->shown());
    campaignSent(player);
    // The tap goes to a place on the screen and not to the node, so it also tells whether
    // something else lies over the plate.
    player.tapAt(map.saoDangBar->stageBounds().center());
    EXPECT_EQ(campaignSent(player).at(0).id, MessageType::CG_OPEN_CLEAN_MISSION_DLG);
    // The window that the first tap opened would otherwise take the tap meant for Start.
    PanelManager::getInstance()->closeCurrentPanel();
    player.tapAt(map.startBar->stageBounds().center());
    EXPECT_EQ(campaignSent(player), frames({{3005, "00000001 00000068"}}));
}

/// A stage's drops turn by a swipe across a drop, also from its icon, in a loop, and not by a short one: 130 on the
/// phone, 50 on the tablet.
class StageDrops : public Campaign {};
// GoogleTest ties the parameters to the suite's name, so the derived class needs its own list even
// though its base has one.
INSTANTIATE_TEST_SUITE_P(, StageDrops, bothTrees);

TEST_P(StageDrops, TurnBySwipesAcrossThem) {
    MissionMapFaceBase& face = openNormal();
    MissionMapBase& map = *face.map();
    // A stage that drops more than two pages hold.
    player.server().replace(MessageType::CG_MISSION_ENEMY_INFO, [&](Request& request) {
        const int enemyId = std::get<1>(request.read<s32, s32>());
        const auto stage = std::ranges::find(map.stages(), enemyId, &MissionEnemyInfoData::enemyId);
        std::vector<DropItemInfo> drops;
        // Nine drops fill three pages: enough to turn on both ways and to come round from the last
        // page to the first. Names and ids differ, so that no two drops are the same.
        for (int i = 0; i < 9; ++i)
            drops.push_back({fmt::format("Drop {}", i + 1), 1, s16(1 + i % 5), std::to_string(501 + i), 9501 + i, ""});
        if (stage != map.stages().end()) player.server().push(gc::GC_MISSION_ENEMY_INFO{{*stage, drops}});
    });
    tapStage(map, 2);
    // Fetched after the tap, when the pane holds the new stage's drops.
    ViewScrollHolder* pages = face.slipContent()->pages();
    // Looks the drop up anew at each call, because the swipes change the current page. A page
    // without cells is reported here as a failure instead of being read.
    const auto drop = [&]() -> const HonorItem* {
        const auto page = pages->page<ListItem>(pages->currentIndex());
        if (page && !page->cells.empty()) return page->cells.front().get();
        ADD_FAILURE() << "no drop on page " << pages->currentIndex();
        return nullptr;
    };
    // The loop below needs to know the number of pages, and the check makes sure that the nine
    // drops were taken over.
    ASSERT_EQ(pages->pageCount(), 3);
    expectDotsInSight(pages, "the drops");
    // The page, the ground and the control are given as functions, so that each swipe works with
    // what shows at that time. The control is the icon, from which a swipe has to turn the page as
    // well.
    expectSwipesTurnPages(player, {.name = "the drops",
                                   .page = [&] { return pages->currentIndex(); },
                                   .pages = pages->pageCount(),
                                   .threshold = GameConfig::isPhone() ? 130.0 : 50.0,
                                   .ground = [&] { return groundOf(drop()); },
                                   .control = [&] { return drop()->icon()->stageBounds().center(); }});
}

TEST(PhoneCampaign, TheTutorialHearsOfTheMapAndReachesItsBar) {
    Player player = enterGame("android");
    int layouts = 0, shows = 0;
    // Both events are heard through this one sprite, which has to live until the map has opened.
    // It is registered before the tap so that neither event is lost.
    const auto listener = make<Sprite>();
    NResponder::add(ApplicationCMD::TWEEN_COMPLETED, listener.get(), [&] { ++layouts; });
    NResponder::add(ApplicationCMD::DATA_GOT, listener.get(), [&] { ++shows; });
    tapFunction(player, MainFuncButtonType::MISSION_MAP);
    player.wait(1s);
    // Exactly once each: a second event would make a tutorial step go on twice.
    EXPECT_EQ(std::pair(layouts, shows), std::pair(1, 1));
    const auto reach = [](const char* path) { return std::get<Ref<Object>>(ReflectUtil::eval(path)); };
    // Compares identities and not just presence, so the path must lead to the bar of the map on
    // the stage and not to one of an earlier map.
    EXPECT_EQ(reach("MissionMap.ins.startBar"), Ref<Object>(player.all<MissionMap>().at(0)->startBar.get()));
    EXPECT_TRUE(reach("MissionMapFace.ins"));
}

}  // namespace

namespace {

/// The web has no HUD to present a function that opens, and so none that takes it from the queue: the function is
/// opened at once, the campaign still opens its map, and no function sends the player home to a presentation.
TEST(WebCampaign, TheMapStillOpensAfterAFunctionHasOpened) {
    Player player = enterGame("web");
    // The link "23" leads to the campaign, as the face checked below shows. It is used here
    // because there is no button of a HUD to tap.
    LinkManager::link("23");
    player.wait(1s);
    player.sent();
    // Arrives while the campaign is open. The face must still be the map a second later.
    player.receive(gc::GC_ADD_OPENED_FUNC{openedFunction(MainFuncButtonType::CONSUME_GUIDE, 63, "Spending guide")});
    player.wait(1s);
    EXPECT_EQ(FaceManager::getInstance()->currentShowFaceType(), FaceType::FACE_MISSION_MAP);
    LinkManager::link("20");  // the arena
    player.wait(1s);
    player.receive(gc::GC_ADD_OPENED_FUNC{openedFunction(MainFuncButtonType::MONTH_CARD, 62, "Month card")});
    player.wait(1s);
    EXPECT_EQ(FaceManager::getInstance()->currentShowFaceType(), FaceType::FACE_JINGJICHANG);
    // The function counts as opened although nothing presented it.
    EXPECT_TRUE(PlayerDataLocator::getInstance()->hasOpenMainButton().contains(62));
    Doors::home();
    player.wait(1s);
    // Clears what the home face and the functions sent, so that the last comparison holds the new
    // opening alone.
    player.sent();
    LinkManager::link("23");
    player.wait(1s);
    EXPECT_EQ(FaceManager::getInstance()->currentShowFaceType(), FaceType::FACE_MISSION_MAP);
    // The same two messages as at a first opening: coming back asks for the map and the stage
    // again.
    EXPECT_EQ(campaignSent(player), frames({{3001, "00000000 00000000"}, {3003, "00000001 00000068"}}));
}

TEST(WebCampaign, TheMapOpensWithoutAHud) {
    Player player = enterGame("web");
    player.sent();
    // Enters through the door itself, the way a return from another face goes, and has to send
    // what the usual opening sends.
    Doors::back(FaceType::FACE_MISSION_MAP, Opening::Move::JumpOn);
    player.wait(1s);
    EXPECT_EQ(campaignSent(player), frames({{3001, "00000000 00000000"}, {3003, "00000001 00000068"}}));
    MissionMapFaceBase& face = *player.all<MissionMapFaceBase>().at(0);
    // The web's back button has a fixed place of its own, given in the coordinates of its parent.
    EXPECT_EQ(face.backBtn->position(), (Point{19, 500}));
    EXPECT_TRUE(player.sees("Old Town"));
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

}  // namespace
