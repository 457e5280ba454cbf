/*
 * Plays small hand-written battle reports on a real battle field and checks when things happen,
 * where figures and cars stand, and what the overlays show. A report goes through the shared
 * report center, which parses it; the field then takes its two armies from there, and after that
 * it is started on the report's rounds. Tests watch the result by polling the figures while the
 * driver lets time pass, so most expected times count from the end of the previous wait. Further
 * fixtures give a lone figure generated sheets, or run the same checks on several platforms.
 */
#include "PieceBench.h"
#include "app/GameHelper.h"
#include "model/ModelWriter.h"
#include "model/battle/BattleKeys.h"
#include "model/battle/BattleReportCenter.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/io/Files.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"
#include "resource/UnitManager.h"
#include "resource/figures/RolePngResource.h"
#include "resource/figures/SkillEffectPngResource.h"
#include "resource/popups/PopUpMover.h"
#include "resource/tables/RoleTables.h"
#include "shell/Tree.h"
#include "standin/scripts/BattleReports.h"
#include "support/ResourceServer.h"
#include "support/game/Figures.h"
#include "view/common/battle/BattleArmy.h"
#include "view/common/battle/BattleField.h"
#include "view/common/battle/BattleUI.h"
#include "view/common/battle/Ride.h"
#include "view/common/battle/Role.h"

namespace {

using namespace ActionType;

/// A battle field over an empty scene, with the unit clock running as on a battle face.
struct BattleBench : PieceBench {
    void open(const std::string& platform) {
        start(platform, platform == "android" ? Size{640, 960} : Size{1024, 768});
        UnitManager::getInstance()->shownScene = {this, [] { return UnitManager::Scene::Figures; }};
        GameHelper::getInstance()->figuresDue.connect(UnitManager::getInstance(), &UnitManager::update);
    }

    /// Milliseconds from now until the condition holds, looking every 5 ms; -1 when it does not within the limit.
    double until(const std::function<bool()>& holds, double limit = 6000) {
        const double begin = double(Clock::now());
        while (!holds()) {
            if (Clock::now() - begin > limit) return -1;
            driver.wait(5ms);
        }
        return double(Clock::now()) - begin;
    }

    // Both ways of ending a fight raise the same counter, while the handler also records which
    // field ended and whether it was won. The counter runs on over several fights of one test.
    Ref<BattleField> field(bool group = false) {
        auto made = make<BattleField>(group);
        scene->addChild(made);
        made->fightEnd.connect(this, [this] { ++ends; });
        made->fightEndHandler = {this, [this](const BattleResult& result, int index) {
                                     ++ends;
                                     endedField = index;
                                     endedWon = result.won();
                                 }};
        return made;
    }
    /// Parses a report and plays it.
    void play(BattleField* on, const std::string& rounds, const std::string& rest = "") {
        ASSERT_TRUE(BattleReportCenter::edit(ModelWriter())->parseReport(report(rounds, rest), 0));
        on->setFightArmy();
        const auto& parsed = BattleReportCenter::getInstance()->report();
        // The pointer aims at the rounds but shares ownership of the whole report, so the rounds
        // stay alive for as long as the field holds it.
        on->start(std::shared_ptr<const BattleRounds>(parsed, &parsed->records_Report));
    }

    // Builds the report as JSON: first the two armies, then the rounds, then two closing objects.
    // In a unit, "1" is the side, "2" the index, "21" its present life; so the attackers are units
    // 0 and 1, the defenders 0 and 3. Text passed as rest lands inside the outer list after its
    // last object and must bring its own leading comma.
    static std::string report(const std::string& rounds, const std::string& rest) {
        return R"([[[[{"1":0,"2":0,"5":"101","6":1000,"21":1000,"7":100},{"1":0,"2":1,"5":"102","6":500,"21":500}],"Ada",30,[],820],
                    [[{"1":1,"2":0,"5":"106","6":1000,"21":1000,"7":100},{"1":1,"2":3,"5":"107","6":400,"21":400}],"Rival",31,[],760]],)" +
               rounds + R"(,{"1":3},{"battleType":1})" + rest + "]";
    }

    /// Pop-ups of a field go to the layer over its sides.
    template <class PopUp>
    int shownPopUps() const {
        int count = 0;
        const std::function<void(const Sprite*)> walk = [&](const Sprite* node) {
            for (const auto& child : node->children()) {
                if (dynamic_cast<const PopUp*>(child)) ++count;
                if (auto* inner = dynamic_cast<const Sprite*>(child)) walk(inner);
            }
        };
        walk(scene);
        return count;
    }
    template <class PopUp>
    static int popUps(const Sprite* on) {
        return int(
            std::ranges::count_if(on->children(), [](const Node* child) { return dynamic_cast<const PopUp*>(child); }));
    }

    // The index stays -1 until the end handler has reported a field.
    int ends = 0, endedField = -1;
    bool endedWon = false;
};

struct Engine : BattleBench {
    Engine() { open("android"); }
};

// One round of two actions, each a pair of attacking steps and defending steps. Attacker 0 strikes
// defender 0, who is left with 880 life and 40 energy; then defender 3 attacks with nobody to hit.
const std::string plainAttack = R"([[[[{"1":0,"2":0,"11":1}],[{"1":1,"2":0,"15":1,"16":120,"21":880,"22":40,"18":1}]],
                                     [[{"1":1,"2":3,"11":1}],[]]]])";

}  // namespace

TEST_F(Engine, APlainAttackFollowsItsTimetable) {
    const auto on = field();
    play(on, plainAttack);
    Role* actor = on->attackArmy()->getForce(0);
    Role* target = on->defenceArmy()->getForce(0);
    Role* next = on->defenceArmy()->getForce(3);
    // The waits chain, each starting where the last one ended: 1000 ms to the attack, 500 to the
    // hit, 200 to the loss of life, 800 to the next attack and 1500 to the end, 4000 ms in all.
    EXPECT_NEAR(until([&] { return actor->action() == ATTACK; }), 1000, 50);
    EXPECT_EQ(target->energy(), 0);
    // The target is hit half a second after the attack, and its number and life follow 0.2 s later.
    EXPECT_NEAR(until([&] { return target->energy() == 40; }), 500, 50);
    EXPECT_EQ(target->action(), HIT);
    EXPECT_EQ(target->amount(), 1000);
    // Energy changes at the hit and life later, so at this moment the number must not be up yet.
    EXPECT_EQ(shownPopUps<LoseBloodEffect>(), 0);
    EXPECT_NEAR(until([&] { return target->amount() == 880; }), 200, 50);
    EXPECT_EQ(shownPopUps<LoseBloodEffect>(), 1);
    EXPECT_NEAR(until([&] { return next->action() == ATTACK; }), 800, 50);
    // A round without defence steps ends the fight after its pause.
    EXPECT_NEAR(until([&] { return ends == 1; }), 1500, 50);
    EXPECT_FALSE(on->playing());
}

TEST_F(Engine, DefenceStepsWaitByTheKindOfAction) {
    const auto on = field();
    // Pairs the kind of action with the delay of its defending steps. Kind 3 should thus reach its
    // target 1000 + 2200 = 3200 ms after the start, and the unlisted-looking kind 9 waits as long
    // as kind 1.
    for (const auto& [type, delay] : {std::pair(1, 500), std::pair(2, 800), std::pair(3, 2200), std::pair(9, 500)}) {
        // The next report starts without waiting for the last fight to end. Setting the armies
        // anew must bring the energy back from 7, or the following wait would be over at once.
        play(on, "[[[[{\"1\":0,\"2\":0,\"11\":" + std::to_string(type) + "}],[{\"1\":1,\"2\":0,\"22\":7}]]]]");
        // Each delayed call ends at a frame, so two of them may come up to two frames late.
        EXPECT_NEAR(until([&] { return on->defenceArmy()->getForce(0)->energy() == 7; }), 1000 + delay, 100) << type;
    }
}

TEST_F(Engine, ActionsWithoutTargetsAndEmptyRoundsPassQuickly) {
    const auto on = field();
    // With no rounds at all the fight still ends, after the opening pause of one second.
    play(on, "[]");
    EXPECT_NEAR(until([&] { return ends == 1; }), 1000, 50);

    // An action of no kind applies its own step, and the next action comes at the next tick.
    play(on, R"([[[[{"1":0,"2":1,"11":4,"23":18}],[{"1":1,"2":0,"21":0}]],[[{}],[]],[[{"1":0,"2":0}],[]]]])");
    Role* idle = on->attackArmy()->getForce(1);
    EXPECT_NEAR(until([&] { return !idle->buffEffects().empty(); }), 1000, 50);
    EXPECT_EQ(idle->action(), STAND);
    EXPECT_NEAR(until([&] { return on->attackArmy()->getForce(0)->action() == ATTACK; }), 0, 50);
    // The first action carried a defending step that sets life to 0, and by now it has not been
    // applied.
    EXPECT_EQ(on->defenceArmy()->getForce(0)->amount(), 1000);
}

TEST_F(Engine, AResetCancelsWhatIsPending) {
    const auto on = field();
    play(on, plainAttack);
    Role* target = on->defenceArmy()->getForce(0);
    until([&] { return on->attackArmy()->getForce(0)->action() == ATTACK; });
    // 300 ms is inside the 500 ms between an attack and its hit, so the reset falls while the hit
    // is still pending.
    driver.wait(300ms);
    on->reset();
    // The rest of the fight would take about 2.7 s from here, so after 5 s a call that had
    // survived the reset would have shown itself.
    driver.wait(5s);
    EXPECT_EQ(target->energy(), 0);
    EXPECT_EQ(ends, 0);
}

TEST_F(Engine, AReplayPlaysTheSameReportAgain) {
    const auto on = field();
    play(on, plainAttack);
    until([&] { return ends == 1; });
    const auto& parsed = BattleReportCenter::getInstance()->report();
    on->setFightArmy();
    // The figures are back at full life before the second start, so the wait for 880 below
    // measures the replay and not what the first fight left behind.
    EXPECT_EQ(on->defenceArmy()->getForce(0)->amount(), 1000);
    on->start(std::shared_ptr<const BattleRounds>(parsed, &parsed->records_Report));
    EXPECT_GT(until([&] { return on->defenceArmy()->getForce(0)->amount() == 880; }), 0);
    // Playing must not use up the report: its round still holds both actions after it was started
    // twice.
    EXPECT_EQ(parsed->records_Report.at(0).size(), 2u);
}

TEST_F(Engine, AGroupFieldPlaysFourTimesAsFastAndReportsItsFight) {
    const auto on = field(true);
    on->setIsGroupBattle(true);
    on->fieldIndex = 2;
    // The outcome is given to the field beforehand and comes back through the end handler, where
    // it is read as a win.
    on->setFightResult(BattleResult{.result = 1});
    const std::string rounds = R"([[[[{"1":0,"2":0,"11":3}],[{"1":1,"2":0,"22":10}]],[[{"1":1,"2":3}],[]]]])";
    ASSERT_TRUE(BattleReportCenter::edit(ModelWriter())->parseReport(report(rounds, ""), 0));
    const auto& parsed = BattleReportCenter::getInstance()->report();
    on->setGroupFightArmy(&parsed->attackArmyVO, &parsed->defenceArmyVO);
    // Armies of a group field have no car.
    EXPECT_FALSE(on->attackArmy()->getRide());
    on->start(std::shared_ptr<const BattleRounds>(parsed, &parsed->records_Report));
    Role* actor = on->attackArmy()->getForce(0);
    // A kind 3 action waits 2200 ms on a single field; a quarter of that is 550. The opening
    // second is not shortened.
    EXPECT_NEAR(until([&] { return on->defenceArmy()->getForce(0)->energy() == 10; }), 1000 + 550, 100);
    // The special skill's attack still comes 2 s after its start, when the next action has begun.
    EXPECT_NEAR(until([&] { return on->defenceArmy()->getForce(3)->action() == ATTACK; }), 1000, 50);
    // Adding up the waits gives 1550 + 1000 + 450 = 3000 ms from the start, which is the opening
    // second plus the two seconds of the special skill.
    EXPECT_NEAR(until([&] { return actor->action() == ATTACK; }), 450, 50);
    EXPECT_EQ(on->attackArmy()->getForce(0)->scaleX(), 0.4);
    until([&] { return ends == 1; });
    EXPECT_EQ(endedField, 2);
    EXPECT_TRUE(endedWon);
}

TEST_F(Engine, StepsThatNameNoUnitAreSkipped) {
    const auto on = field();
    // The report has no unit with index 1000 or 42. The step for defender 0 comes after the one
    // for 42, so its energy of 5 shows that a skipped step does not stop those behind it.
    play(on, R"([[[[{"1":0,"2":1000,"11":2,"12":"Rush"}],[{"1":1,"2":42,"21":0},{"1":1,"2":0,"43":"2_1","22":5}]]]])");
    EXPECT_GT(until([&] { return on->defenceArmy()->getForce(0)->energy() == 5; }), 0);
    until([&] { return ends == 1; });
}

struct Figures : BattleBench {
    Figures() {
        open("android");
        // A sheet's name is the hero's photo, the side and the action: "10100" is 101 on side 0,
        // standing. The sheet is 8 pixels wide with frames of 4, which makes two frames; the
        // attack's 32 pixels make eight.
        RolePngResource::parsePngData(ByteArray(sheetFile(Image(8, 4, true, 0xFF00FF00), 4, 4)), "10100");
        RolePngResource::parsePngData(ByteArray(sheetFile(Image(32, 4, true, 0xFF0000FF), 4, 4)), "10101");
        driver.wait(50ms);
        unit.heroName = "Lily";
        // The maximum of 200 is twice the present life, so a bar measured against the wrong one of
        // the two would show.
        unit.maxAmount = 200;
        unit.amount = 100;
        unit.maxEnergy = 100;
        unit.sec_chuangshi_effect = 2;
        role->configRole(RoleDataConfig::getRoleData("1010"), unit);
        role->setDirection(1);
        role->gotoAndPlay(STAND);
        UnitManager::getInstance()->addRole(role);
    }

    /// The frames that the model shows over the time, one look each 10 ms.
    std::vector<Image*> shown(int milliseconds) {
        std::vector<Image*> pictures;
        for (int t = 0; t < milliseconds; t += 10) {
            if (pictures.empty() || pictures.back() != role->model()->image())
                pictures.push_back(role->model()->image());
            driver.wait(10ms);
        }
        return pictures;
    }

    BattleForceVO unit;
    // Made before the constructor body runs, so it exists before the bench is opened and the
    // sheets are parsed.
    Ref<Role> role = make<Role>(scene);
};

TEST_F(Figures, StandingAlternatesItsFramesAndAnAttackEndsStanding) {
    EXPECT_NEAR(until([&] { return role->model()->image() != nullptr; }), 0, 50);
    // The standing sheet has two frames, so the picture must change after 300 ms and be the first
    // one again after another 300.
    Image* first = role->model()->image();
    EXPECT_NEAR(until([&] { return role->model()->image() != first; }), 300, 50);
    EXPECT_NEAR(until([&] { return role->model()->image() == first; }), 300, 50);
    role->attack();
    EXPECT_EQ(shown(600).size(), 10u);  // standing, eight frames, standing again
    EXPECT_EQ(role->action(), STAND);
    role->setIsGroupBattle(true);
    role->attack();
    // In a group battle the eight frames take 280 ms together, which is 35 ms a frame.
    EXPECT_NEAR(until([&] { return role->action() == STAND; }), 280, 50);
}

TEST_F(Figures, AHitSwaysTheFigureBackAndItKeepsItsPicture) {
    driver.wait(20ms);
    const Point rest = role->model()->position();
    Image* picture = role->model()->image();
    role->beaten();
    driver.wait(100ms);
    // A figure that faces right is pushed 10 pixels left and 10 down, and 60 ms later it is
    // exactly back at rest.
    EXPECT_NEAR(role->model()->x(), rest.x - 10, 1);
    EXPECT_NEAR(role->model()->y(), rest.y + 10, 1);
    driver.wait(60ms);
    EXPECT_EQ(role->model()->position(), rest);
    EXPECT_EQ(role->model()->alpha(), 1);
    // Long enough for a standing figure to change its picture three times, so an unchanged one
    // shows that standing has not resumed. The action stays HIT until something else sets it.
    driver.wait(900ms);
    EXPECT_EQ(role->model()->image(), picture);
    EXPECT_EQ(role->action(), HIT);
}

TEST_F(Figures, FlagsNumbersAndNames) {
    role->showActionFlag(BattleActionFlagKeyDefine::PARRY);
    EXPECT_EQ(role->action(), GEDANG);
    role->soldierAmountChangeTo(0);
    // Puts the action back to standing, so that the second parry would be noticed if it still
    // changed the pose.
    role->gotoAndPlay(STAND);
    role->showActionFlag(BattleActionFlagKeyDefine::PARRY);
    EXPECT_EQ(role->action(), STAND) << "a fallen figure only shows the flag";
    const int before = role->numChildren();
    // Two flags joined in one value are expected to add nothing to the figure.
    role->showActionFlag(BattleActionFlagKeyDefine::CRIT | BattleActionFlagKeyDefine::PARRY);
    EXPECT_EQ(role->numChildren(), before);
    // The first argument picks the kind of number: 1 for life lost, 2 for life gained.
    role->showPopUp(1, 250);
    role->showPopUp(2, 250);
    EXPECT_EQ(popUps<LoseBloodEffect>(role), 1);
    EXPECT_EQ(popUps<AddBloodEffect>(role), 1);
}

TEST_F(Figures, AFallenFigureFadesOutAndComesBackWithoutItsBuffs) {
    role->updateBuffs({4, 6});
    Effect* kept = role->buffEffects().at(4);
    // The new list replaces the old one: 6 goes, 1 comes, and 4 keeps the very effect it had, so
    // its animation is not restarted by an update.
    role->updateBuffs({1, 4});
    EXPECT_EQ(role->buffEffects().at(4), kept);
    EXPECT_EQ(role->buffEffects().size(), 2u);
    EXPECT_FALSE(role->buffEffects().contains(6));

    role->soldierAmountChangeTo(0);
    driver.wait(250ms);
    EXPECT_TRUE(role->hidden());
    EXPECT_TRUE(role->buffEffects().empty());
    Image* still = role->model()->image();
    // More than two changes of a standing picture would fit into this time.
    driver.wait(700ms);
    EXPECT_EQ(role->model()->image(), still) << "a hidden figure is not animated";
    // Life above 0 brings the figure back, but its buffs stay away until they are given again.
    role->soldierAmountChangeTo(100);
    driver.wait(250ms);
    EXPECT_FALSE(role->hidden());
    EXPECT_EQ(role->model()->alpha(), 1);
    EXPECT_TRUE(role->buffEffects().empty());
    EXPECT_NE(until([&] { return role->model()->image() != still; }), -1);

    role->updateBuffs({});
    role->soldierAmountChangeTo(0);
    driver.wait(250ms);
    // The second way back: configuring a fallen figure anew must undo the fade just as healing
    // does, or a figure reused for the next fight would stay invisible.
    role->configRole(RoleDataConfig::getRoleData("1010"), unit);
    role->setDirection(-1);
    EXPECT_FALSE(role->hidden());
    EXPECT_TRUE(role->model()->parent());
    EXPECT_EQ(role->model()->alpha(), 1);
}

TEST_F(Figures, HoldingOnAFigureShowsItsTooltip) {
    unit.heroLevel = 32;
    unit.sec_skill_name = "Flash <Sale>";
    role->configRole(RoleDataConfig::getRoleData("1010"), unit);
    Event touch;
    touch.stagePoint = {200, 300};
    role->showTips(touch);
    driver.waitFrames(1);
    EXPECT_TRUE(tips()->shown());
    EXPECT_TRUE(driver.sees("Lily Lv.32"));
    EXPECT_TRUE(driver.sees("Skill Flash <Sale>")) << "names are no mark-up";
}

TEST_F(Figures, BarsFollowLifeAndEnergy) {
    // Energy is capped at its maximum of 100, so 250 fills the bar to a scale of 1. Life is 50 of
    // 200, a scale of 0.25.
    role->soldierEnergyChangeTo(250);
    role->soldierAmountChangeTo(50);
    for (Node* child : role->children()) {
        // Both bars are plain bitmaps and are told apart by the embedded picture they show.
        if (auto* bar = dynamic_cast<Bitmap*>(child); bar && bar->image() == EmbedResource::getEmbedResource("xuetiao"))
            EXPECT_EQ(bar->scaleX(), 0.25);
        if (auto* bar = dynamic_cast<Bitmap*>(child);
            bar && bar->image() == EmbedResource::getEmbedResource("nengliangtiao"))
            EXPECT_EQ(bar->scaleX(), 1);
    }
}

TEST_F(Figures, SkillEffectsPlayAtTheOriginAndOneLowerDown) {
    SkillEffectPngResource::parsePngData(ByteArray(sheetFile(Image(8, 4, true, 0xFF00FF00), 4, 4)), "102");
    SkillEffectPngResource::parsePngData(ByteArray(sheetFile(Image(8, 4, true, 0xFF00FF00), 4, 4)), "103");
    driver.wait(50ms);
    const auto effectOf = [&] {
        Effect* found = nullptr;
        for (Node* child : role->children()) {
            // Effects without a picture are passed over, and of several that have one the last
            // child wins.
            if (auto* effect = dynamic_cast<Effect*>(child); effect && effect->image()) found = effect;
        }
        return found;
    };
    role->playSkillEffect(102);
    driver.waitFrames(2);
    ASSERT_TRUE(effectOf());
    EXPECT_EQ(effectOf()->y(), -96 - role->top() + 70);  // the sheet's own offset, then the chest
    role->playSkillEffect(103);
    driver.waitFrames(2);
    ASSERT_TRUE(effectOf());
    EXPECT_EQ(effectOf()->y(), -210);
}

namespace {

struct Sides : BattleBench, testing::WithParamInterface<std::string> {
    Sides() { open(GetParam()); }

    // Reads the cell's place, not that of the figure inside it.
    static Point placeOf(const BattleArmy* army, int index) { return army->cells()[std::size_t(index)]->position(); }
};

/// A report's car pictures, as the loading screen stores them.
void storeRide(const std::string& id) {
    const auto image = make<Image>(40, 30);
    SkillEffectPngResource::setRideChar(image, id);
}

}  // namespace

TEST_P(Sides, UnitsStandByIndexNearestTheEnemyFirst) {
    const auto on = field();
    const bool phone = GetParam() == "android";
    // The web has no tables of its own and uses the iPad's.
    EXPECT_EQ(placeOf(on->attackArmy(), 0), (phone ? Point{157, 567} : Point{363, 408}));
    EXPECT_EQ(placeOf(on->defenceArmy(), 0), (phone ? Point{356, 469} : Point{531, 339}));
    EXPECT_EQ(placeOf(on->attackArmy(), 8), (phone ? Point{155, 691} : Point{360, 525}));  // at the back
    // Every place of the tables, with each figure at its own size.
    EXPECT_THAT(misplacedFigures(*on, phone ? phoneSingle : ipadSingle), testing::IsEmpty());

    BattleArmyVO army;
    // The three units test different things: a plain one, one from the other side within this
    // army, and index 9, which lies past the last of the nine places, 0 to 8.
    army.forceList = {{.side = 0, .index = 0, .heroPhoto = "101"},
                      {.side = 1, .index = 2, .heroPhoto = "101"},
                      {.side = 0, .index = 9, .heroPhoto = "101"}};
    on->attackArmy()->setArmyData(army);
    // The figure's id is the photo followed by the side, so 101 becomes 1010 here and 1011 for the
    // unit of side 1.
    EXPECT_EQ(on->attackArmy()->getForce(0)->roleId, 1010);
    EXPECT_EQ(on->attackArmy()->getForce(0)->direction(), 1);
    // The unit's own side chooses its art and facing.
    EXPECT_EQ(on->attackArmy()->getForce(2)->roleId, 1011);
    EXPECT_EQ(on->attackArmy()->getForce(2)->direction(), -1);
    // A place without a unit keeps its figure, but the model is taken off it; an index past the
    // places gives no figure at all.
    EXPECT_FALSE(on->attackArmy()->getForce(1)->model()->parent());
    EXPECT_FALSE(on->attackArmy()->getForce(9));

    // The phone's attacking car drives over its figures; elsewhere behind them.
    const BattleArmy* side = on->attackArmy();
    const int car = side->childIndex(on->attackArmy()->getRide());
    const int figures = side->childIndex(side->cells()[0]);
    // A child with a higher index is drawn over those before it.
    EXPECT_EQ(car > figures, phone);
}

TEST_P(Sides, CarsTakeTheirPicturesAndDriveIn) {
    // The picture must be stored before the armies are set, since the cars choose theirs then.
    storeRide("3_1");
    ASSERT_TRUE(BattleReportCenter::edit(ModelWriter())->parseReport(BattleReports::single(), 0));
    const auto on = field();
    on->setFightArmy();
    Ride* ours = on->attackArmy()->getRide();
    Ride* theirs = on->defenceArmy()->getRide();
    ASSERT_TRUE(ours && theirs);
    const bool phone = GetParam() == "android";
    EXPECT_EQ(ours->pictureId(), "3_1");
    EXPECT_EQ(ours->picture()->position(), (Point{135, 75}));
    // The defender's "2_2" was not loaded: the built-in car of its facing stands in.
    EXPECT_EQ(theirs->pictureId(), "rideDefaultIcon2");
    EXPECT_EQ(theirs->picture()->position(), (phone ? Point{147, 101} : Point{183, 131}));
    EXPECT_EQ(ours->rideData().size(), 4u);

    const Point start = ours->position();
    on->startRideMove();
    driver.wait(500ms);
    EXPECT_TRUE(ours->moving());
    // The drive is cut short, and the car is expected at its fixed place straight away, without a
    // further wait.
    on->stopRideMove();
    EXPECT_FALSE(ours->moving());
    EXPECT_EQ(ours->position(), (phone ? Point{100, 530} : Point{-50, 220}));
    on->reset();
    // A reset undoes both the drive and the picture, so the next fight can bring in other cars.
    EXPECT_EQ(ours->position(), start);
    EXPECT_FALSE(ours->picture()->image());
}

TEST_F(Engine, ACarPlaysItsSkillEffectsAndNumbers) {
    // The skill "2_1" has two sheets, played one after the other; each is 40 pixels wide, which
    // makes ten frames of 4.
    for (const char* name : {"rideEffect2_1_1_1", "rideEffect2_1_2_1"})
        CommonEffectPngResource::parsePngData(ByteArray(sheetFile(Image(40, 4, true, 0xFF00FF00), 4, 4)), name);
    ASSERT_TRUE(BattleReportCenter::edit(ModelWriter())->parseReport(BattleReports::single(), 0));
    const auto on = field();
    on->setFightArmy();
    Ride* car = on->attackArmy()->getRide();
    const auto playing = [&] {
        std::vector<Point> at;
        for (Node* child : car->children()) {
            if (auto* effect = dynamic_cast<Effect*>(child); effect && effect->image())
                at.push_back(effect->position());
        }
        return at;
    };
    driver.wait(50ms);
    car->showEffect("2_1");
    driver.wait(50ms);
    // Each sheet's frames lie at (-120, -100). Ten frames take 700 ms.
    EXPECT_THAT(playing(), testing::ElementsAre(Point{140, 160}));
    driver.wait(700ms);
    EXPECT_THAT(playing(), testing::ElementsAre(Point{140, 130}));
    driver.wait(1s);
    EXPECT_THAT(playing(), testing::ElementsAre(Point{140, 130})) << "the last loops until the round ends";
    car->clearEffect();
    driver.waitFrames(1);
    EXPECT_THAT(playing(), testing::IsEmpty());

    car->showPopUp(1, 500);
    car->showPopUp(2, 500);
    EXPECT_EQ(shownPopUps<LoseBloodEffect>(), 1);
    EXPECT_EQ(shownPopUps<AddBloodEffect>(), 1);

    Event touch;
    touch.stagePoint = {300, 300};
    // The disposed car comes first, while no tooltip is up yet; after the live car's the check
    // would prove nothing.
    on->defenceArmy()->getRide()->dispose();
    on->defenceArmy()->getRide()->showTips(touch);
    EXPECT_FALSE(tips()->shown());
    car->showTips(touch);
    EXPECT_TRUE(tips()->shown());
}

INSTANTIATE_TEST_SUITE_P(, Sides, testing::Values("android", "ipad", "web"));

/// Nine soldiers of one kind a side on the places of a single battle, with the pictures that a loading screen fetches.
struct FullSides : BattleBench, testing::WithParamInterface<std::string> {
    FullSides() { open(GetParam()); }

    /// Every soldier but the boss, who fights alone.
    static std::vector<std::string> soldiers() {
        std::vector<std::string> ids;
        // The ranges leave out 112 and give 11 + 9 + 5 = 25 soldiers.
        for (const auto& [first, last] : {std::pair(101, 111), {113, 121}, {201, 205}}) {
            for (int id = first; id <= last; ++id) ids.push_back(std::to_string(id));
        }
        return ids;
    }
    void load(const std::string& soldier) const {
        for (const char* side : {"0", "1"}) {
            const std::string sheet = soldier + side + "0", path = "battle/role/" + sheet + ".png";
            // The phone reads the plain folder, the other platforms the one under "tablet/".
            // Standing sheets are enough, as nobody fights here.
            const auto file = resources.read(GameConfig::isPhone() ? path : "tablet/" + path);
            ASSERT_TRUE(file) << path;
            RolePngResource::parsePngData(*file, sheet);
        }
    }
    static BattleArmyVO nineOf(const std::string& soldier, int side) {
        BattleArmyVO army;
        for (int index = 0; index < 9; ++index)
            army.forceList.push_back({.side = side,
                                      .index = index,
                                      .heroName = soldier + "/" + std::to_string(index),
                                      .heroPhoto = soldier,
                                      .maxAmount = 100,
                                      .amount = 100,
                                      .maxEnergy = 100});
        return army;
    }

    Folder resources{Platform::programFolder() + "/resources"};
};

TEST_P(FullSides, NoBarLiesAcrossTheFaceOfTheOneBehind) {
    for (const std::string& soldier : soldiers()) load(soldier);
    driver.wait(300ms);
    const auto on = field();
    for (const std::string& soldier : soldiers()) {
        // One field serves all soldiers in turn; both armies are replaced before the figures are
        // gathered.
        on->attackArmy()->setArmyData(nineOf(soldier, 0));
        on->defenceArmy()->setArmyData(nineOf(soldier, 1));
        driver.waitFrames(2);
        std::vector<Role*> figures;
        for (const BattleArmy* side : {on->attackArmy(), on->defenceArmy()}) {
            for (const auto& cell : side->cells()) figures.push_back(cell->role.get());
        }
        const auto standing = standingFigures(figures);
        // Two sides of nine must be found first, because an empty list of faults would mean little
        // if figures were missing from the search.
        ASSERT_EQ(standing.size(), 18U) << soldier;
        EXPECT_THAT(barsAcrossFaces(standing), testing::IsEmpty()) << soldier;
    }
}

INSTANTIATE_TEST_SUITE_P(, FullSides, testing::Values("android", "ipad", "web"));

TEST_F(Engine, ThePhoneOverlayNamesBothSides) {
    const auto overlay = make<BattleUI>();
    scene->addChild(overlay);
    overlay->updateData("Ada Chen of the Northern Trading Company", "Rival", 0, 0);
    EXPECT_EQ(overlay->attackXianGong()->text(), "1st Strike 0");
    EXPECT_EQ(overlay->defenceXianGong()->text(), "1st Strike 0");
    // The long name must wrap, and its field still ends at x = 190.
    EXPECT_GT(overlay->attackName()->numLines(), 1);
    EXPECT_NEAR(overlay->attackName()->x() + overlay->attackName()->width(), 190, 1);
}

struct TabletOverlay : BattleBench {
    TabletOverlay() { open("ipad"); }
};

TEST_F(TabletOverlay, PutsFirstStrikeBesideTheNames) {
    const auto overlay = make<WebBattleUI>();
    overlay->updateData("Ada", "Rival", 7, 9);
    // Measured before the second update, which moves the texts.
    const double shortGap = overlay->defenceXianGong()->x() - overlay->defenceName()->x();
    const double shortEnd = overlay->attackXianGong()->x() + overlay->attackXianGong()->width();
    // The defender's name grows, which pushes the text beside it to the right. The attacker's name
    // stays while its number grows, so that text must grow to the left and keep its right end.
    overlay->updateData("Ada", "Rival Corporation", 123456, 9);
    EXPECT_NEAR(overlay->defenceXianGong()->x(), overlay->defenceName()->x() + overlay->defenceName()->textWidth() + 25,
                0.5);
    EXPECT_GT(overlay->defenceXianGong()->x() - overlay->defenceName()->x(), shortGap);
    EXPECT_NEAR(overlay->attackXianGong()->x() + overlay->attackXianGong()->width(), shortEnd, 0.5)
        << "it ends 25 pixels left of the name";
}
