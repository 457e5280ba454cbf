/*
 * Runs a live client against pushed battle reports and checks the edge cases of the group battle:
 * odd rounds, missing fields, talks, leaving early, the result window, loading and tutorial steps.
 * A test changes the sample report as JSON, which is compressed and received like a server
 * message; then frames are run until the battle face shows. Face, fields and result are looked up
 * afresh at each call, so they follow whatever is on screen, but the face has to exist before its
 * parts are touched. Many tests call stopHandler to get from a running fight to its result without
 * waiting for the rounds.
 */
#include <fmt/format.h>
#include <cmath>

#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "components/Button.h"
#include "components/Scroller.h"
#include "components/talk/TalkShow.h"
#include "model/GuideModelLocator.h"
#include "model/ModelWriter.h"
#include "model/TalkModelLocator.h"
#include "model/battle/WebGroupBattleReportCenter.h"
#include "net/MessageType.h"
#include "net/message/data/GuideStepInfoData.h"
#include "platform/text/TextField.h"
#include "resource/Effect.h"
#include "resource/EmbedResource.h"
#include "resource/FrameStopEffect.h"
#include "resource/tables/SheetTables.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "shell/constants/BattleType.h"
#include "shell/constants/TalkType.h"
#include "standin/scripts/BattleReports.h"
#include "support/ScreenProbe.h"
#include "support/game/Player.h"
#include "view/common/battle/BattleArmy.h"
#include "view/common/battle/BattleField.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/tutorial/GuideManager.h"
#include "view/groupbattle/GroupBattleContiner.h"
#include "view/groupbattle/GroupBattleResult.h"
#include "view/groupbattle/GroupBattleSecShow.h"
#include "view/groupbattle/GroupBattleWarFace.h"
#include "view/groupbattle/WebGroupBattleLoadingUI.h"

// GoogleTest finds a printer through the argument's own namespace, so this one stands outside the
// unnamed namespace below. A failed comparison then shows a point as "(90, 5)" and not as raw
// bytes.
void PrintTo(const Point& point, std::ostream* out) { *out << "(" << point.x << ", " << point.y << ")"; }

namespace {

using Json = nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

GroupBattleFaceBase* face() { return ScreenProbe::face<GroupBattleFaceBase>(FaceType::FACE_GROUP_BATTLE); }
// Nothing is checked here, so the battle face must be up before this is called; play() sees to
// that.
GroupBattleContinerBase& fields() { return *face()->groupBattleContiner; }
GroupBattleResultBase* result() { return ScreenProbe::panel<GroupBattleResultBase>(PanelType::GROUP_BATTLE_RESULT); }
// The window may not exist yet, so the pointer is tested before it is asked whether it shows.
bool resultShown() { return result() && result()->inShow(); }

// The condition is tested before each frame, so one that already holds costs no time, and at most
// 6000 frames are run. A failed ASSERT leaves only this helper; the calling test goes on after it.
void waitFor(Player& player, const std::function<bool()>& done) {
    for (int frames = 0; frames < 6000 && !done(); ++frames) player.waitFrames(1);
    ASSERT_TRUE(done());
}

/// Sends the sample report as changed.
void push(Player& player, const std::function<void(Json&)>& change = {}) {
    Json report = Json::parse(BattleReports::group());
    // Calling an empty std::function throws, and the default argument is an empty one. The change
    // is made before the text is dumped and compressed, so the client reads it as part of the
    // report.
    if (change) change(report);
    player.receive(gc::GC_PLAY_BATTLE_REPORT_COMPRESS{.reportId = Long(0, 7003),
                                                      .compressedReport = BattleReports::compress(report.dump())});
}

/// The same, and waits for its face.
void play(Player& player, const std::function<void(Json&)>& change = {}) {
    push(player, change);
    // A battle face that is already up ends this wait at once. A test that plays twice therefore
    // closes the first battle before it plays the second.
    waitFor(player, [] { return FaceManager::getInstance()->currentShowFaceType() == FaceType::FACE_GROUP_BATTLE; });
}

// Flattens a row to its name, the amounts on display with the x of their icons, and the none text
// if it shows. A member with 20 of one prize whose icon stands at 90 gives "Ben", "20@90".
std::vector<std::string> rowTexts(const GroupBattleResultBase::Item& row) {
    std::vector<std::string> texts{row.nameText->text()};
    for (const auto& slot : row.slots) {
        // A slot without a prize is known by its amount having no parent, so unused slots are left
        // out whatever text they still hold.
        if (slot.amount->parent()) texts.push_back(fmt::format("{}@{}", slot.amount->text(), slot.icon->x()));
    }
    if (row.noneText->visible()) texts.push_back(row.noneText->text());
    return texts;
}

// Gives each test its own client, entered in the tree that the parameter names.
class GroupBattleRules : public testing::TestWithParam<std::string> {
protected:
    Player player = enterGame(GetParam());
};
INSTANTIATE_TEST_SUITE_P(, GroupBattleRules, bothTrees);

TEST_P(GroupBattleRules, RoundsWithoutFightsEndAtOnce) {
    // No rounds at all: the result follows the layout.
    play(player, [](Json& report) { report[1] = Json::array(); });
    EXPECT_TRUE(resultShown());
    player.tap(result()->okBtn);

    // Idle rounds, and a round that lists fewer fights than there are fields, chain into the next.
    play(player, [](Json& report) {
        // report[1] is the list of rounds, and a round lists its fights by field. An empty array
        // in a field's place means that the field is idle in that round.
        const Json idle = Json::array();
        Json last = report[1][2];
        // Erasing goes from the back. In a round of three, taking out index 1 first would move
        // index 2 into its place, and the later erase would miss its target.
        last.erase(2);
        last.erase(1);
        report[1] = Json::array({Json::array({idle, idle, idle}), last});
    });
    EXPECT_FALSE(resultShown());
    // Two rounds were sent and none is left, yet field 0 is fighting: the idle round was passed
    // over and the short one has begun.
    EXPECT_EQ(fields().roundsLeft(), 0u);
    EXPECT_TRUE(fields().battleFieldArray[0]->playing());
    waitFor(player, resultShown);
}

TEST_P(GroupBattleRules, FewerFieldsTakeTheOthersOffAndNoTitleKeepsTheLast) {
    play(player);
    // Ends the first battle early; its title is on the face by now, which is what the second
    // battle is to keep.
    face()->stopHandler();
    player.tap(result()->okBtn);
    play(player, [](Json& report) {
        // The field count and the fights per round are cut together, so the report stays
        // consistent: two fields, and one round with two fights.
        report[0][2]["concurrentFightNum"] = 2;
        report[0][2].erase("title");
        report[1] = Json::array({Json::array({report[1][0][0], report[1][0][1]})});
    });
    EXPECT_EQ(face()->groupBattleTitleShowTxt->text(), "Tower of Trade");  // kept from the last battle
    EXPECT_FALSE(fields().battleFieldArray[2]->parent());
    EXPECT_TRUE(fields().battleFieldArray[1]->parent());
    // Defenders 2 and 3 wait on the two places, and the third attacker beside them.
    EXPECT_FALSE(fields().defencePrepartArmyArray[2]->parent());
    EXPECT_TRUE(fields().attackPrepareArmyArray[0]->parent());
    waitFor(player, resultShown);
}

TEST_P(GroupBattleRules, TheStopControlWaitsForTheTalkAfterTheFight) {
    play(player);
    // The sample report does not offer the stop control, so it is switched on by hand here.
    face()->_stopButton->setEnable(true);
    face()->_stopButton->setVisible(true);
    TalkModelLocator::edit(ModelWriter())
        ->setTalkList(TalkType::FIGHT_END, {{.humanName = "Ada", .storyDetail = "Enough."}});
    player.tap(face()->_stopButton);
    EXPECT_TRUE(TalkShow::getInstance()->parent());
    EXPECT_FALSE(resultShown());
    // The talk holds back the whole ending: while it is open the fields go on playing and no
    // result shows.
    EXPECT_TRUE(fields().battleFieldArray[0]->playing());
    // The list has a single line, so one touch ends the talk. Only then do the fields stop and the
    // result open.
    player.tap(TalkShow::getInstance());
    EXPECT_FALSE(TalkShow::getInstance()->parent());
    EXPECT_TRUE(resultShown());
    for (const auto& field : fields().battleFieldArray) EXPECT_FALSE(field->playing());
}

TEST_P(GroupBattleRules, TheFightsRunBehindTheTalkBeforeThem) {
    // Set before the report is sent, so that the talk is already there when the face opens.
    TalkModelLocator::edit(ModelWriter())
        ->setTalkList(TalkType::FIGHT_BEFORE, {{.humanName = "Ada", .storyDetail = "Go!"}});
    play(player);
    EXPECT_TRUE(TalkShow::getInstance()->parent() == face());
    EXPECT_TRUE(fields().battleFieldArray[0]->playing());
    // A battle of three rounds has two left during its first. Fewer than two means that the second
    // round began with the talk still open and untouched.
    waitFor(player, [] { return fields().roundsLeft() < 2; });
    EXPECT_TRUE(TalkShow::getInstance()->parent() == face());
}

TEST_P(GroupBattleRules, LeavingTheFaceOrTheRoleStopsTheFightsWithoutAResult) {
    play(player);
    Doors::home();
    for (const auto& field : fields().battleFieldArray) EXPECT_FALSE(field->playing());
    // The fields have stopped, but a result could still come late from a round that went on
    // counting. The long wait would bring it out.
    player.wait(60s);
    EXPECT_FALSE(resultShown());

    play(player);
    // The second way out takes all faces down at once instead of opening another one. The battle
    // played before it also shows that fights start again after the first exit.
    FaceManager::getInstance()->clearAllFace();
    player.wait(60s);
    EXPECT_FALSE(resultShown());
}

TEST_P(GroupBattleRules, RowsShowWhatEachMemberWonFromTheLeft) {
    play(player);
    face()->stopHandler();
    // A reference to the window's own list, so the checks below see each later setData.
    const auto& row = result()->rows;
    // The x of the first slot differs between the trees, so it is read from a filled row and not
    // written down as a number.
    const double first = row.at(0)->slots.at(0).icon->x();
    BattleResult won{.result = 1};
    won.playerBonusList = {{"Ada", 1200, 250, 15}, {"Ben", 0, 0, 20}, {"Cara", 0, 0, 0}};
    result()->setData(won);
    // Ben won only the third kind of prize. It moves up to the first slot and takes its own icon
    // along, so no gap is left where the other two would stand.
    EXPECT_THAT(rowTexts(*row[1]), ElementsAre("Ben", fmt::format("20@{}", first)));
    EXPECT_EQ(row[1]->slots[0].icon->image(),
              EmbedResource::getEmbedResource(GameConfig::isPhone() ? "shengWang" : "webLittleShengWangBg").get());
    EXPECT_THAT(rowTexts(*row[2]), ElementsAre("Cara", "None"));

    // Only Ada stays. The rows of Ben and Cara exist from the earlier data and have to leave the
    // window, or their old texts would still show.
    won.playerBonusList.resize(1);
    result()->setData(won);
    EXPECT_TRUE(row[0]->parent());
    EXPECT_FALSE(row[1]->parent());
    EXPECT_FALSE(row[2]->parent());
    EXPECT_THAT(player.clippedTexts(), IsEmpty());

    won.playerBonusList.clear();
    result()->setData(won);
    // A victory without any prize list still shows its win picture, with no row at all.
    EXPECT_TRUE(result()->winPrieShow->visible());
    EXPECT_FALSE(row[0]->parent());
}

/// Where an effect of the window is anchored: its place less the offset of its frames.
Point anchorOf(const Effect* effect, const char* sheet) {
    // An effect placed at (300, 120) whose first frame has the offset (20, 30) is anchored at
    // (280, 90). The sheet must be one that the effect dictionary knows.
    return effect->position() - CommonEffectConfig::effectDataDictionary().at(sheet).offsets.at(0);
}

TEST_P(GroupBattleRules, TheResultStandsWhereItsWindowGivesIt) {
    // What the window should show in each tree. The phone gives only the scroller and the none
    // text; its empty lists and optionals switch off the checks that use them.
    struct Places {
        Point scroller, none;
        std::vector<Point> slots;
        std::optional<Point> win, lose;
        std::vector<Point> fireworks;
    };
    const Places places = GameConfig::isPhone() ? Places{.scroller = {0, 0}, .none = {130, 6}}
                                                : Places{.scroller = {5, 5},
                                                         .none = {90, 5},
                                                         .slots = {{90, 5}, {160, 5}, {230, 5}},
                                                         .win = Point{273, 40},
                                                         .lose = Point{260, 30},
                                                         .fireworks = {{280, 90}, {370, 45}, {460, 90}}};
    play(player);
    face()->stopHandler();
    BattleResult won{.result = 1};
    // The rows cover a full set of prizes, a member with nothing, and three six-digit amounts,
    // which are the hardest to fit.
    won.playerBonusList = {{"Ada", 1200, 250, 15}, {"Cara", 0, 0, 0}, {"Dan", 999999, 999999, 999999}};
    result()->setData(won);
    EXPECT_EQ(result()->scroller->position(), places.scroller);
    const auto& row = *result()->rows.at(0);
    for (std::size_t k = 0; k < places.slots.size(); ++k)
        EXPECT_EQ(row.slots.at(k).icon->position(), places.slots[k]) << "slot " << k;
    // The amount follows its icon with a gap of 5: an icon at 90 that is 20 wide puts the text at
    // 115.
    for (const auto& slot : row.slots) EXPECT_EQ(slot.amount->x(), slot.icon->x() + slot.icon->width() + 5);
    // The middle row has no prizes and shows the none text, so only the outer two are measured.
    const GroupBattleResultBase::Item* const filledRows[] = {&row, result()->rows.at(2).get()};
    for (const auto* filled : filledRows) {
        for (const auto& slot : filled->slots) {
            // Both checks are needed: a text can fit its own field and still run past the
            // scroller's edge, or the other way round.
            EXPECT_LE(slot.amount->x() + slot.amount->textWidth(), result()->scroller->width()) << slot.amount->text();
            EXPECT_FALSE(slot.amount->overflows()) << slot.amount->text();
        }
    }
    EXPECT_EQ(result()->rows.at(1)->noneText->position(), places.none);
    // Collects the effects among the window's direct children. It is a function because effects
    // join the window over time, so each call looks again.
    const auto effects = [&] {
        std::vector<const Effect*> shown;
        for (const Node* child : std::as_const(*result()).children()) {
            if (const auto* effect = dynamic_cast<const Effect*>(child)) shown.push_back(effect);
        }
        return shown;
    };
    // The picture of the outcome is the one effect that is a FrameStopEffect; the fireworks are
    // not. Null until it has been added, so the checks that read its bounds come after a wait.
    const auto outcome = [&]() -> const Effect* {
        const auto shown = effects();
        const auto found = std::ranges::find_if(
            shown, [](const Effect* e) { return dynamic_cast<const FrameStopEffect*>(e) != nullptr; });
        return found == shown.end() ? nullptr : *found;
    };
    // Where the picture is drawn, in the window's units: its box starts at its place, or above it inside the frame.
    const auto drawnInTheWindow = [&] {
        // The mapped unit square gives the window's origin and scale on the stage. With the origin
        // at x 100 and a scale of 2, a picture drawn at 646 stands at (646 - 100) / 2 = 273.
        const Rect unit = result()->worldMatrix().mapRect({0, 0, 1, 1}), drawn = outcome()->stageBounds();
        return Rect{(drawn.x - unit.x) / unit.width, (drawn.y - unit.y) / unit.height, drawn.width / unit.width,
                    drawn.height / unit.height};
    };
    const auto standsAt = [&](Point place) {
        // Across, the picture must match to half a unit. Upwards it has room: for the cup's place
        // at y 40, a top edge from 8.5 to 40.5 passes.
        const Rect drawn = drawnInTheWindow();
        constexpr double frameBorder = 8.5;  // the window picture's gold rim
        return std::abs(drawn.x - place.x) < 0.5 && drawn.y <= place.y + 0.5 && drawn.y >= frameBorder;
    };
    // The tablet's cup and heart read at a glance: 72 across or more in the window.
    const auto drawnLarge = [&] {
        // Stage sizes are divided by the window's scale, so the limit means the same at any screen
        // size. The shorter side decides.
        const double scale = result()->worldMatrix().mapRect({0, 0, 1, 1}).width;
        return outcome() && std::min(outcome()->stageBounds().width, outcome()->stageBounds().height) / scale >= 72;
    };
    // ... and inside the window's frame, not across its top border.
    const auto insideTheWindow = [&] {
        // The window's own area, 596 by 256, is taken to the stage, where the picture's bounds are
        // already given. Top, left and right edges are compared.
        const Rect drawn = outcome()->stageBounds(), window = result()->worldMatrix().mapRect({0, 0, 596, 256});
        return drawn.y >= window.y && drawn.x >= window.x && drawn.x + drawn.width <= window.x + window.width;
    };
    // One outcome picture and three fireworks. The checks below read the outcome without testing
    // for null, so they have to come after this wait.
    waitFor(player, [&] { return effects().size() == 4; });
    if (places.win)
        EXPECT_TRUE(standsAt(*places.win))
            << "the cup drawn at " << drawnInTheWindow().x << ", " << drawnInTheWindow().y;
    if (places.win) EXPECT_TRUE(drawnLarge()) << "the cup";
    if (places.win) EXPECT_TRUE(insideTheWindow()) << "the cup";
    if (!places.fireworks.empty()) {
        std::vector<Point> fireworks;
        for (const Effect* effect : effects()) {
            if (!dynamic_cast<const FrameStopEffect*>(effect))
                fireworks.push_back(anchorOf(effect, "fullScreenFlowerEffect"));
        }
        // The order in which the fireworks join the window is no part of the rule, only the places
        // where they stand.
        EXPECT_THAT(fireworks, testing::UnorderedElementsAreArray(places.fireworks));
    }
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
    EXPECT_THAT(player.textsOverlappedByEffects(result()), IsEmpty());

    // Closes the victory first, so that the next play() waits for a new battle and not for the
    // face that is already up.
    player.tap(result()->okBtn);
    // A 0 here makes the sample report a defeat.
    play(player, [](Json& report) { report[2]["1"] = 0; });
    face()->stopHandler();
    // A defeat shows its picture alone, without fireworks.
    waitFor(player, [&] { return effects().size() == 1; });
    player.waitFrames(2);
    if (places.lose)
        EXPECT_TRUE(standsAt(*places.lose))
            << "the heart drawn at " << drawnInTheWindow().x << ", " << drawnInTheWindow().y;
    if (places.lose)
        EXPECT_TRUE(drawnLarge()) << "the heart " << drawnInTheWindow().width << " x " << drawnInTheWindow().height;
    if (places.lose) EXPECT_TRUE(insideTheWindow()) << "the heart";
    EXPECT_THAT(player.textsOverlappedByEffects(result()), IsEmpty());
}

/// OK and Replay have white labels, at the buttons' own size.
TEST_P(GroupBattleRules, TheResultsButtonsHaveWhiteLabels) {
    play(player);
    face()->stopHandler();
    for (const Button* button : {result()->okBtn.get(), result()->replayBtn.get()}) {
        SCOPED_TRACE(button->label());
        // The format at the first letter is taken for the whole label.
        const TextFormat label = button->getLabel()->formatAt(0);
        EXPECT_EQ(label.color, 0xFFFFFFu);
        EXPECT_EQ(label.size, GameConfig::isPhone() ? 24 : 16);
        EXPECT_TRUE(label.bold);
        // The letters may be narrowed to fit, but not below 0.82: a label of size 24 keeps at
        // least 19.68, one of 16 at least 13.12.
        EXPECT_GE(button->getLabel()->letterScale(), 0.82);
    }
}

TEST_P(GroupBattleRules, TheLoadingFetchesWhatIsNotCutYetAndTheResultOfTheOutcome) {
    // Paths are matched by their end, so the same names serve both trees whatever folder stands
    // before them.
    const auto requests = [&](const std::string& end) {
        return std::ranges::count_if(player.server().http.requestedPaths,
                                     [&](const std::string& path) { return path.ends_with(end); });
    };
    // A lost battle needs the third result sheet but neither the first nor the fireworks, and that
    // difference is checked below.
    play(player, [](Json& report) { report[2]["1"] = 0; });
    // Exactly one request for each: a sheet must be neither missed nor fetched twice.
    for (const char* sheet :
         {"battle/effect/101.png", "battle/effect/2.png", "battle/buff/6.png", "battle/role/10100.png",
          "battle/role/10101.png", "battle/role/10610.png", "battle/role/10611.png",
          "battle/background/groupBattle/2.jpg", "commonEffect/tiaozhanguiguResult3.png"})
        EXPECT_EQ(requests(sheet), 1) << sheet;
    EXPECT_EQ(requests("commonEffect/tiaozhanguiguResult1.png"), 0);
    EXPECT_EQ(requests("commonEffect/fullScreenFlowerEffect.png"), 0);

    // Everything is cut now but the background, which every battle fetches; escorts have their own.
    std::vector<std::string> ids;
    for (const auto& item : WebGroupBattleLoadingUI::getInstance()->queueItems()) ids.push_back(item.id);
    EXPECT_THAT(ids, ElementsAre("background"));
    // The battle type alone is changed in the model, with no new battle. The queue is built from
    // the model at each call, so its last entry follows at once.
    WebGroupBattleReportCenter::edit(ModelWriter())->battleType = BattleType::HUSONG;
    EXPECT_TRUE(WebGroupBattleLoadingUI::getInstance()->queueItems().back().url.ends_with(
        "battle/background/groupBattle/4.jpg"));
}

TEST(TabletGroupBattleRules, ATutorialStepKeepsTheResultOpen) {
    Player player = enterGame("ipad");
    play(player);
    face()->stopHandler();
    // An empty step is enough: while any step is current, a touch beside the buttons must not
    // close the window.
    GuideModelLocator::edit(ModelWriter())->showStep(make<GuideStepInfoData>());
    player.tapAt(result()->localToGlobal({20, 20}));
    EXPECT_TRUE(resultShown());
    GuideModelLocator::edit(ModelWriter())->showStep(nullptr);
    // The same touch at the same place closes it now, so it was the step and not the place that
    // kept the window open.
    player.tapAt(result()->localToGlobal({20, 20}));
    EXPECT_FALSE(resultShown());
}

TEST(PhoneGroupBattleRules, ATutorialStepThatWaitsForATouchKeepsTheResultOpenAndReplayOnlyCloses) {
    Player player = enterGame("android");
    player.server().silence(MessageType::CG_MULTI_MISSION_PANNEL);  // whose answer would open the lobby
    play(player);
    face()->stopHandler();
    // The first step waits for a touch on the stage, which the tap below provides. A second step
    // follows, so the guide does not end with that tap.
    GuideManager::getInstance()->startGuide(
        R"([{"guideStyle":3,"conditionType":1,"condition":"ApplicationCMD_STAGE_CLICKED","conditionValue":"",
            "checkPannel":"","stepTargets":[],"guideDesc":"","showMask":0,"maskTransparent":0.5,"dispatchMsg":"",
            "stepDelay":0,"textOffsetX":0,"textOffsetY":0},
           {"guideStyle":3,"conditionType":1,"condition":"ApplicationCMD_never","conditionValue":"",
            "checkPannel":"","stepTargets":[],"guideDesc":"","showMask":0,"maskTransparent":0.5,"dispatchMsg":"",
            "stepDelay":0,"textOffsetX":0,"textOffsetY":0}])");
    player.waitFrames(2);
    // Without a current step the window would have no reason to stay open, and the test would say
    // nothing about the guide.
    ASSERT_TRUE(GuideManager::getInstance()->currentGuideStep());
    player.tapAt(result()->localToGlobal({20, 20}));
    EXPECT_TRUE(resultShown());

    // Takes what was sent so far, so that the comparison below sees only what Replay causes.
    player.sent();
    // Here Replay does not play the report again: the window closes, the map returns and a single
    // request goes out.
    player.tap(result()->replayBtn);
    EXPECT_FALSE(resultShown());
    EXPECT_EQ(FaceManager::getInstance()->currentShowFaceType(), FaceType::FACE_SubCompanyMap);
    EXPECT_EQ(player.sent(), frames({{11601, "00000000"}}));
}

TEST(PhoneGroupBattleRules, AFaceThatTakesOverFromTheResultStays) {
    Player player = enterGame("android");
    // With this battle type, closing the result normally leads to the map and sends a request.
    // Here neither may happen, since another face has taken over.
    play(player, [](Json& report) { report[3]["battleType"] = BattleType::GROUP_BATTLE; });
    face()->stopHandler();
    player.sent();
    Doors::open(FaceType::FACE_SECRETARY_INFO, {.move = Opening::Move::JumpOn});
    EXPECT_FALSE(resultShown());
    EXPECT_EQ(FaceManager::getInstance()->currentShowFaceType(), FaceType::FACE_SECRETARY_INFO);
    EXPECT_THAT(player.sent(), IsEmpty());
}

TEST(SecretaryStrip, CountsTheStandingDefendersAndKeepsItsItems) {
    Player player = enterGame("android");
    play(player);
    GroupBattleSecShowBase& strip = *fields().secShow;
    const std::vector<GroupBattleReport::Soldier> three{{"Ada", "101"}, {"Ben", "102"}, {"Cara", "103"}};
    // With two soldiers the third item leaves the strip; with three it comes back and shows the
    // new name.
    strip.setData({three[0], three[1]}, 5);
    EXPECT_FALSE(strip.secShowArray[2]->parent());
    strip.setData(three, 5);
    EXPECT_TRUE(strip.secShowArray[2]->parent());
    EXPECT_EQ(strip.secShowArray[2]->nameText->text(), "Cara");

    // Each pair is a direction and the count expected after it. Only 0 takes a defender away: 1 at
    // the full count and 2 at three change nothing, and a further 0 at "0/5" does not go below
    // zero.
    const std::pair<int, std::string> steps[] = {{1, "5/5"}, {0, "4/5"}, {0, "3/5"}, {2, "3/5"},
                                                 {0, "2/5"}, {0, "1/5"}, {0, "0/5"}, {0, "0/5"}};
    for (const auto& [direction, shown] : steps) {
        strip.enmyNumChange(direction);
        EXPECT_EQ(strip.currentEnmyNumShow->text(), shown) << direction;
    }

    // After a bare state of 3, and an index of 7 that lies past the three items, the second item
    // must still read "Wait".
    strip.setSecState(1, GroupBattleSecShowBase::WON);
    strip.setSecState(1, 3);
    strip.setSecState(7, GroupBattleSecShowBase::LOST);
    EXPECT_EQ(strip.secShowArray[1]->stateText->text(), "Wait");
}

}  // namespace
