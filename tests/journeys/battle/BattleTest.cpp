/*
 * Follows a battle from the pushed report to the face that closing its result returns to, with
 * loading, replay, the stop control, face slides, failed downloads and the tutorial on the way.
 * Some tests play the battle and step time to fixed offsets from the moment its face arrived.
 * Others parse a report straight into the report center and open the result window alone, in that
 * order, because the window is filled from the current battle. The models, managers and resource
 * prefix are shared by the whole process, so tests that change them within a run set them back
 * before the next stage.
 */
#include "Battle.h"
#include "components/ShockStarBar.h"
#include "model/ActivityModelLocator.h"
#include "model/ModelWriter.h"
#include "model/battle/BattleReportCenter.h"
#include "net/message/data/GuideStepInfoDataNew.h"
#include "platform/Tween.h"
#include "platform/text/TextField.h"
#include "resource/Effect.h"
#include "resource/figures/SkillEffectPngResource.h"
#include "resource/loading/ResourceRequest.h"
#include "shell/NResponder.h"
#include "shell/ReflectUtil.h"
#include "shell/StageManager.h"
#include "shell/Tree.h"
#include "shell/events/BattleEvents.h"
#include "support/ScreenProbe.h"
#include "support/game/Figures.h"
#include "view/common/battle/BattleField.h"
#include "view/common/battle/BattleUI.h"
#include "view/common/battle/ReplayWayBack.h"
#include "view/common/battle/Role.h"
#include "view/common/links/Doors.h"
#include "view/common/tutorial/GuidePanel.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A phone guide whose steps each wait for a tap on the stage.
const std::string stageClicks = [] {
    // Ten equal steps, more than the tests here use up, so the guide is still waiting when the
    // window is tapped.
    std::vector<std::string> steps(10, R"({"guideStyle":5,"conditionType":1,"condition":"ApplicationCMD_STAGE_CLICKED",
        "conditionValue":"","checkPannel":"","stepTargets":[],"guideDesc":"Tap","showMask":0,"maskTransparent":0.5,
        "dispatchMsg":"","stepDelay":0,"textOffsetX":0,"textOffsetY":0})");
    // Only the first step gets condition type 0. The 17 is the length of the replaced text: 15 for
    // the quoted key, one for the colon and one for the digit.
    steps.front().replace(steps.front().find("\"conditionType\":1"), 17, "\"conditionType\":0");
    return fmt::format("[{}]", fmt::join(steps, ","));
}();

/// The effects that a node shows, at any depth or only as its own children.
std::size_t effectsIn(const Player& player, const Sprite* holder, bool deep = true) {
    // An effect counts only while it has an image, so an effect node without a picture adds
    // nothing. The shallow count takes only effects placed directly on the holder, which tells the
    // VS animation on the battle face from effects deeper in the field.
    std::size_t count = 0;
    for (Effect* effect : player.all<Effect>())
        count += (deep ? holder->contains(effect) : effect->parent() == holder) && effect->image();
    return count;
}

struct Battle : testing::TestWithParam<std::string>, Fighter {
    Battle() : Fighter(GetParam()) {}

    /// The result window of a report, without its battle.
    BattleResultPanelBase* showResult(const gc::GC_PLAY_BATTLE_REPORT& message) {
        // Parsing comes first because setData is handed the current battle. Only one frame passes
        // afterwards, so a test that follows the window's countdown starts almost at its
        // beginning. The returned pointer does not own the panel.
        BattleReportCenter::edit(ModelWriter())->parseReport(message.report, message.backFaceType);
        const auto panel = ScreenProbe::shown<BattleResultPanelBase>(PanelType::PANEL_BATTLE_RESULT);
        panel->setData(ShownBattle::current());
        player.waitFrames(1);
        return panel.get();
    }
    /// Below the result window.
    static Point beside() { return {StageManager::stageWidth() / 2, StageManager::stageHeight() - 20}; }
    // The whole text must match, so "12" is not found inside a longer number. The first match
    // counts; if there is none, the test fails and a default point is returned.
    Point placeOf(const std::string& text) const {
        for (TextField* field : player.all<TextField>()) {
            if (field->text() == text) return field->localToGlobal();
        }
        ADD_FAILURE() << text;
        return {};
    }
};
INSTANTIATE_TEST_SUITE_P(, Battle, bothTrees);

TEST_P(Battle, TheSidesStandOnTheirPlacesAndNoBarLiesAcrossAFace) {
    fight(report(BattleType::MISSION));
    // Still ahead of the VS animation, which starts at 700 ms, so the figures are looked at before
    // the fight moves them.
    player.wait(300ms);
    const auto fields = player.all<BattleField>();
    ASSERT_EQ(fields.size(), 1U);
    EXPECT_THAT(misplacedFigures(*fields[0], phone() ? phoneSingle : ipadSingle), IsEmpty());
    const auto figures = standingFigures(player.all<Role>());
    EXPECT_EQ(figures.size(), 10U);
    EXPECT_THAT(barsAcrossFaces(figures), IsEmpty());
}

TEST_P(Battle, AReportLoadsAndPlaysOnItsTimetable) {
    player.receive(report(BattleType::MISSION));
    // A quick load may have opened the battle already, so either state is accepted right after the
    // push.
    EXPECT_TRUE(player.all<BattleLoadingUI>().size() == 1 || face() == FaceType::FACE_BATTLE);
    const std::int64_t shown = waitForFace();
    EXPECT_THAT(player.all<BattleLoadingUI>(), IsEmpty());
    BattleFaceBase* battle = battleFace();

    // The two checks bracket the start of the VS animation at 700 ms: nothing at 650, one effect
    // at 800. Waiting for moments counted from the face's arrival keeps the steps between checks
    // from adding up to a drift.
    waitUntil(shown + 650);
    EXPECT_EQ(effectsIn(player, battle, false), 0u);
    waitUntil(shown + 800);
    EXPECT_EQ(effectsIn(player, battle, false), 1u) << "the VS animation";
    EXPECT_THAT(player.all<BattleUIBase>(), IsEmpty());

    // 700 + 9 * 120 = 1780 ms after the face. The checks below therefore fall at 1880, 4680 and
    // 5380 ms.
    const std::int64_t vsEnd = shown + 700 + 9 * 120;
    waitUntil(vsEnd + 100);
    EXPECT_EQ(player.all<BattleUIBase>().size(), 1u);
    EXPECT_TRUE(player.sees("Ada Chen"));
    EXPECT_FALSE(battle->stopButton()->shown()) << "a first viewing that may not be ended";
    // The banner comes out by itself between 2.9 and 3.6 seconds into the fight; these two checks
    // enclose that moment.
    waitUntil(vsEnd + 2900);
    EXPECT_FALSE(battle->bannerOut());
    waitUntil(vsEnd + 3600);
    EXPECT_TRUE(battle->bannerOut());
    player.tap(battle->bannerToggle());
    player.wait(100ms);
    EXPECT_FALSE(battle->bannerOut()) << "slid back in";

    waitForResult();
    // The result opens over the battle without changing the face, which is what lets a replay go
    // on from here.
    EXPECT_EQ(face(), FaceType::FACE_BATTLE);
}

/// Over the fight, each side's first strike: the game word, a blank and the value, in bold yellow, 24 on the phone and
/// 14 on the tablet, with no edge.
TEST_P(Battle, TheOverlayShowsEachFirstStrikeInPlainBoldYellow) {
    fight(report(BattleType::MISSION));
    // The overlay exists only once the VS animation is over, 1780 ms after the face, so up to 400
    // steps of 10 ms are allowed for it.
    for (int step = 0; step < 400 && player.all<BattleUIBase>().empty(); ++step) player.wait(10ms);
    const auto overlays = player.all<BattleUIBase>();
    ASSERT_EQ(overlays.size(), 1u);
    for (const TextField* field : {overlays[0]->attackXianGong(), overlays[0]->defenceXianGong()}) {
        SCOPED_TRACE(field->text());
        EXPECT_TRUE(field->text().starts_with("1st Strike "));
        const TextFormat look = field->formatAt(0);
        EXPECT_EQ(look.color, 0xFFFF00u);
        EXPECT_EQ(look.size, phone() ? 24 : 14);
        EXPECT_TRUE(look.bold);
        EXPECT_THAT(field->filters(), IsEmpty());
    }
}

TEST_P(Battle, TheResultShowsStarsAndRewardsAndReplayPlaysTheSameFight) {
    // Collects the stars and the battle type of each fight's end, to count the plays as well as to
    // check their values. The callback holds a reference to it.
    std::vector<std::pair<int, int>> ends;
    const auto listener = make<Sprite>();
    NResponder::add(ApplicationCMD::BATTLE_FIGHT_END, listener.get(),
                    [&](int stars, int type) { ends.emplace_back(stars, type); });
    fight(report(BattleType::MISSION));
    BattleResultPanelBase* panel = waitForResult();
    player.wait(2s);
    for (const char* text : {"87/100", "Excellent", "1500", "320", "12", "5", "Bliss: Gold+10%"})
        EXPECT_TRUE(player.sees(text)) << text;
    EXPECT_TRUE(player.sees(phone() ? "Silver Watch * 1" : "Silver Watch*1"));
    EXPECT_EQ(effectsIn(player, panel), 3u + 1 + 3) << "lit stars, the result and the fireworks";
    EXPECT_THAT(ends, ElementsAre(std::pair(3, BattleType::MISSION)));

    player.tap("Replay");
    EXPECT_FALSE(result());
    // Closing the window for the replay has to take its stars and fireworks down as well, or they
    // would run on over the fight.
    EXPECT_EQ(effectsIn(player, panel), 0u);
    // The replay runs through its lead-in before the control appears, so it is polled for up to
    // five seconds.
    for (int step = 0; step < 100 && !battleFace()->stopButton()->shown(); ++step) player.wait(50ms);
    EXPECT_TRUE(battleFace()->stopButton()->shown()) << "a replay may be ended";
    player.tap(battleFace()->stopButton());
    ASSERT_TRUE(result());
    EXPECT_FALSE(battleFace()->stopButton()->shown());
    EXPECT_TRUE(player.sees("Excellent"));
    // A replay reports its end too, even one that was stopped by hand: one entry for the first
    // viewing and one for this.
    EXPECT_EQ(ends.size(), 2u);

    player.tap("OK");
    EXPECT_EQ(face(), FaceType::FACE_MISSION_MAP);
}

TEST_P(Battle, AReportThatMayBeEndedOffersTheStopControlFromTheFightsStart) {
    auto message = report(BattleType::MISSION);
    // Lets even a first viewing be ended, which is otherwise left to replays.
    message.endNow = 1;
    const std::int64_t shown = fight(message);
    EXPECT_FALSE(battleFace()->stopButton()->shown());
    // 100 ms after the VS animation, 1880 ms after the face: the control is offered from the
    // fight's start and not during the lead-in.
    waitUntil(shown + 700 + 9 * 120 + 100);
    ASSERT_TRUE(battleFace()->stopButton()->shown());
    player.tap(battleFace()->stopButton());
    EXPECT_TRUE(result()) << "at once";
    EXPECT_FALSE(battleFace()->stopButton()->shown());
    EXPECT_FALSE(player.all<BattleField>().at(0)->playing()) << "the field is emptied";
}

TEST_P(Battle, AFaceThatIsLeftOrClearedPlaysNothingMore) {
    fight(report(BattleType::MISSION));
    // Leaves before the VS animation starts at 700 ms, so everything the battle had planned is
    // still ahead of it and must be dropped.
    player.wait(300ms);
    Doors::home();
    player.wait(20s);
    EXPECT_FALSE(result()) << "left before the VS animation";
    EXPECT_EQ(face(), FaceType::FACE_SubCompanyMap);

    fight(report(BattleType::MISSION));
    // Now the fight is under way, since its lead-in ends at 1780 ms, and the faces are cleared
    // instead of left. Neither the fight nor its result may come up afterwards.
    player.wait(3s);
    FaceManager::getInstance()->clearAllFace();
    player.wait(20s);
    EXPECT_FALSE(result()) << "a battle of the role that has gone";
}

TEST_P(Battle, TheLoadingScreenFetchesOnlyWhatIsMissing) {
    // By id, and by path below the platform's resource folder.
    const auto ids = [] {
        std::vector<std::string> all;
        for (const MiniQueueLoader::Item& item : BattleLoadingUI::itemsToLoad()) {
            const std::string folder = "resource/";
            all.push_back(item.id + " " + item.url.substr(item.url.find(folder) + folder.size()));
        }
        return all;
    };
    // Parsing alone makes the report current without loading anything, so the list names all that
    // this battle needs.
    BattleReportCenter::edit(ModelWriter())->parseReport(report(BattleType::MISSION).report, 0);
    const auto first = ids();
    for (const char* expected : {"ZJN104 battle/effect/104.png", "ZJN2 battle/effect/2.png", "ZBuff3 battle/buff/3.png",
                                 "Role10100 battle/role/10100.png", "Role10101 battle/role/10101.png",
                                 "Role10610 battle/role/10610.png", "RideChar3_1 ride/3_1.png", "RideEffect"})
        EXPECT_THAT(first, testing::Contains(testing::StartsWith(expected))) << expected;
    // The background comes last in the list.
    EXPECT_EQ(first.back(), "background battle/background/2.jpg");

    // Playing the battle through loads its pictures. The escort's report then lacks nothing but
    // its own background, so a list of one shows that whatever is already loaded is not fetched
    // again.
    fight(report(BattleType::MISSION));
    waitForResult();
    BattleReportCenter::edit(ModelWriter())->parseReport(report(BattleType::HUSONG).report, 0);
    EXPECT_THAT(ids(), ElementsAre("background battle/background/4.jpg")) << "an escort's background";
}

TEST_P(Battle, AReportThatArrivesDuringAReplayChangesNeitherTheFightNorItsResult) {
    fight(report(BattleType::MISSION));
    player.wait(3s);
    // The second report differs in type and in outcome, so anything it changed in the running
    // fight would show in the result's text or in the face returned to.
    player.receive(report(BattleType::ARENA, false));
    player.wait(1s);
    EXPECT_EQ(face(), FaceType::FACE_BATTLE);
    waitForResult();
    EXPECT_TRUE(player.sees("Excellent"));
    EXPECT_FALSE(player.sees("Your secretaries need more training."));

    // The replay must also take the first report, not the one that arrived later.
    player.tap("Replay");
    waitForResult();
    EXPECT_TRUE(player.sees("Excellent"));
    player.tap("OK");
    EXPECT_EQ(face(), FaceType::FACE_MISSION_MAP) << "by the battle that was played";
}

TEST_P(Battle, ABattleWhoseDownloadsFailStillReachesItsResult) {
    // Sends the first battle's downloads to a folder named missing. The prefix is a shared static,
    // so it is set back before the second battle.
    ResourceRequest::resourcePrefix = player.server().resourceUrl() + "missing/";
    fight(report(BattleType::MISSION));
    waitForResult();
    EXPECT_TRUE(player.sees("Excellent"));
    player.tap(result()->confirmButton);

    // The next battle that has its background shows it.
    ResourceRequest::resourcePrefix = player.server().resourceUrl();
    fight(report(BattleType::MISSION));
    // Checked before the comparison below, where a null background would match any bitmap that has
    // no image.
    ASSERT_TRUE(SkillEffectPngResource::battleBackGround);
    const auto bitmaps = player.all<Bitmap>();
    EXPECT_TRUE(std::ranges::any_of(
        bitmaps, [](const Bitmap* one) { return one->image() == SkillEffectPngResource::battleBackGround; }));
}

TEST_P(Battle, ABattleThatIsReadyDuringAFaceSlideIsShownWhenTheSlideEnds) {
    player.receive(report(BattleType::MISSION));
    BattleLoadingUI* loading = BattleLoadingUI::getInstance();
    // The overlay whitens once everything is loaded, and hands over half a second later.
    for (int step = 0; step < 200 && !loading->childAt(1)->visible(); ++step) player.waitFrames(1);
    ASSERT_TRUE(loading->childAt(1)->visible());
    // The slide starts 400 ms after the whitening, 100 ms before the handover is due, so the
    // handover falls into it.
    player.wait(400ms);
    Doors::back(FaceType::FACE_MISSION_MAP, Opening::Move::SlideOn);
    ASSERT_TRUE(BaseFace::inMoving);
    // Now 600 ms after the whitening, the handover is overdue, but the face is still moving: the
    // loading screen stays up and the map stays the current face.
    player.wait(200ms);
    EXPECT_EQ(face(), FaceType::FACE_MISSION_MAP);
    EXPECT_EQ(player.all<BattleLoadingUI>().size(), 1u);
    player.wait(500ms);
    EXPECT_EQ(face(), FaceType::FACE_BATTLE);
    EXPECT_THAT(player.all<BattleLoadingUI>(), IsEmpty());
}

TEST_P(Battle, AReportThatArrivesWhileTheLastWaitsForASlideIsLoadedBeforeTheFaceOpens) {
    player.receive(report(BattleType::MISSION));
    BattleLoadingUI* loading = BattleLoadingUI::getInstance();
    for (int step = 0; step < 200 && !loading->childAt(1)->visible(); ++step) player.waitFrames(1);
    // The moments below count from the whitening. The slide starts at 400 ms, the handover due at
    // 500 is held back by it, the second report arrives at 550, and by 750 the slide has ended.
    const std::int64_t whitened = Clock::now();
    waitUntil(whitened + 400);
    Doors::back(FaceType::FACE_MISSION_MAP, Opening::Move::SlideOn);
    waitUntil(whitened + 550);
    ASSERT_TRUE(BaseFace::inMoving);
    player.receive(report(BattleType::MISSION, false));
    // The end of the slide would now let the first battle open, but a newer report has come in,
    // and its loading has to finish first.
    waitUntil(whitened + 750);
    EXPECT_FALSE(BaseFace::inMoving);
    EXPECT_EQ(face(), FaceType::FACE_MISSION_MAP) << "the second is still being loaded";
    waitForFace();
    waitForResult();
    // The text of a loss shows that the second report was the one played, as the first was a win.
    EXPECT_TRUE(player.sees("Your secretaries need more training."));
}

TEST_P(Battle, ClosingReturnsByTheBackFaceElseByTheBattleType) {
    // The answers of the boss, the camp war, the tower and the jewel alliance open their screens, which their
    // journeys follow.
    player.server().silence(MessageType::CG_OPEN_BOSSWAR_DLG);
    player.server().silence(MessageType::CG_OPEN_CAMPWAR_PANEL);
    player.server().silence(MessageType::CG_SKYSCRAPER_PANNEL);
    player.server().silence(MessageType::CG_OPEN_JEWELRYALLIANCE);
    const FaceType home = FaceType::FACE_SubCompanyMap;
    // One way of closing per row. With a back face the window goes there and sends nothing; with 0
    // the battle type decides, as the two boss rows show. The ids in sent must match exactly,
    // unless screenAsks is set: then they are the least that must be sent, since the opened screen
    // adds requests of its own.
    const struct {
        int battleType, backFace;
        FaceType face;
        std::vector<int> sent;
        bool screenAsks = false;  // for its own data, which the screen's journeys look at
        PanelType panel = PanelType::NONE;
    } cases[] = {
        {BattleType::BOSSBATTLE, int(home), home, {}},
        {BattleType::BOSSBATTLE, 0, home, {5601}},
        {BattleType::HUSONG, 0, home, {5401}},
        {BattleType::CAMPBATTLE, 0, home, {8001, 8013}},
        {BattleType::BATTLE_SKYSCRAPER, 0, home, {13001}},
        {BattleType::JEWELUNIONBATTLE, 0, GameConfig::isPhone() ? FaceType::FACE_JEWEL_UNION : home, {8201}},
        // A contest's replay that no screen asked for: the screen that asks hands its way back (below).
        {BattleType::CEO_BATTLE_TAO_TAI, 0, home, {}},
        {BattleType::MISSION, int(home), home, {}},
        {BattleType::MISSION, 0, FaceType::FACE_MISSION_MAP, {}, true},
        {BattleType::SPECIAL_MISSION, 0, FaceType::FACE_JINGYINGMAP, {}, true},
        {BattleType::ARENA, 0, FaceType::FACE_JINGJICHANG, {}, true},
        {BattleType::ZONE, 0, FaceType::FACE_ZONE_MAP, {}, true},
        {BattleType::TRADEDISPUTE, 0, FaceType::FACE_TRADE_MAP, {}, true},
        {BattleType::FRIENDPK, 0, home, {}, true, PanelType::PANEL_FRIEND},
        // The phone's secretary list reopens the face that it showed; the tablet opens its list and asks for the
        // heritage buttons.
        {BattleType::KAO_ZHENG, 0, home, GameConfig::isPhone() ? std::vector<int>{} : std::vector{9801}, true,
         GameConfig::isPhone() ? PanelType::NONE : PanelType::PANEL_SECRETARY},
        // Without a screen of their own they return home.
        {BattleType::GROUP_BATTLE, 0, home, {}},
        {99, 0, home, {}},
    };
    for (const auto& one : cases) {
        // Each row starts from home, so a close that moves nowhere cannot pass on the face of the
        // row before.
        Doors::back(home);
        // The reports are all losses, because a won camp battle has no OK to tap.
        showResult(report(one.battleType, false, one.backFace));
        player.tap(result()->confirmButton);
        EXPECT_FALSE(result());
        // Each row is compared with its own messages only, so reading them has to leave nothing
        // behind for the next row.
        const auto sent = player.sentIds();
        if (one.screenAsks) {
            EXPECT_THAT(sent, testing::IsSupersetOf(one.sent)) << one.battleType;
        } else {
            EXPECT_EQ(sent, one.sent) << one.battleType;
        }
        // An escort's return is checked by the message it sends; its face is left out.
        if (one.battleType != BattleType::HUSONG) EXPECT_EQ(face(), one.face) << one.battleType;
        if (one.panel != PanelType::NONE) EXPECT_TRUE(PanelManager::getInstance()->shows(one.panel));
        // Takes away a panel that the return opened, so it does not lie over the next row's
        // result.
        PanelManager::getInstance()->closeCurrentPanel();
    }
}

/// A screen that asks for a replay hands the result window its way back, which goes in place of the battle type's
/// return, and not once the screen has gone or another role has entered.
TEST_P(Battle, AReplayGoesTheWayBackOfTheScreenThatAskedForIt) {
    const FaceType home = FaceType::FACE_SubCompanyMap, map = FaceType::FACE_MISSION_MAP;
    // Stands for the screen that asks. The test holds it in a Ref so that it can let go of it
    // later.
    Ref<Sprite> asker = make<Sprite>();
    int reopened = 0;
    // Registers a way back for contest replays, bound to the asker. Its action only counts, so a
    // close that used it shows as a higher number and no change of face.
    const auto expectWayBack = [&] {
        ReplayWayBack::expect(
            {.battleType = BattleType::CEO_BATTLE_TAO_TAI, .reopen = {asker.get(), [&reopened] { ++reopened; }}});
    };
    /// Whether the close went the way back, and the face that it left: the way back here moves nowhere.
    const auto closeResult = [&](int battleType, int backFace = 0) {
        // Starts on the map to tell the outcomes apart: the way back gives true and the map, while
        // the battle's own return gives false and home.
        Doors::back(map);
        showResult(report(battleType, false, backFace));
        // Compares with the count before the tap, so earlier rounds do not matter.
        const int before = reopened;
        player.tap(result()->confirmButton);
        EXPECT_FALSE(result());
        return std::pair{reopened > before, face()};
    };
    expectWayBack();
    EXPECT_EQ(closeResult(BattleType::CEO_BATTLE_TAO_TAI), std::pair(true, map));
    EXPECT_EQ(closeResult(BattleType::CEO_BATTLE_TAO_TAI), std::pair(true, map)) << "until another asks";
    EXPECT_EQ(closeResult(BattleType::CEO_BATTLE_TAO_TAI, int(home)), std::pair(false, home))
        << "the battle's face comes first";
    // The way back is kept for one battle type, so a group battle passes it by and returns home.
    EXPECT_EQ(closeResult(BattleType::GROUP_BATTLE), std::pair(false, home)) << "a battle of another type";

    // Clearing the panels also forgets the way back, and the contest falls to its own return,
    // which is home.
    PanelManager::getInstance()->clearAllPanel();  // as another role enters
    EXPECT_EQ(closeResult(BattleType::CEO_BATTLE_TAO_TAI), std::pair(false, home));

    expectWayBack();
    // The way back is registered again, but it is bound to the asker, so once the asker is
    // released its action must not run.
    asker = nullptr;
    player.waitFrames(1);
    EXPECT_EQ(closeResult(BattleType::CEO_BATTLE_TAO_TAI), std::pair(false, home)) << "the asker has gone";
}

TEST_P(Battle, AFaceThatThisTreeLacksLeadsHomeFromTheBattle) {
    constexpr int unknownBattleType = 99;  // that no feature returns from
    // Two cases without a face to return to. The second has the mission type, whose own return
    // would be the map, so arriving home shows that a back face that leads nowhere does not fall
    // back to the type.
    for (const auto& [battleType, backFace] : {std::pair{unknownBattleType, 0}, {BattleType::MISSION, 9999}}) {
        fight(report(battleType, false, backFace));
        // The battle is played through here, so the return starts from the battle face and not
        // from a window opened by itself.
        player.tap(waitForResult()->confirmButton);
        player.wait(500ms);
        EXPECT_EQ(face(), FaceType::FACE_SubCompanyMap) << battleType << " " << backFace;
    }
}

TEST_P(Battle, AWonCampBattleClosesItselfAfterItsCountdown) {
    showResult(report(BattleType::CAMPBATTLE));
    EXPECT_FALSE(player.sees("OK"));
    EXPECT_FALSE(player.sees("Replay"));
    // The countdown is at its last second after 3.5 seconds; another 600 ms brings the total to
    // 4.1 and past its end.
    player.wait(3500ms);
    EXPECT_TRUE(result());
    EXPECT_TRUE(player.sees("00:00:01"));
    player.wait(600ms);
    EXPECT_FALSE(result());
    EXPECT_EQ(player.sentIds(), (std::vector{8001, 8013}));

    // With automatic battles chosen, a loss counts down and closes itself like a win, and sends
    // 8003 besides the two ids of the win.
    ActivityModelLocator::edit(ModelWriter())->chooseAutoBattle(true);
    showResult(report(BattleType::CAMPBATTLE, false));
    EXPECT_FALSE(player.sees("OK"));
    player.wait(4100ms);
    // The tablet joins through the camp window.
    EXPECT_EQ(player.sentIds(), (std::vector{8001, 8003, 8013}));

    // Switched back, a loss waits for OK again.
    ActivityModelLocator::edit(ModelWriter())->chooseAutoBattle(false);
    showResult(report(BattleType::CAMPBATTLE, false));
    EXPECT_TRUE(player.sees("OK"));
}

TEST_P(Battle, TheTutorialReachesTheResultsOK) {
    showResult(report(BattleType::MISSION));
    // Tutorials name their targets by a text path of class, instance and member, and the class
    // differs by tree. The path has to lead to the very button on the screen, so renaming any part
    // of it breaks the guides.
    const std::string path = phone() ? "BattleResultPanel.ins.confirmButton" : "WebBattleResultPanel.ins.confirmButton";
    EXPECT_EQ(cast<Button>(std::get<Ref<Object>>(ReflectUtil::eval(path))).get(), result()->confirmButton.get());
}

TEST_P(Battle, ATapBesideTheButtonsClosesTheResultUnlessTheTutorialHoldsIt) {
    showResult(report(BattleType::MISSION, false));
    if (phone()) {
        // A step that waits for a stage click keeps the window; Replay then closes it like OK.
        GuideManager::getInstance()->startGuide(stageClicks);
    } else {
        // On the tablet a blank step is enough to hold the window, and showing null below releases
        // it.
        GuideModelLocator::edit(ModelWriter())->showStep(make<GuideStepInfoData>());
    }
    player.tapAt(beside());
    EXPECT_TRUE(result());

    if (phone()) {
        player.tap("Replay");
        EXPECT_FALSE(result());
        EXPECT_EQ(face(), FaceType::FACE_MISSION_MAP);
        // Replay has closed the phone's window, so the guide is ended and a new window opened for
        // the tap that must now close it.
        GuideManager::getInstance()->skipCurrentGuide();
        showResult(report(BattleType::MISSION, false));
    } else {
        GuideModelLocator::edit(ModelWriter())->showStep(nullptr);
    }
    // The same tap as before, now with no step current: it closes the window and returns as OK
    // would.
    player.tapAt(beside());
    EXPECT_FALSE(result());
    EXPECT_EQ(face(), FaceType::FACE_MISSION_MAP);
}

TEST(TabletBattle, ATutorialStepCurrentAtTheFightsEndIsDrawnAgainAboveTheResult) {
    // Runs on the tablet alone, so it builds its own fighter and takes no platform parameter.
    Fighter fighter("ipad");
    const auto watching = make<GuideStepInfoData>(), next = make<GuideStepInfoData>();
    auto* guide = GuideModelLocator::edit(ModelWriter());
    guide->setCurrentShowGuide(1, 1, {watching, next});
    // Makes the first of the two steps current before the fight. The guide must stay on it while
    // the fight plays and move to the second when the fight ends.
    guide->takeNextGuideStep();
    fighter.fight(fighter.report(BattleType::MISSION));
    EXPECT_EQ(guide->currentGuideStep(), watching);
    fighter.waitForResult();
    EXPECT_EQ(guide->currentGuideStep(), next);
    // Exactly one: the step is drawn anew above the result, and no panel of the earlier step is
    // left.
    EXPECT_EQ(fighter.player.all<GuidePanel>().size(), 1u);
}

TEST_P(Battle, ALossAdvisesUnlessSomethingWasWonOrItWasAnExam) {
    showResult(report(BattleType::MISSION, false));
    EXPECT_TRUE(
        player.sees("Your secretaries need more training.\n\n\nWays to enhance power: Change and enhance equip, "
                    "upgrade secretary, adjust tactic"));
    // The score belongs to a win and must not appear on a loss.
    EXPECT_FALSE(player.sees("87/100"));

    // An exam keeps the sentence and its blank lines but leaves off the ways to enhance power.
    showResult(report(BattleType::KAO_ZHENG, false));
    EXPECT_TRUE(player.sees("Your secretaries need more training.\n\n\n"));
}

TEST_P(Battle, RewardsTakeTheSlotsFromTheLeftItemsWhatFitsAndFortuneTheCoinsText) {
    // Coins 0, experience 30, reputation 12.
    showResult(withResult(report(BattleType::MISSION), {{"9", "0"}, {"10", "30"}}));
    // The window's left edge is taken off the stage position, and the limit grows with the layout:
    // at a scale of 2 the first slot's text must start less than 240 from the edge.
    const double left = result()->localToGlobal().x;
    EXPECT_LT(placeOf("30").x, placeOf("12").x);
    EXPECT_LT(placeOf("30").x - left, 120 * GameConfig::layoutScale()) << "the first slot";

    std::vector<std::string> items;
    // Numbered names show where the list is cut: of 500 items, Watch 2 must still be seen and
    // Watch 3 must not.
    for (int i = 0; i < 500; ++i) items.push_back(fmt::format(R"(["Watch {}",2,1,"503",503,"503|1"])", i));
    showResult(withResult(report(BattleType::MISSION), {{"6", fmt::format("[{}]", fmt::join(items, ","))}}));
    EXPECT_TRUE(player.sees(phone() ? "Watch 2 * 1" : "Watch 2*1"));
    EXPECT_FALSE(player.sees(phone() ? "Watch 3 * 1" : "Watch 3*1")) << "only what fits the window";

    // Key 18 is the fortune. Its text takes the place of the coins' text, so the report's 1500 is
    // no longer seen.
    showResult(withResult(report(BattleType::MISSION), {{"18", "7"}}));
    EXPECT_TRUE(player.sees("Luck: 7"));
    EXPECT_FALSE(player.sees("1500"));
}

}  // namespace
