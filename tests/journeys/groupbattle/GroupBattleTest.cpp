/*
 * Plays whole group battles as a player meets them: a report arrives, the face opens, the rounds
 * run on three fields, the result shows and closing it leads to the right face. Most tests push
 * the sample report, then wait for the face and for the result in that order, since each part
 * exists only once it has been shown. What the client sends is checked as well, because a battle
 * should play without requests of its own. The last test takes pictures of the main moments in
 * each tree and language.
 */
#include "components/Button.h"
#include "lang/Texts.h"
#include "model/battle/WebGroupBattleReportCenter.h"
#include "net/MessageType.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"
#include "resource/PathProxy.h"
#include "resource/figures/SkillEffectPngResource.h"
#include "shell/Tree.h"
#include "shell/constants/BattleType.h"
#include "shell/constants/MainFuncButtonType.h"
#include "standin/scripts/BattleReports.h"
#include "support/ScreenProbe.h"
#include "support/game/Hud.h"
#include "support/game/Player.h"
#include "view/campaign/MissionMap.h"
#include "view/campaign/MissionMapFace.h"
#include "view/common/battle/BattleArmy.h"
#include "view/common/battle/BattleField.h"
#include "view/common/battle/Role.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/groupbattle/GroupBattleContiner.h"
#include "view/groupbattle/GroupBattleResult.h"
#include "view/groupbattle/GroupBattleSecShow.h"
#include "view/groupbattle/GroupBattleWarFace.h"
#include "view/groupbattle/WebGroupBattleLoadingUI.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

FaceType shownFace() { return FaceManager::getInstance()->currentShowFaceType(); }
GroupBattleFaceBase* face() { return ScreenProbe::face<GroupBattleFaceBase>(FaceType::FACE_GROUP_BATTLE); }
GroupBattleContinerBase& fields() { return *face()->groupBattleContiner; }
GroupBattleResultBase* result() { return ScreenProbe::panel<GroupBattleResultBase>(PanelType::GROUP_BATTLE_RESULT); }

/// The photos of the figures that stand on a side; empty once it is cleared.
std::vector<std::string> standing(const BattleArmy* army) {
    std::vector<std::string> names;
    for (const auto& cell : army->cells()) {
        // A place can be empty, hold no figure, hold one without a picture, or hold one that is
        // hidden. None of these counts as standing, so a cleared side gives an empty list.
        if (cell && cell->role && cell->role->model()->image() && !cell->role->hidden())
            names.push_back(cell->role->roleName);
    }
    return names;
}

std::vector<std::string> states(const GroupBattleSecShowBase& show) {
    std::vector<std::string> texts;
    // One text per secretary in the strip's order, so a list can be compared with the attackers by
    // position.
    for (const auto& item : show.secShowArray) texts.push_back(item->stateText->text());
    return texts;
}

void waitFor(Player& player, const std::function<bool()>& done) {
    // Gives up after 6000 frames, so a battle that never gets there fails the test and does not
    // hang it. The failure ends this helper, not the test that called it.
    for (int frames = 0; frames < 6000 && !done(); ++frames) player.waitFrames(1);
    ASSERT_TRUE(done());
}
void waitForFace(Player& player) {
    // Holds at once if a battle face is already up, so it cannot tell a new battle from the one
    // before it.
    waitFor(player, [] { return shownFace() == FaceType::FACE_GROUP_BATTLE; });
}
void waitForResult(Player& player) {
    // The window is created when first needed, so null counts as not shown yet.
    waitFor(player, [] { return result() && result()->inShow(); });
}

class GroupBattle : public testing::TestWithParam<std::string> {
protected:
    Player player = enterGame(GetParam());
};
INSTANTIATE_TEST_SUITE_P(, GroupBattle, bothTrees);

TEST_P(GroupBattle, APushedReportPlaysOnItsThreeFieldsToItsResult) {
    player.receive(BattleReports::groupReport());
    waitForFace(player);
    ASSERT_EQ(fields().battleFieldArray.size(), 3u);
    EXPECT_TRUE(player.sees("Tower of Trade"));
    const TextField& title = *face()->groupBattleTitleShowTxt;
    const Rect ribbon = face()->groupBattleTitleBg->stageBounds();
    // The union of two boxes equals the first only if the second lies inside it. A ribbon from 0
    // to 200 and letters from 190 to 210 would join to 0 to 210, and the check would fail.
    EXPECT_EQ(ribbon.united(title.worldMatrix().mapRect(title.rangeBounds(0, title.length()))), ribbon)
        << "the title stands on its ribbon";
    // White at 40 on the phone, white, bold at 22 on the tablet, and no outline on either.
    EXPECT_EQ(title.formatAt(0).color, 0xFFFFFFu);
    EXPECT_EQ(title.formatAt(0).size, GameConfig::isPhone() ? 40 : 22);
    EXPECT_EQ(title.formatAt(0).bold, !GameConfig::isPhone());
    EXPECT_TRUE(title.filters().empty());
    EXPECT_FALSE(face()->_stopButton->visible());
    EXPECT_EQ(fields().secShow->currentEnmyNumShow->text(), "5/5");
    EXPECT_THAT(states(*fields().secShow), ElementsAre("Deploy", "Deploy", "Deploy"));
    // Three fights at once; the fourth and fifth guards wait beside them.
    for (const auto& field : fields().battleFieldArray) EXPECT_TRUE(field->playing());
    // Five guards and three fields leave two waiting. The third waiting place stays empty, and so
    // does the attackers' first, as all three secretaries are fighting.
    EXPECT_THAT(standing(fields().defencePrepartArmyArray[0]), ElementsAre("Zoe"));
    EXPECT_THAT(standing(fields().defencePrepartArmyArray[1]), ElementsAre("Ivy"));
    EXPECT_THAT(standing(fields().defencePrepartArmyArray[2]), IsEmpty());
    EXPECT_THAT(standing(fields().attackPrepareArmyArray[0]), IsEmpty());

    // The second round: the fourth guard leaves her place, and the second moves from the idle field to the third.
    waitFor(player, [] { return fields().battleFieldArray[2]->position == Point{2, 1}; });
    EXPECT_THAT(standing(fields().defencePrepartArmyArray[0]), IsEmpty());
    EXPECT_THAT(standing(fields().battleFieldArray[1]->defenceArmy()), IsEmpty());
    EXPECT_THAT(standing(fields().defencePrepartArmyArray[1]), ElementsAre("Ivy"));
    // Only the second secretary has lost her fight by now, which is why the second field idles.
    EXPECT_THAT(states(*fields().secShow), ElementsAre("Deploy", "Failed", "Deploy"));

    waitForResult(player);
    EXPECT_EQ(fields().secShow->currentEnmyNumShow->text(), "0/5");
    EXPECT_THAT(states(*fields().secShow), ElementsAre("Wait", "Failed", "Wait"));
    EXPECT_TRUE(player.sees("Cara Wu"));
    EXPECT_TRUE(player.sees("1200"));
    // Opening, playing and finishing a battle sends nothing to the server.
    EXPECT_THAT(player.sent(), IsEmpty());
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

TEST_P(GroupBattle, ReplayPlaysTheSameReportWithTheStopControlWhichEndsItAtOnce) {
    player.receive(BattleReports::groupReport());
    waitForFace(player);
    waitForResult(player);
    player.tap(result()->replayBtn);
    EXPECT_FALSE(result()->inShow());
    EXPECT_EQ(shownFace(), FaceType::FACE_GROUP_BATTLE);
    EXPECT_TRUE(face()->_stopButton->visible());
    // The sample has three rounds. With the first one running again, two are left.
    EXPECT_EQ(fields().roundsLeft(), 2u);
    EXPECT_EQ(fields().secShow->currentEnmyNumShow->text(), "5/5");
    // The second guard fought last on the third field; on the second she is not cleared from the third's start.
    EXPECT_THAT(standing(fields().battleFieldArray[2]->defenceArmy()), ElementsAre("Tess"));

    // Lets the fights get under way, so the control stops a running round.
    player.wait(2s);
    player.tap(face()->_stopButton);
    // No wait stands before this check: the stop control opens the result within the same touch.
    EXPECT_TRUE(result()->inShow());
    EXPECT_FALSE(face()->_stopButton->visible());
    for (const auto& field : fields().battleFieldArray) EXPECT_FALSE(field->playing());
    EXPECT_THAT(player.sent(), IsEmpty());
}

TEST_P(GroupBattle, AReportThatMayBeEndedOffersTheStopControlFromTheStart) {
    auto report = BattleReports::groupReport();
    // This flag in the report offers the stop control on a first showing, where it is otherwise
    // hidden until a replay.
    report.endNow = 1;
    player.receive(report);
    waitForFace(player);
    EXPECT_TRUE(face()->_stopButton->visible());
    player.wait(2s);
    player.tap(face()->_stopButton);
    player.tap(result()->okBtn);

    // The next battle, which may not be ended, has no such control.
    player.receive(BattleReports::groupReport());
    waitForFace(player);
    // The control is set anew for each battle, so it must not stay visible from the one before.
    EXPECT_FALSE(face()->_stopButton->visible());
}

TEST_P(GroupBattle, AReportThatComesDuringTheResultOfAnotherPlaysInItsPlace) {
    player.receive(BattleReports::groupReport());
    waitForFace(player);
    waitForResult(player);
    player.receive(BattleReports::groupReport({.win = false, .battleType = BattleType::GROUP_BATTLE}));
    // The face is already up from the first battle, so waiting for it would end at once. A field
    // that plays again shows that the second report has begun.
    waitFor(player, [] { return fields().battleFieldArray[0]->playing(); });
    EXPECT_FALSE(result()->inShow());
    EXPECT_EQ(shownFace(), FaceType::FACE_GROUP_BATTLE);
    // Replacing the result is not closing it: the request that goes with a return to the map must
    // not be sent.
    EXPECT_THAT(player.sent(), IsEmpty());
    waitForResult(player);
    EXPECT_FALSE(result()->winPrieShow->visible());
}

TEST_P(GroupBattle, TheCampaignsMarkedStageIsFoughtAsAGroupBattleAndLeadsBackToItsMap) {
    tapFunction(player, MainFuncButtonType::MISSION_MAP);
    player.wait(1s);
    // No report is pushed in this test. It comes in answer to the start of the stage, as it does
    // for a player.
    player.tap(player.all<MissionMapFaceBase>().at(0)->map()->startBar.get());
    waitForFace(player);
    waitForResult(player);
    player.tap(result()->okBtn);
    EXPECT_EQ(shownFace(), FaceType::FACE_MISSION_MAP);
}

// One way back from a result. The first two values go into the report, and a back face of 0 leaves
// the choice to the battle type; the others are the face expected and, where given, the exact
// frames sent.
struct Return {
    int battleType, backFaceType;
    FaceType face;
    std::optional<std::vector<Frame>> sent;  // without it, only what the face shown asks for itself
};

TEST_P(GroupBattle, ClosingTheResultReturnsByBackFaceOrBattleType) {
    constexpr int unknownBattleType = 99;
    const Return cases[] = {
        {BattleType::GROUP_BATTLE, 0, FaceType::FACE_SubCompanyMap, frames({{11601, "00000000"}})},
        {BattleType::GROUP_BATTLE, int(FaceType::FACE_SubCompanyMap), FaceType::FACE_SubCompanyMap, {}},
        {BattleType::MISSION, 0, FaceType::FACE_MISSION_MAP, std::nullopt},
        {BattleType::ZONE, 0, FaceType::FACE_ZONE_MAP, std::nullopt},
        // A mode that no feature returns from, a type without a screen and an unknown back face lead home.
        {unknownBattleType, 0, FaceType::FACE_SubCompanyMap, {}},
        {BattleType::BOSSBATTLE, 0, FaceType::FACE_SubCompanyMap, {}},
        {BattleType::GROUP_BATTLE, int(FaceType::FACE_PROP_INFO), FaceType::FACE_SubCompanyMap, {}},
    };
    player.server().silence(MessageType::CG_MULTI_MISSION_PANNEL);  // whose answer would open the lobby
    for (const Return& expected : cases) {
        // All cases run in one client, one after another, so each also starts from the face where
        // the last one ended.
        player.receive(BattleReports::groupReport({.battleType = expected.battleType}, expected.backFaceType));
        waitForFace(player);
        waitForResult(player);
        // Takes the frames sent up to now, so that what follows belongs to the closing alone.
        player.sent();
        // A touch beside the buttons closes it, and reaches nothing below.
        player.tapAt(result()->localToGlobal({20, 20}));
        EXPECT_FALSE(result()->inShow());
        EXPECT_EQ(shownFace(), expected.face);
        // Exact frames are compared only where a case gives them, as the first one does.
        if (expected.sent) EXPECT_EQ(player.sent(), *expected.sent);
        // In the first case the request was already taken by the line above, so a second one would
        // show here. In the others this is the check that closing did not ask for it.
        EXPECT_THAT(player.sentIds(), testing::Not(testing::Contains(11601)));
    }
}

TEST_P(GroupBattle, ABattleWhoseSheetsAndBackgroundFailStillReachesItsResult) {
    // Covers the folder of battle pictures by its prefix, so the background and the sheets of
    // figures and effects fail together.
    player.server().http.serve("/resources/" + PathProxy::resourcePath() + "battle/", LoopbackHttpServer::notFound());
    player.receive(BattleReports::groupReport({.win = false, .battleType = BattleType::GROUP_BATTLE}));
    waitForFace(player);
    // The background is missing, and still the face has opened: loading goes on after a failed
    // picture.
    EXPECT_FALSE(SkillEffectPngResource::battleBackGround);
    waitForResult(player);
    EXPECT_TRUE(player.sees("Ways to enhance power:"));
    EXPECT_FALSE(result()->winPrieShow->visible());

    // A background that arrives for a later battle is shown then.
    player.tap(result()->okBtn);
    // The battle folder still answers with not found, so this picture can only come from the
    // shared place where the background is kept.
    SkillEffectPngResource::battleBackGround = make<Image>(64, 64);
    player.receive(BattleReports::groupReport());
    waitForFace(player);
    EXPECT_EQ(face()->_bg->image(), SkillEffectPngResource::battleBackGround.get());
}

TEST(PhoneGroupBattle, ABattleThatIsReadyDuringASlideOpensWhenTheSlideEnds) {
    Player player = enterGame("android");
    player.receive(BattleReports::groupReport());
    const auto* loading = WebGroupBattleLoadingUI::getInstance();
    // Catches the loading while its layer is visible but has already dropped below this alpha,
    // before the battle face has opened.
    waitFor(player, [&] { return loading->blurLayer->visible() && loading->blurLayer->alpha() < 0.82; });
    Doors::open(FaceType::FACE_SECRETARY_INFO, {.move = Opening::Move::SlideOn});
    // Without a slide in progress the rest would pass without testing anything.
    ASSERT_TRUE(BaseFace::inMoving);
    waitFor(player, [] { return !BaseFace::inMoving; });
    // When the slide ends its own face is still the one shown. The battle face comes after it and
    // does not cut in.
    EXPECT_EQ(shownFace(), FaceType::FACE_SECRETARY_INFO);
    waitForFace(player);
    EXPECT_FALSE(loading->parent());
}

class GroupBattleGallery : public testing::TestWithParam<TreeAndLanguage> {};
INSTANTIATE_TEST_SUITE_P(, GroupBattleGallery, bothTreesAndLanguages);

TEST_P(GroupBattleGallery, LoadingFightAndResults) {
    // The parameter is a pair of tree and language, which std::apply spreads over the arguments of
    // enterGame.
    Player player = std::apply(enterGame, GetParam());
    const bool chinese = std::get<1>(GetParam()) == Language::Chinese;
    // Each picture is also a check: no text may be cut off at that moment, in either language.
    const auto shot = [&](const std::string& name) {
        galleryShot(player.shotName("groupbattle-" + name));
        EXPECT_THAT(player.clippedTexts(), IsEmpty());
    };
    player.receive(BattleReports::groupReport({.chinese = chinese, .battleType = BattleType::GROUP_BATTLE}));
    player.waitFrames(2);
    shot("loading");
    waitForFace(player);
    // The attackers name their skills, then the defenders take the blows.
    player.wait(1500ms);
    shot("skills");
    // Counted from the opening of the face, this comes to 2750 ms.
    player.wait(1250ms);
    shot("blows");
    waitFor(player, [] { return fields().battleFieldArray[2]->position == Point{2, 1}; });
    player.wait(2s);
    shot("second-round");
    waitForResult(player);
    // The effects of the result come in over time, so the overlap check below has to wait until
    // they are there.
    player.wait(2s);
    shot("won");
    EXPECT_THAT(player.textsOverlappedByEffects(result()), IsEmpty());
    // Names of twenty characters, a ten-digit amount and three long ones.
    const std::string name = chinese ? "欧阳明月东方红日上官飞燕司马长风诸葛青云" : "Alexandria Whitfield";
    BattleResult crowded{.result = 1};
    // The rows differ in kind: one very long amount, three long ones side by side, and none at
    // all, each with the longest name.
    crowded.playerBonusList = {{name, 1234567890, 0, 0}, {name, 999999, 999999, 999999}, {name, 0, 0, 0}};
    result()->setData(crowded);
    player.wait(1s);
    shot("won-long");
    EXPECT_THAT(player.textsOverlappedByEffects(result()), IsEmpty());
    player.tap(result()->replayBtn);
    player.wait(1500ms);
    shot("replay");
    // The control is there because this is a replay. It saves waiting through all the rounds a
    // second time.
    player.tap(face()->_stopButton);
    player.tap(result()->okBtn);

    player.receive(
        BattleReports::groupReport({.win = false, .chinese = chinese, .battleType = BattleType::GROUP_BATTLE}));
    waitForFace(player);
    waitForResult(player);
    player.wait(1s);
    shot("lost");
}

}  // namespace
