#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <tuple>
#include <vector>

#include "app/Feature.h"
#include "components/Button.h"
#include "components/ButtonWithTips.h"
#include "components/GameImage.h"
#include "components/MainSceneButtonWithNum.h"
#include "components/PageNav.h"
#include "components/ProgressBar.h"
#include "components/Scroller.h"
#include "lang/Texts.h"
#include "model/ActivityModelLocator.h"
#include "net/message/s2c/FortuneGCMessage.h"
#include "net/message/s2c/GoodfortuneGCMessage.h"
#include "net/message/s2c/RushportGCMessage.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/display/PictureNames.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "resource/Effect.h"
#include "resource/EmbedResource.h"
#include "resource/figures/Runner.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "standin/StandInServer.h"
#include "support/Frames.h"
#include "support/Rig.h"
#include "support/game/Hud.h"
#include "support/game/Player.h"
#include "support/game/ShownNames.h"
#include "support/game/SwipedPages.h"
#include "view/common/Labels.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/lists/ActivityBarPanel.h"
#include "view/common/lists/ViewScrollHolder.h"
#include "view/dice/ChuangGuanControls.h"
#include "view/dice/ChuangGuanFace.h"
#include "view/dice/ChuangGuanMap.h"
#include "view/dice/ChuangGuanPoint.h"
#include "view/dice/ChuangGuanRuYi.h"
#include "view/dice/DiceBoardView.h"
#include "view/dice/DiceRoll.h"
#include "view/dice/PersonalTreasureScreens.h"
#include "view/dice/PersonalTreasureView.h"
#include "view/dice/RuleDeclare.h"
#include "view/dice/ShakeEffect.h"
#include "view/dice/TreasurePrizeRulePanel.h"
#include "view/dice/TreasuresView.h"
#include "view/dice/WebChuangGuanControls.h"
#include "view/dice/WebChuangGuanFace.h"
#include "view/dice/WebChuangGuanMap.h"
#include "view/dice/WebChuangGuanRuYi.h"
#include "view/dice/WebRuleDeclare.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto walkOut = 20s;  // a roll, the cup, the die's flight and a walk of six squares, with room

/// Whether the text shows at some moment within the time, looked at every tenth of a second.
bool seenWithin(Player& player, const std::string& text, std::chrono::milliseconds time) {
    // The loop does not stop once the text has shown: the whole time passes, so callers that give
    // `walkOut` find the walk over and can check where the runner stands. The last look covers the
    // tenth of a second after the final turn of the loop.
    bool seen = false;
    for (auto waited = 0ms; waited < time; waited += 100ms) {
        seen = seen || player.sees(text);
        player.wait(100ms);
    }
    return seen || player.sees(text);
}

// Hides what differs between the two trees, so that one test body can throw, read the throws left
// and find a task's buttons on both. The accessors search the display tree on each call and throw
// when the screen is not there, so they are for use after openBoard. A test that looks at the
// board after leaving it keeps the pointers it took before.
class DiceBoardTest : public testing::TestWithParam<std::string> {
protected:
    Player player = enterGame(GetParam());

    bool phone() const { return GameConfig::isPhone(); }
    /// The phone's controls.
    ChuangGuanControls* face() const { return player.all<ChuangGuanControls>().at(0); }
    WebChuangGuanControls* web() const { return player.all<WebChuangGuanControls>().at(0); }
    DiceBoardView* view() const { return player.all<DiceBoardView>().at(0); }
    DiceBoard* board() const { return view()->board(); }

    // Expects the opening to send 10201 and nothing else, so earlier frames must have been read
    // away before it is called. A failed ASSERT here ends this helper alone; the test that called
    // it goes on.
    void openBoard() {
        openFunction(player, MainFuncButtonType::CHUANG_GUAN);
        tapFunction(player, MainFuncButtonType::CHUANG_GUAN);
        EXPECT_EQ(player.sentIds(), std::vector<int>{10201});
        player.wait(500ms);
        ASSERT_EQ(FaceManager::getInstance()->currentShowFaceType(), FaceType::FACE_CHUANG_GUAN);
    }
    // The phone has a button for the throw, while on the tablet the shake effect itself takes the
    // tap.
    void throwDie() {
        if (phone()) return player.tap(face()->throwButton.get());
        player.tap(web()->shakeEffect());
    }
    /// Done, Finish and Quit.
    Button* taskButton(int index) const {
        // The same index means the same button on both trees: 0 is Done, 1 Finish and 2 Quit. The
        // index is not checked, so it must stay from 0 to 2.
        if (phone()) {
            Button* const buttons[] = {face()->done, face()->finishNow, face()->quit};
            return buttons[index];
        }
        Button* const buttons[] = {web()->rules()->done, web()->rules()->finishNow, web()->rules()->quit};
        return buttons[index];
    }
    int throwsShown() const {
        if (phone()) return face()->throwsShown();
        // The tablet shows the number at the end of a sentence, so what follows the last space is
        // parsed. Without a space the search gives npos, which plus one wraps to 0, and the whole
        // text is parsed; std::stoi throws if it does not begin with a number.
        const std::string text = web()->leftTimes()->text();
        return std::stoi(text.substr(text.find_last_of(' ') + 1));
    }
};
INSTANTIATE_TEST_SUITE_P(, DiceBoardTest, bothTrees);

TEST_P(DiceBoardTest, ThrowsPassTheStartAddAThrowAndMeetATaskThatIsFinishedAndHandedIn) {
    openBoard();
    EXPECT_EQ(board()->currentIndex(), 15);
    EXPECT_EQ(throwsShown(), 6);
    EXPECT_TRUE(board()->square(15)->lit());
    EXPECT_THAT(player.sentIds(), IsEmpty()) << "the board asks for nothing as it shows";

    throwDie();
    EXPECT_EQ(player.sentIds(), std::vector<int>{10210});
    throwDie();
    EXPECT_THAT(player.sentIds(), IsEmpty()) << "one throw at a time";
    EXPECT_TRUE(seenWithin(player, "Passed the start: 2000 gold", walkOut)) << "from 15 by 5: through 19 to 0";
    EXPECT_EQ(board()->currentIndex(), 0);
    EXPECT_EQ(board()->runner()->currentAction(), ActionType::STAND);
    EXPECT_EQ(throwsShown(), 5);
    EXPECT_FALSE(view()->throwing());

    throwDie();
    EXPECT_EQ(player.sentIds(), std::vector<int>{10210});
    EXPECT_TRUE(seenWithin(player, "Cast chance + 1", walkOut));
    EXPECT_EQ(board()->currentIndex(), 2);
    EXPECT_EQ(throwsShown(), 5) << "one spent, one added";

    throwDie();
    EXPECT_EQ(player.sentIds(), std::vector<int>{10210});
    player.wait(walkOut);
    // The runner goes from 2 to 3, and the task of that square takes over the lower controls. Done
    // stays hidden for now: the task can be finished at once or quit, but not handed in yet.
    EXPECT_EQ(board()->currentIndex(), 3);
    EXPECT_TRUE(player.sees(phone() ? "Goal: Win 1 negotiation" : "Win 1 negotiation"));
    EXPECT_FALSE(taskButton(0)->visible());
    ASSERT_TRUE(taskButton(1)->visible());
    EXPECT_TRUE(taskButton(2)->visible());
    if (phone()) {
        EXPECT_FALSE(face()->throwButton->visible()) << "the die and the task's flag stand in its place";
        EXPECT_TRUE(face()->die->visible());
        // A later child is drawn over an earlier one, so the higher index puts the flag in front.
        EXPECT_GT(face()->childIndex(face()->doingTask), face()->childIndex(face()->die)) << "the flag over the die";
        EXPECT_EQ(face()->taskPrizes->items()->count(), 3) << "the reward of type 9 has no icon";
        const auto* ground = dynamic_cast<const Bitmap*>(face()->taskPrizes->childAt(0));
        ASSERT_TRUE(ground && ground->image());
        EXPECT_EQ(PictureNames::of(*ground->image()), "chuangGuanRewardBg") << "the white row over the board";
    } else {
        EXPECT_EQ(web()->shakeEffect()->state(), ShakeEffect::TASK);
        EXPECT_EQ(web()->rules()->prizes()->count(), 3);
        EXPECT_TRUE(player.sees("15000")) << "every digit on the tablet";
    }

    // Finishing at once sends 10213, and the answer swaps Quit for Done. Done then sends 10212,
    // after which the task is gone and the throw can be used again.
    player.tap(taskButton(1));
    EXPECT_EQ(player.sentIds(), std::vector<int>{10213});
    player.wait(500ms);
    ASSERT_TRUE(taskButton(0)->visible()) << "the task can be handed in now";
    EXPECT_FALSE(taskButton(2)->visible());
    player.tap(taskButton(0));
    EXPECT_EQ(player.sentIds(), std::vector<int>{10212});
    player.wait(500ms);
    if (phone()) {
        EXPECT_FALSE(taskButton(0)->visible());
        EXPECT_TRUE(face()->rules->visible());
        EXPECT_TRUE(face()->throwButton->visible());
        // The rules button is back in sight now that the task is over, so this also proves that it
        // still opens its prompt.
        player.tap(face()->rules.get());
        player.wait(500ms);
        ASSERT_EQ(player.all<RuleDeclare>().size(), 1u);
        EXPECT_TRUE(player.sees("Throw the die to walk the board."));
    } else {
        EXPECT_FALSE(web()->rules()->showsTask());
        EXPECT_EQ(web()->shakeEffect()->state(), ShakeEffect::IDLE);
    }
}

/// Done alone, quit alone, or finish now and quit, in both trees; any other set of a task's flags leaves the buttons as
/// they were.
TEST_P(DiceBoardTest, ATasksFlagsPickItsButtons) {
    openBoard();
    struct Case {
        int finish, finishNow, giveUp;
        std::array<bool, 3> shown;  // done, finish now, quit
    };
    // The order matters: the last case has no flag set and must leave the buttons as they were, so
    // it expects the same as the case before it. The second and fourth cases show that `giveUp`
    // changes the outcome: with both finish flags set it leaves Quit alone, with `finish` by
    // itself it leaves Done.
    const Case cases[] = {{0, 0, 1, {false, false, true}}, {1, 1, 1, {false, false, true}},
                          {1, 0, 0, {true, false, false}}, {1, 0, 1, {true, false, false}},
                          {0, 1, 1, {false, true, true}},  {0, 0, 0, {false, true, true}}};
    for (const Case& task : cases) {
        player.receive(gc::GC_RUSH_PORT_TASK_BOARD{
            .finish = task.finish, .finishImmediately = task.finishNow, .giveUp = task.giveUp, .desc = "A task"});
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(taskButton(i)->visible(), task.shown[std::size_t(i)])
                << "button " << i << " of " << task.finish << task.finishNow << task.giveUp;
        }
        if (!phone() && task.shown[2]) {
            // Done's place serves as the mark even while Done is hidden. With Finish shown, Quit
            // stands to its right; alone, it must not.
            EXPECT_EQ(taskButton(2)->x() > taskButton(0)->x(), task.shown[1])
                << "quit at the right of two, else centred";
        }
    }
}

// The tablet's task view: "Details", the description, "Req.", the condition, "Reward", the rewards and the buttons,
// with four lines dividing them: one under each header and one under the rewards.
TEST_P(DiceBoardTest, TheTabletsTaskViewDividesItsPartsWithFourLines) {
    if (phone()) GTEST_SKIP() << "the phone's task stands in its board's lower area";
    openBoard();
    player.receive(gc::GC_RUSH_PORT_TASK_BOARD{.finishImmediately = 1,
                                               .giveUp = 1,
                                               .desc = "A task",
                                               .condition = "Win 1 negotiation",
                                               .prizes = {{2, 10}, {1, 20}, {4, 30}, {5, 40}}});
    WebRuleDeclare* panel = web()->rules();
    ASSERT_TRUE(panel->showsTask());
    // The dividers are known by their picture, by lying inside the task panel and by a visible
    // parent, which leaves out the same picture used elsewhere. Sorting by y gives them the order
    // from top to bottom that the tables below count on.
    std::vector<Rect> lines;
    for (const NineSlice* frame : player.all<NineSlice>()) {
        if (frame->image() == EmbedResource::getEmbedResource("line").get() && panel->contains(frame) &&
            frame->parent()->visible())
            lines.push_back(frame->stageBounds());
    }
    std::ranges::sort(lines, {}, &Rect::y);
    ASSERT_EQ(lines.size(), 4u);
    // Line i must lie below above[i] and over below[i]. The null stands for the first line, for
    // which nothing above is checked.
    const Node* above[] = {nullptr, panel->desc.get(), panel->condition.get(), panel->prizes()};
    const Node* below[] = {panel->desc.get(), panel->condition.get(), panel->prizes(), panel->quit.get()};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (above[i]) EXPECT_GE(lines[i].y, above[i]->stageBounds().bottom()) << "line " << i;
        EXPECT_LE(lines[i].bottom(), below[i]->stageBounds().y) << "line " << i;
    }
}

TEST_P(DiceBoardTest, AThrowThatEndsOnTheRunnersSquareWalksAWholeLap) {
    openBoard();
    player.server().silence(MessageType::CG_RUSH_PORT_ROCK);
    throwDie();
    player.sentIds();
    // The position, 15, is where the runner already stands, and it decides the walk rather than
    // the 6 points: an equal position means once round all the squares, not standing still.
    player.receive(gc::GC_RUSH_PORT_ROCK{.throwsLeft = 5, .throwsLeftOnArrival = 5, .points = 6, .position = 15});
    std::set<int> headedFor;
    // Runs until a walk has been seen and has ended. Without the test for an empty set the loop
    // would stop at once, as the roll comes before the walk. The limit is twice the usual time,
    // because a lap is much longer than the six squares that `walkOut` allows for.
    for (auto waited = 0ms; waited < 2 * walkOut && (headedFor.empty() || board()->walking()); waited += 100ms) {
        // During the walk this is the square that the runner heads for, so the set gathers the
        // way. The sampling has to be quicker than one step, or a square would be left out of the
        // count.
        if (board()->walking()) headedFor.insert(board()->runner()->currentIndex);
        player.wait(100ms);
    }
    EXPECT_EQ(headedFor.size(), std::size_t(DiceBoard::squareCount)) << "every square on the way round";
    EXPECT_EQ(board()->currentIndex(), 15);
    EXPECT_FALSE(board()->walking());
    EXPECT_EQ(board()->runner()->currentAction(), ActionType::STAND);
    EXPECT_TRUE(board()->square(15)->lit());
}

TEST_P(DiceBoardTest, TheLitSquareBlinksOnlyWhileTheBoardShows) {
    openBoard();
    // The pointer is kept across the closing, so that the same square can be asked while another
    // face shows.
    ChuangGuanPoint* square = board()->square(15);
    EXPECT_TRUE(square->blinking());
    player.tap(phone() ? face()->back.get() : player.all<WebChuangGuanFace>().at(0)->back.get());
    player.wait(500ms);
    ASSERT_NE(FaceManager::getInstance()->currentShowFaceType(), FaceType::FACE_CHUANG_GUAN);
    EXPECT_TRUE(square->lit());
    EXPECT_FALSE(square->blinking()) << "no light ticks on behind the home map";
    // Coming back takes the HUD button alone; the function was opened once by openBoard.
    tapFunction(player, MainFuncButtonType::CHUANG_GUAN);
    player.wait(500ms);
    EXPECT_TRUE(board()->square(15)->blinking());
}

TEST_P(DiceBoardTest, TheHudButtonGlowsWhileATaskWaitsToBeHandedIn) {
    openFunction(player, MainFuncButtonType::CHUANG_GUAN);
    Button* button = functionButton(MainFuncButtonType::CHUANG_GUAN);
    ASSERT_NE(button, nullptr);
    // The glow is an Effect among the button's own children, so the test is whether one hangs
    // there at that moment.
    const auto glows = [&] {
        return std::ranges::any_of(button->children(), [](const Node* child) {
            return dynamic_cast<const Effect*>(child) && child->parent();
        });
    };
    // The message alone switches the mark: 1 sets the model's flag and the glow, and 0 takes both
    // away, without the board being opened.
    player.receive(gc::GC_RUSH_PORT_HAS_TASK{1});
    player.wait(500ms);
    EXPECT_TRUE(ActivityModelLocator::getInstance()->hasFinishedTask());
    EXPECT_TRUE(glows());
    player.receive(gc::GC_RUSH_PORT_HAS_TASK{0});
    player.wait(500ms);
    EXPECT_FALSE(ActivityModelLocator::getInstance()->hasFinishedTask());
    EXPECT_FALSE(glows());
}

TEST_P(DiceBoardTest, AnOwnedLuckyDieThrowsTheChosenFaceAndOneNotBoughtIsBought) {
    openBoard();
    if (phone()) {
        player.tap(face()->firstLucky.get());
        player.wait(500ms);
        auto* chooser = player.all<ChuangGuanRuYi>().at(0);
        player.tap(chooser->ok.get());
        EXPECT_THAT(player.sentIds(), IsEmpty()) << "no face chosen yet";
        // The later choice replaces the earlier one, so face 5 goes out and not 2. The frame holds
        // the number of the die, 1, and the face, 5.
        player.tap(chooser->face(2));
        player.tap(chooser->face(5));
        player.tap(chooser->ok.get());
        EXPECT_EQ(player.sent(), frames({{10207, "00000001 00000005"}}));
        // The choice is cleared once it has been used, so the next opening starts with none.
        EXPECT_EQ(chooser->selected(), ChuangGuanRuYi::noFace);
        player.wait(walkOut);
        // The second die is not owned, so the tap asks to buy it: after the branches both trees
        // expect 10205 with die 2.
        player.tap(face()->secondLucky.get());
    } else {
        RowList<WebChuangGuanRuYi>* dice = web()->luckyDice();
        ASSERT_EQ(dice->count(), 2);
        // On the tablet the faces slide out beside the die, and the tap on a face throws at once,
        // with no OK between.
        player.tap(dice->row(0)->icon());
        player.wait(500ms);
        EXPECT_TRUE(dice->row(0)->strip()->visible());
        EXPECT_THAT(player.sentIds(), IsEmpty()) << "the strip of faces slides out";
        player.tap(dice->row(0)->item(5));
        EXPECT_EQ(player.sent(), frames({{10207, "00000001 00000005"}}));
        // Tapped while the first throw still plays, the second die sends nothing; the same tap
        // after the walk sends the purchase.
        player.tap(dice->row(1)->icon());
        EXPECT_THAT(player.sentIds(), IsEmpty()) << "no lucky die while the throw plays";
        player.wait(walkOut);
        player.tap(dice->row(1)->icon());
    }
    EXPECT_EQ(player.sent(), frames({{10205, "00000002"}}));
    // Five squares from 15 on a board of 20 are (15 + 5) % 20 = 0.
    EXPECT_EQ(board()->currentIndex(), 0) << "from 15 by the chosen 5";
}

TEST_P(DiceBoardTest, WithoutThrowsTheBoardOffersToBuyThem) {
    openBoard();
    // The message leaves the number of throws at its default, so that the board has none left.
    player.receive(gc::GC_RUSH_PORT_ROCK{.position = 15});
    if (phone()) {
        // On the phone the throw button itself turns into the offer to buy. The tablet has a
        // button of its own for that; the throw is tried first there, and its frames are read
        // away.
        player.tap(face()->throwButton.get());
    } else {
        throwDie();
        player.sentIds();
        player.tap(web()->buy());
    }
    EXPECT_EQ(player.sentIds(), std::vector<int>{10215});
    player.wait(500ms);
    EXPECT_GE(throwsShown(), 10) << "the stand-in sells five";
}

// The tablet's throws are counted on the small message ground, nine-sliced to 173 x 41; the phone's task rewards stand
// 115 apart on a strip 500 wide.
TEST_P(DiceBoardTest, TheThrowsBoxAndTheTaskRewardsTakeTheirPlaces) {
    openBoard();
    if (!phone()) {
        // The picture is compared by address, so the box must use the very image that the resource
        // lookup returns. The size is taken in the box's own units, before the stage scales it.
        const auto* box = web()->timesBox();
        EXPECT_EQ(box->image(), EmbedResource::getEmbedResource("webSmallMessageContentbg").get());
        EXPECT_EQ(box->localBounds().size(), (Size{173, 41}));
        return;
    }
    player.receive(gc::GC_RUSH_PORT_TASK_BOARD{.giveUp = 1, .prizes = {{2, 12345}, {3, 99999}, {4, 1234567890}}});
    RowList<TaskPrizeItem>& rewards = *face()->taskPrizes->items();
    ASSERT_EQ(rewards.count(), 3);
    // Measures from one row to the next, so the check holds wherever the strip itself begins.
    for (int i = 1; i < rewards.count(); ++i) EXPECT_EQ(rewards.row(i)->x() - rewards.row(i - 1)->x(), 115) << i;
    ASSERT_TRUE(rewards.scroller());
    EXPECT_EQ(rewards.scroller()->width(), 500);
}

/// Each case's bar fills min(progress, 100) / 100 of its length, 60 on the phone and 63 on the tablet: a short progress
/// draws as short as it is, and nothing below zero or beyond the whole.
TEST_P(DiceBoardTest, ACasesBarFillsItsProgressOfItsLength) {
    openBoard();
    // The message lists one case for each of these in the same order, so row i shows
    // progresses[i]. The first is 0 because its bar serves as the empty one below, and the last is
    // far beyond the whole to test the upper limit.
    const int progresses[] = {0, 1, 5, 10, 13, 50, 100, 250};
    gc::GC_RUSH_PORT_CASE sent;
    for (const int progress : progresses) sent.cases.push_back({progress, 1, "case"});
    player.receive(sent);
    RowList<GuanQiaPrize>& cases = phone() ? *face()->prizes->cases() : *player.all<WebChuangGuanMap>().at(0)->cases();
    ASSERT_EQ(cases.count(), std::size(progresses));
    const double length = phone() ? 60 : 63;
    // Draws a bar alone into a picture of its own local size, so that neither its place on the
    // screen nor what lies behind it has a part in the comparison.
    const auto drawn = [](const Node& bar) {
        const Size size = bar.localBounds().size();  // as it lies before the phone's quarter turn
        const Ref<Image> picture = make<Image>(int(size.width), int(size.height));
        picture->draw(bar);
        return picture;
    };
    const Ref<Image> empty = drawn(*cases.row(0)->bar());
    ASSERT_EQ(empty->width(), int(length));
    for (int i = 0; i < cases.count(); ++i) {
        const Ref<Image> bar = drawn(*cases.row(i)->bar());
        // A column counts as soon as one of its pixels differs from the empty bar, so rounded ends
        // and shading in the fill do not matter.
        int filled = 0;  // the columns that the fill changes
        for (int x = 0; x < bar->width(); ++x) {
            bool changed = false;
            for (int y = 0; y < bar->height(); ++y) changed = changed || bar->pixel(x, y) != empty->pixel(x, y);
            filled += changed;
        }
        // Progress 13 on the tablet is 63 * 13 / 100 = 8.19, for which 8 or 9 columns pass.
        // Progress 250 is cut to 100 and must fill 63.
        const double given = length * std::min(progresses[i], 100) / 100;
        EXPECT_NEAR(filled, given, 1) << "progress " << progresses[i];
    }
}

/// The phone's task name button takes the task's title as its label; a title too long for the button reads as a name
/// does, no smaller than `readableScale` of its size and never narrowed, and is cut in its middle.
TEST(DiceBoardOnThePhone, TheTaskNameButtonReadsATitleAsANameAndCutsALongOne) {
    Player player = enterGame("android");
    openFunction(player, MainFuncButtonType::CHUANG_GUAN);
    tapFunction(player, MainFuncButtonType::CHUANG_GUAN);
    player.wait(500ms);
    Button* button = player.all<ChuangGuanControls>().at(0)->taskName;
    // A task with a title alone must show whole; the others must begin with `start` and finish
    // with `end` around the cut. The thumbs are pairs of an emoji and a skin tone, so a cut inside
    // a pair would fail. "Sell" comes again at the end to show that a cut title leaves nothing
    // behind for the next one.
    const struct {
        std::string title, start, end;  // of a long one, as it shows
    } tasks[] = {{"Sell"},
                 {"Abcdefghijklmnopqrstuvwxyz Abcdefghijklmnopqrst", "Abc", "rst"},
                 {"欧阳慕容司马上官诸葛夏侯皇甫尉迟公孙长孙", "欧阳", "长孙"},
                 {"👍🏻👍🏼👍🏽👍🏾👍🏿👍🏻👍🏼👍🏽👍🏾👍🏿"
                  "👍🏻👍🏼👍🏽👍🏾👍🏿👍🏻👍🏼👍🏽👍🏾👍🏿",
                  "👍🏻", "👍🏿"},
                 {"Sell"}};
    for (const auto& task : tasks) {
        player.receive(gc::GC_RUSH_PORT_TASK_BOARD{.giveUp = 1, .taskTitle = task.title, .taskLink = "12"});
        ASSERT_TRUE(button->visible());
        // The button keeps the full title as its label; just the text in its field is cut.
        EXPECT_EQ(button->label(), task.title);
        const TextField* label = button->getLabel();
        ASSERT_TRUE(label);
        const std::string shown = label->text();
        EXPECT_FALSE(label->overflows()) << shown;
        // The two factors are multiplied because letters can be made smaller by their own scale or
        // narrowed by the field's, and both count against the limit.
        EXPECT_GE(label->letterScale() * label->scaleX(), readableScale) << shown;
        // Both rectangles are in stage units, so the text can be compared with the edges of the
        // button's picture.
        const Rect face = button->skin()->stageBounds(), line = label->stageBounds();
        EXPECT_TRUE(line.x >= face.x && line.right() <= face.right()) << shown;
        if (task.start.empty()) {
            EXPECT_EQ(shown, task.title);
        } else {
            EXPECT_THAT(shown, testing::AllOf(testing::StartsWith(task.start), testing::HasSubstr("…"),
                                              testing::EndsWith(task.end)));
        }
    }
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

/// The phone's task name button shows a title of the length that servers use whole, on one line or two, at
/// `readableScale` of its size or more: the stand-in's own, in either language, as a throw meets its task, each of
/// `ordinaryNames`, and a word of twenty letters.
class DiceTaskNameOnThePhone : public testing::TestWithParam<Language> {
protected:
    Player player = enterGame("android", GetParam());
};
INSTANTIATE_TEST_SUITE_P(, DiceTaskNameOnThePhone, testing::Values(Language::English, Language::Chinese));

TEST_P(DiceTaskNameOnThePhone, ShowsATitleOfOrdinaryLengthWhole) {
    openFunction(player, MainFuncButtonType::CHUANG_GUAN);
    tapFunction(player, MainFuncButtonType::CHUANG_GUAN);
    player.wait(500ms);
    ChuangGuanControls* controls = player.all<ChuangGuanControls>().at(0);
    // Throws until the board meets its task, for at most the six throws with which it starts. The
    // full `walkOut` after each lets the walk end, as the button takes no second throw before
    // that.
    for (int throws = 0; throws < 6 && !controls->taskName->visible(); ++throws) {
        player.tap(controls->throwButton.get());
        player.wait(walkOut);
    }
    ASSERT_TRUE(controls->taskName->visible()) << "a throw meets the task";
    const std::string title = GetParam() == Language::English ? "Harbour Deal" : "港口交易";
    EXPECT_EQ(controls->taskName->label(), title);
    EXPECT_THAT(unreadableOrCutName(player, title), IsEmpty());
    // These titles are pushed while the task is already shown, so each replaces the one before it
    // on the same button.
    for (const std::string& name : ordinaryNames) {
        player.receive(gc::GC_RUSH_PORT_TASK_BOARD{.giveUp = 1, .taskTitle = name, .taskLink = "12"});
        EXPECT_THAT(unreadableOrCutName(player, name), IsEmpty()) << name;
        const Rect face = controls->taskName->skin()->stageBounds(),
                   line = controls->taskName->getLabel()->stageBounds();
        EXPECT_TRUE(line.x >= face.x && line.right() <= face.right() && line.y >= face.y &&
                    line.bottom() <= face.bottom())
            << name;
    }
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
    // A word of twenty letters, which two lines hold at `readableScale` of its size only without a hyphen between them.
    const std::string word = "Abcdefghijklmnopqrst";
    player.receive(gc::GC_RUSH_PORT_TASK_BOARD{.giveUp = 1, .taskTitle = word, .taskLink = "12"});
    EXPECT_THAT(unreadableOrCutName(player, word), IsEmpty());
    // The break falls after ten letters, in the middle of the word, and the two lines together
    // give back the twenty without an added sign.
    EXPECT_EQ(shownLines(player, word), (std::vector<std::string>{"Abcdefghij", "klmnopqrst"}));
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

TEST_P(DiceBoardTest, EmptyListsShowNothingAndLongOnesStopAtTheirLimits) {
    openBoard();
    // The empty lists come first, with the board open and filled, so that clearing the rows is
    // tried before the long lists build them again.
    player.receive(gc::GC_RUSH_PORT_CASE{});
    player.receive(gc::GC_RUSH_PORT_DICE{});
    gc::GC_RUSH_PORT_CASE cases;
    // A thousand entries are far more than the board shows. The counts below must equal the
    // screen's own limits, so the rest of the list is dropped without an error.
    cases.cases.assign(1000, {50, 1, "case"});
    gc::GC_RUSH_PORT_DICE dice;
    dice.dice.assign(1000, {1, 1, 1, "die"});
    player.receive(cases);
    player.receive(dice);
    gc::GC_RUSH_PORT_TASK_BOARD task{.giveUp = 1};
    task.prizes.assign(1000, {2, 10});
    player.receive(task);
    if (phone()) {
        EXPECT_EQ(face()->prizes->cases()->count(), PrizeContiner::mostCases);
        EXPECT_EQ(face()->taskPrizes->items()->count(), TaskPrizeItem::mostPrizes);
    } else {
        EXPECT_EQ(player.all<WebChuangGuanMap>().at(0)->cases()->count(), WebChuangGuanMap::mostCases);
        EXPECT_EQ(web()->luckyDice()->count(), WebChuangGuanControls::mostLuckyDice);
        EXPECT_EQ(web()->rules()->prizes()->count(), TaskPrizeItem::mostPrizes);
    }
}

TEST_P(DiceBoardTest, ASquareOffTheBoardIsSkippedAndTheThrowStillEnds) {
    openBoard();
    throwDie();
    player.sentIds();
    // The squares run from 0 to 19, so 25 has none. The runner must stay on 15, yet the throw has
    // to end and the count has to go to 4, or the player could not throw again.
    player.receive(gc::GC_RUSH_PORT_ROCK{.throwsLeft = 4, .throwsLeftOnArrival = 4, .points = 3, .position = 25});
    player.wait(walkOut);
    EXPECT_EQ(board()->currentIndex(), 15);
    EXPECT_FALSE(view()->throwing());
    EXPECT_EQ(throwsShown(), 4);
}

TEST_P(DiceBoardTest, ADeadShakingStripStillLetsTheThrowEnd) {
    // Answers requests for resources with "Shake" in their path as not found. It is set before the
    // board opens, so that it already holds when the strip is first asked for.
    player.server().alterResource = {&player.server(),
                                     [](const std::string& path, LoopbackHttpServer::Response& answer) {
                                         if (path.find("Shake") != std::string::npos)
                                             answer = LoopbackHttpServer::notFound();
                                     }};
    openBoard();
    throwDie();
    player.sentIds();
    player.wait(walkOut);
    EXPECT_EQ(board()->currentIndex(), 0);
    EXPECT_FALSE(view()->throwing()) << "the next throw may go";
    throwDie();
    EXPECT_EQ(player.sentIds(), std::vector<int>{10210});
}

TEST_P(DiceBoardTest, AnotherRoleFindsNoTaskAndNoThrowOfTheOldOne) {
    openBoard();
    // With no answer to come, the throw stays open, and the task pushed next has to wait for its
    // end. Both are then left over when the role changes.
    player.server().silence(MessageType::CG_RUSH_PORT_ROCK);
    throwDie();
    player.receive(gc::GC_RUSH_PORT_TASK_BOARD{.giveUp = 1, .desc = "The old role's task"});
    ASSERT_TRUE(view()->throwing());
    Feature::forgetRole(true);
    // The throw and the task that waits for its end are the board's own, which go with the faces of the old role.
    player.tap(phone() ? face()->back.get() : player.all<WebChuangGuanFace>().at(0)->back.get());
    player.wait(500ms);
    // Drops the faces kept from the old role, so that the tap below builds a new board rather than
    // showing the old one again.
    FaceManager::getInstance()->clearAllFace();
    tapFunction(player, MainFuncButtonType::CHUANG_GUAN);
    player.wait(500ms);
    EXPECT_FALSE(view()->throwing());
    // Says that a task is under way but brings no task text, so a description that showed now
    // could come from the old role alone.
    player.receive(gc::GC_RUSH_PORT_MAP{.throwsLeft = 5, .hasTask = 1});
    EXPECT_FALSE(player.sees("The old role's task"));
}

/// The runner walks on to a result that came during its walk, where it stopped on the older target.
TEST_P(DiceBoardTest, AResultDuringTheWalkIsWalkedOnTo) {
    openBoard();
    player.server().silence(MessageType::CG_RUSH_PORT_ROCK);
    throwDie();
    // Two squares from 15: long enough for the second result to come while the runner is still on
    // its way to 17.
    player.receive(gc::GC_RUSH_PORT_ROCK{.throwsLeft = 5, .throwsLeftOnArrival = 5, .points = 2, .position = 17});
    // Polls until the runner sets off, since the roll comes first. The assertion after it tells a
    // walk that did not start from one that went wrong later.
    for (auto waited = 0ms; waited < walkOut && !board()->walking(); waited += 100ms) player.wait(100ms);
    ASSERT_TRUE(board()->walking());
    if (!phone()) throwDie();  // the die shows in the throw, which takes no tap during the walk
    // Three squares on from 17 are (17 + 3) % 20 = 0, so the runner has to pass its first target
    // and cross the start.
    player.receive(gc::GC_RUSH_PORT_ROCK{.throwsLeft = 4, .throwsLeftOnArrival = 4, .points = 3, .position = 0});
    player.wait(walkOut);
    EXPECT_EQ(board()->currentIndex(), 0);
    EXPECT_FALSE(board()->walking());
    EXPECT_TRUE(board()->square(0)->lit());
}

/// The phone's board, closed with an answer on its way, keeps the answer for its next showing: nothing rolls, walks or
/// prompts over the home map, and the shake stays with the screen that takes it.
TEST_P(DiceBoardTest, AnAnswerAfterBackWaitsForTheBoard) {
    if (!phone()) GTEST_SKIP() << "the tablet's walk goes on behind the home map, and ends there";
    openBoard();
    // The controls and the map are taken while the board is shown, so that they can still be asked
    // about their state after it has left the stage.
    ChuangGuanControls* board = face();
    DiceBoard* map = this->board();
    player.server().silence(MessageType::CG_RUSH_PORT_GIVE_UP_TASK);
    player.server().silence(MessageType::CG_RUSH_PORT_ROCK);
    throwDie();
    player.tap(board->back.get());
    player.wait(500ms);
    ASSERT_NE(FaceManager::getInstance()->currentShowFaceType(), FaceType::FACE_CHUANG_GUAN);
    // Two results come while the home map shows, one for square 17 and one for 15, where the
    // runner already stands. Neither may start a roll or a walk, so after the whole `walkOut` the
    // index is still 15.
    player.receive(gc::GC_RUSH_PORT_ROCK{.throwsLeft = 5, .throwsLeftOnArrival = 5, .points = 2, .position = 17});
    player.receive(gc::GC_RUSH_PORT_ROCK{.throwsLeft = 5, .throwsLeftOnArrival = 5, .position = 15});
    player.wait(walkOut);
    EXPECT_EQ(map->currentIndex(), 15);
    EXPECT_FALSE(map->walking());
    EXPECT_FALSE(board->sensorArmed()) << "a shake over the home map spends no throw";
    EXPECT_FALSE(board->rolling());
}

/// The phone's board stops its throw as it leaves the stage, whichever face takes its place and however: no walk starts
/// out of sight, a throw that started a task keeps its die small in the throw's place, and one that did not gives the
/// throw back.
TEST_P(DiceBoardTest, LeavingMidThrowStartsNoWalk) {
    if (!phone()) GTEST_SKIP() << "the tablet's walk goes on behind the home map, and ends there";
    using Phase = ChuangGuanControls::Phase;
    struct Case {
        Phase leftIn;
        int hasTask;
        bool slides;  // another face slides in, else the board's way back replaces it at once
    };
    // The three cases leave in three different phases, with and without a task and by both ways
    // out. Each opens the board afresh and expects the runner on 15, so a walk let loose by one
    // case would also upset the next.
    for (const Case& left :
         {Case{Phase::flying, 1, false}, Case{Phase::rolling, 0, false}, Case{Phase::lifting, 1, true}}) {
        SCOPED_TRACE(int(left.leftIn));
        openBoard();
        ChuangGuanControls* controls = face();
        DiceBoard* map = board();
        player.server().silence(MessageType::CG_RUSH_PORT_ROCK);
        throwDie();
        player.sentIds();
        player.receive(gc::GC_RUSH_PORT_ROCK{
            .hasTask = left.hasTask, .throwsLeft = 5, .throwsLeftOnArrival = 5, .points = 2, .position = 17});
        // Looks every 10 milliseconds, because a phase can be too short for the tenth of a second
        // used elsewhere. The assertion stops the test if the phase was missed, as the rest would
        // then check another moment.
        for (auto waited = 0ms; waited < walkOut && controls->phase() != left.leftIn; waited += 10ms) player.wait(10ms);
        ASSERT_EQ(controls->phase(), left.leftIn);
        if (left.slides) {
            Doors::home(Opening::Move::SlideOn);
        } else {
            player.tap(controls->back.get());
        }
        // Waits longer than a whole roll and walk, so a walk started out of sight would have moved
        // the index by now.
        player.wait(walkOut);
        ASSERT_NE(FaceManager::getInstance()->currentShowFaceType(), FaceType::FACE_CHUANG_GUAN);
        EXPECT_EQ(map->currentIndex(), 15);
        EXPECT_FALSE(map->walking());
        EXPECT_FALSE(controls->sensorArmed());
        // The throw and the die share one place, so exactly one of them is shown: the die while a
        // task is under way, otherwise the throw.
        EXPECT_EQ(controls->throwButton->visible(), left.hasTask == 0);
        EXPECT_EQ(controls->die->visible(), left.hasTask == 1);
        EXPECT_EQ(controls->phase(), Phase::ready);
        EXPECT_EQ(controls->luckyUsable(), left.hasTask == 0) << "a task under way holds the lucky dice";
        if (left.hasTask == 1) {
            EXPECT_EQ(controls->die->width(), 105) << "small, where the throw stood";
            // The place is given relative to the first lucky die, 110 to its left, because the
            // whole row moves with the column of cases.
            EXPECT_EQ(controls->die->position(), (Point{controls->firstLucky->x() - 110, 24}));
            EXPECT_TRUE(controls->doingTask->visible());
        }
    }
}

/// The lucky dice follow the throw, the task and the rules each in its own step: a board without a task that comes
/// while a die is still on its way shows the rules, which free the lucky dice, and the die's arrival does not hold them
/// again.
TEST_P(DiceBoardTest, ABoardWithoutATaskFreesTheLuckyDiceEvenWhileADieIsOnItsWay) {
    if (!phone()) GTEST_SKIP() << "the tablet's lucky dice follow only their own controls";
    using Phase = ChuangGuanControls::Phase;
    openBoard();
    ChuangGuanControls* controls = face();
    player.server().silence(MessageType::CG_RUSH_PORT_ROCK);
    // Goes through the phases before the walk one after the other. The board must be ready to
    // throw again when a round ends, hence the map message at the foot of the loop.
    for (const Phase during : {Phase::rolling, Phase::lifting, Phase::flying}) {
        SCOPED_TRACE(int(during));
        throwDie();
        player.receive(gc::GC_RUSH_PORT_ROCK{
            .hasTask = 1, .throwsLeft = 5, .throwsLeftOnArrival = 5, .points = 2, .position = 17});
        for (auto waited = 0ms; waited < walkOut && controls->phase() != during; waited += 10ms) player.wait(10ms);
        ASSERT_EQ(controls->phase(), during);
        EXPECT_FALSE(controls->luckyUsable());
        // Comes while the die is still moving and says that there is no task, against the result
        // just received. The lucky dice must be free at once, and still be free after the die has
        // arrived and the phase is back to ready.
        player.receive(gc::GC_RUSH_PORT_MAP{.throwsLeft = 5, .hasTask = 0});
        EXPECT_TRUE(controls->luckyUsable());
        player.wait(walkOut);
        EXPECT_EQ(controls->phase(), Phase::ready);
        EXPECT_TRUE(controls->luckyUsable());
        player.receive(gc::GC_RUSH_PORT_MAP{.throwsLeft = 5, .hasTask = 0});  // the throw back, for the next case
    }
}

/// The column of cases slides away and back, and the throw, the lucky dice and the die in the throw's place follow it;
/// a die on its way there keeps its own course, and the walk follows its flight.
TEST_P(DiceBoardTest, TheThrowFollowsTheColumnOfCasesButADieInFlightDoesNot) {
    if (!phone()) GTEST_SKIP() << "the tablet's cases lie in a row that cannot be hidden";
    openBoard();
    ChuangGuanControls* controls = face();
    player.tap(controls->prizes->hide.get());
    player.wait(2s);
    EXPECT_EQ(controls->prizes->x(), PrizeContiner::hiddenX);
    EXPECT_TRUE(controls->prizes->open->visible());
    // With the column hidden the three stand 115 apart from 15 on. The die's 20 below is the first
    // lucky die's 130 less 110, the same distance as when a throw is broken off by leaving.
    EXPECT_EQ(std::tuple(controls->throwButton->x(), controls->firstLucky->x(), controls->secondLucky->x()),
              std::tuple(15, 130, 245));
    EXPECT_EQ(controls->die->x(), 20);

    player.server().silence(MessageType::CG_RUSH_PORT_ROCK);
    throwDie();
    player.receive(
        gc::GC_RUSH_PORT_ROCK{.hasTask = 1, .throwsLeft = 5, .throwsLeftOnArrival = 5, .points = 2, .position = 17});
    for (auto waited = 0ms; waited < walkOut && controls->phase() != ChuangGuanControls::Phase::flying; waited += 10ms)
        player.wait(10ms);
    ASSERT_EQ(controls->phase(), ChuangGuanControls::Phase::flying);
    // Opens the column in mid-flight, which moves the throw's place from 15 to 137 while the die
    // is on its way there. The runner's arrival on 17 shows that the flight still came to its end,
    // since the walk begins after it.
    player.tap(controls->prizes->open.get());
    player.wait(walkOut);
    EXPECT_EQ(board()->currentIndex(), 17) << "the flight ended, and the walk with it";
    EXPECT_EQ(controls->throwButton->x(), 137);
    player.tap(controls->prizes->hide.get());
    player.wait(2s);
    EXPECT_EQ(controls->die->x(), 20) << "the die of the task follows the column";
    // The flag is centred on the small die, which is 105 wide: a flag 85 wide would stand at 20 +
    // 10 = 30.
    EXPECT_EQ(controls->doingTask->x(), 20 + (105 - controls->doingTask->width()) / 2);
}

TEST_P(DiceBoardTest, AMapWithoutATaskBringsTheThrowBackFromBehindTheDie) {
    openBoard();
    player.server().silence(MessageType::CG_RUSH_PORT_ROCK);
    throwDie();
    // A result with a task leaves the die, or the tablet's task state, in the place of the throw
    // after the walk. That is the state from which the map message has to lead back.
    player.receive(
        gc::GC_RUSH_PORT_ROCK{.hasTask = 1, .throwsLeft = 5, .throwsLeftOnArrival = 5, .points = 2, .position = 17});
    player.wait(walkOut);
    if (phone()) {
        ASSERT_FALSE(face()->throwButton->visible());
    } else {
        ASSERT_EQ(web()->shakeEffect()->state(), ShakeEffect::TASK);
    }
    player.sentIds();
    // `hasTask` is left at its default, which means no task. The position repeats the square on
    // which the runner stands, so the message changes the controls alone.
    gc::GC_RUSH_PORT_MAP map{.throwsLeft = 5, .position = 17};
    player.receive(map);
    if (phone()) {
        EXPECT_TRUE(face()->throwButton->visible());
        EXPECT_FALSE(face()->die->visible());
        EXPECT_TRUE(face()->sensorArmed());
    } else {
        EXPECT_EQ(web()->shakeEffect()->state(), ShakeEffect::IDLE);
    }
    // Throws once more, because a button that is visible could still be held by the throw before.
    throwDie();
    EXPECT_EQ(player.sentIds(), std::vector<int>{10210}) << "the board throws again";
}

TEST(DiceBoardOnAWidePhone, TheMapFollowsTheRunnerWithinTheRangeOfADrag) {
    // Built step by step rather than by enterGame, since the device's size has to be set before
    // the launch.
    Player player("android");
    player.deviceSize = Size{1080, 1920};
    player.launch();
    player.logIn();
    openFunction(player, MainFuncButtonType::CHUANG_GUAN);
    tapFunction(player, MainFuncButtonType::CHUANG_GUAN);
    player.wait(1s);
    ChuangGuanMap* map = player.all<ChuangGuanMap>().at(0);
    // Puts the runner on square 5 without a throw. The map must follow, but stop at the limit that
    // a drag has too, with the runner still at least partly on the screen, which is 1080 wide.
    player.receive(gc::GC_RUSH_PORT_MAP{.throwsLeft = 5, .position = 5});
    player.wait(1s);
    EXPECT_EQ(map->x(), ChuangGuanMap::leftMost);
    const Rect runner = map->runner()->stageBounds();
    EXPECT_GT(runner.right(), 0);
    EXPECT_LT(runner.x, 1080);
}

/// The tablet's five buildings, each at its place over the square that it covers.
struct Building {
    Point at;
    int covers;
};
// The order is the map's own numbering of its buildings: building 1, for instance, stands at (-45,
// 204) and covers square 16. The tests below find a building's square by its index here, so an
// entry must keep its position.
constexpr std::array<Building, WebChuangGuanMap::buildings> tabletBuildings{
    {{{695, 324}, 4}, {{-45, 204}, 16}, {{171, 189}, 19}, {{281, 494}, 11}, {{472, 332}, 5}}};

// Unlike openBoard this leaves the frames unread, so a test that checks what is sent has to clear
// them first. The map returned belongs to the board on show.
WebChuangGuanMap* openTabletBoard(Player& player) {
    openFunction(player, MainFuncButtonType::CHUANG_GUAN);
    tapFunction(player, MainFuncButtonType::CHUANG_GUAN);
    player.wait(1s);
    return player.all<WebChuangGuanMap>().at(0);
}

/// Whether only the building that covers the square, if any, is half clear.
void expectOnlyItsBuildingHalfClear(const WebChuangGuanMap& map, int square) {
    // For a square that no building covers, such as 0, nothing matches and each building must be
    // fully opaque. A building left half clear from an earlier square fails here as well.
    for (int index = 0; index < WebChuangGuanMap::buildings; ++index) {
        const bool covers = tabletBuildings[std::size_t(index)].covers == square;
        EXPECT_EQ(map.building(index)->alpha(), covers ? 0.5 : 1) << "building " << index << ", runner at " << square;
    }
}

/// While the runner stands on a square that a building covers, or heads for it, that building turns half clear, and it
/// stays so when a walk ends there.
TEST(DiceBoardOnTheTablet, TheBuildingOverTheRunnersSquareTurnsHalfClear) {
    Player player = enterGame("ipad");
    WebChuangGuanMap* map = openTabletBoard(player);
    for (int index = 0; index < WebChuangGuanMap::buildings; ++index)
        EXPECT_EQ(map->building(index)->position(), tabletBuildings[std::size_t(index)].at) << "building " << index;
    // Five covered squares first, then three free ones. Going straight from one covered square to
    // the next shows that the old building turns opaque as the new one clears.
    for (const int square : {4, 16, 19, 11, 5, 0, 15, 7}) {
        player.receive(gc::GC_RUSH_PORT_MAP{.throwsLeft = 5, .position = square});
        player.wait(100ms);
        expectOnlyItsBuildingHalfClear(*map, square);
    }

    // Throws that pass the covered squares and stop on them, or beside them; one wraps through 19 and 0.
    for (const auto& [from, to] : {std::pair{2, 6}, {16, 19}, {0, 4}, {1, 5}, {8, 11}, {12, 16}, {19, 4}}) {
        // The map message sets the runner on its starting square without a walk, so the rounds do
        // not depend on where the one before ended.
        player.receive(gc::GC_RUSH_PORT_MAP{.throwsLeft = 5, .position = from});
        player.wait(100ms);
        player.server().silence(MessageType::CG_RUSH_PORT_ROCK);
        player.tap(player.all<WebChuangGuanControls>().at(0)->shakeEffect());
        // Adding the board's 20 squares before the remainder keeps the number positive across the
        // start: from 19 to 4 it is (4 - 19 + 20) % 20 = 5.
        const int steps = (to - from + DiceBoard::squareCount) % DiceBoard::squareCount;
        player.receive(
            gc::GC_RUSH_PORT_ROCK{.throwsLeft = 4, .throwsLeftOnArrival = 4, .points = Die(steps), .position = to});
        std::set<int> headedFor, path;
        // From 19 by 5 the way is 0, 1, 2, 3 and 4; the starting square is not part of it.
        for (int step = 1; step <= steps; ++step) path.insert((from + step) % DiceBoard::squareCount);
        for (auto waited = 0ms; waited < walkOut && (headedFor.empty() || map->walking()); waited += 50ms) {
            player.wait(50ms);
            // The roll and the flight come before the walk, and the runner's index is of interest
            // during the walk alone, so other moments are passed over.
            if (!map->walking()) continue;
            headedFor.insert(map->runner()->currentIndex);
            expectOnlyItsBuildingHalfClear(*map, map->runner()->currentIndex);
        }
        ASSERT_FALSE(map->walking()) << from << " to " << to;
        // Equal sets prove that the sampling caught each square of the way, and so that the
        // buildings were checked at each of them.
        EXPECT_EQ(headedFor, path) << from << " to " << to;
        // At the end of the walk, and while the runner stands there.
        expectOnlyItsBuildingHalfClear(*map, to);
        player.wait(1s);
        expectOnlyItsBuildingHalfClear(*map, to);
    }
}

/// A building stands over its own square alone, and clear of every square's prize and of the board's controls, so that
/// what each square holds, the throws left and the buttons show wherever the runner is.
TEST(DiceBoardOnTheTablet, NoBuildingStandsOverAnotherSquareAPrizeOrAControl) {
    Player player = enterGame("ipad");
    WebChuangGuanMap* map = openTabletBoard(player);
    auto* controls = player.all<WebChuangGuanControls>().at(0);
    // Gathers the places to be kept clear in stage units, each with a name that a failed check can
    // print.
    std::vector<std::pair<std::string, Rect>> clearPlaces{{"the box of throws", controls->timesBox()->stageBounds()},
                                                          {"the throw", controls->shakeEffect()->stageBounds()},
                                                          {"the rules", controls->rules()->stageBounds()}};
    for (int i = 0; i < controls->luckyDice()->count(); ++i)
        clearPlaces.emplace_back("lucky die " + std::to_string(i), controls->luckyDice()->row(i)->stageBounds());
    for (int i = 0; i < map->cases()->count(); ++i)
        clearPlaces.emplace_back("prize case " + std::to_string(i), map->cases()->row(i)->stageBounds());
    for (int square = 0; square < DiceBoard::squareCount; ++square) {
        const Rect prize = map->square(square)->prize()->stageBounds();
        // A picture that has not loaded yet has no width; it could not be covered, and the check
        // would pass without testing anything. The assertions on the lucky dice and the cases
        // below guard against empty lists in the same way.
        ASSERT_GT(prize.width, 0) << "the prize of square " << square << " has come";
        clearPlaces.emplace_back("the prize of square " + std::to_string(square), prize);
    }
    ASSERT_GT(controls->luckyDice()->count(), 0);
    ASSERT_GT(map->cases()->count(), 0);
    for (int index = 0; index < WebChuangGuanMap::buildings; ++index) {
        // Adds the squares except the one that this building covers. The prize of that square is
        // still in the list, so a building may stand over its own square but not over the prize on
        // it.
        auto kept = clearPlaces;
        for (int square = 0; square < DiceBoard::squareCount; ++square) {
            if (square != tabletBuildings[std::size_t(index)].covers)
                kept.emplace_back("square " + std::to_string(square), map->square(square)->stageBounds());
        }
        const Bitmap* building = map->building(index);
        const Image* picture = building->image();
        ASSERT_TRUE(picture);
        for (const auto& [what, place] : kept) {
            int covered = 0;
            for (int y = 0; y < picture->height(); ++y) {
                for (int x = 0; x < picture->width(); ++x) {
                    // Counts the building's more than half opaque pixels whose centres fall into
                    // the place. Comparing bare rectangles would be too strict, as the transparent
                    // corners of a picture may overlap a neighbour.
                    if (picture->alphaAt(x, y) > 128 && place.contains(building->localToGlobal({x + 0.5, y + 0.5})))
                        ++covered;
                }
            }
            EXPECT_EQ(covered, 0) << "building " << index << " over " << what;
        }
    }
}

/// As the cup of a roll is lifted, `next` brings the result of another roll: that roll plays whole, strip and cup, and
/// only then does its result show.
void expectTheNextRollToPlayWhole(Player& player, const DiceRoll& roll, const std::function<void()>& next,
                                  const std::function<bool()>& resultShown) {
    // The first roll must already have been started by the caller. The limit of `walkOut` keeps
    // the wait finite, and an assertion that fails here ends this helper but not the calling test.
    for (auto waited = 0ms; waited < walkOut && !roll.lifting(); waited += 100ms) player.wait(100ms);
    ASSERT_TRUE(roll.lifting());
    // Must run just now, with the cup on its way up. `next` has to deliver the new result at once,
    // because the following line expects the cup to be down again without any wait.
    next();
    EXPECT_FALSE(roll.lifting()) << "the cup covers the next roll";
    for (auto waited = 0ms; waited < walkOut && !resultShown(); waited += 100ms) player.wait(100ms);
    ASSERT_TRUE(resultShown());
    // Were the first roll's result let through, it would show while the second roll still plays,
    // and this is where it would be caught.
    EXPECT_FALSE(roll.rolling()) << "the result waits for the roll that brought it";
}

// The personal dice.

class PersonalDice : public testing::TestWithParam<std::string> {
protected:
    Player player = enterGame(GetParam());

    // Expects the opening to send 12401 alone, so nothing unread may be left from before. The view
    // is looked up after the wait, as the screen needs a moment to come.
    PersonalTreasureView* open() {
        openFunction(player, MainFuncButtonType::PERSONAL_FORTUNE);
        tapFunction(player, MainFuncButtonType::PERSONAL_FORTUNE);
        EXPECT_EQ(player.sentIds(), std::vector<int>{12401});
        player.wait(500ms);
        return player.all<PersonalTreasureView>().at(0);
    }
};
INSTANTIATE_TEST_SUITE_P(, PersonalDice, bothTrees);

TEST_P(PersonalDice, RollsAreHeldASecondApart) {
    PersonalTreasureView* view = open();
    // The server stays silent, so just the time between the taps can hold a roll back, not a
    // result being played.
    player.server().silence(MessageType::CG_FORTUNE_ROLL_DICE);
    player.tap(view->rollButton.get());
    player.wait(300ms);
    player.tap(view->rollButton.get());
    EXPECT_EQ(player.sentIds(), std::vector<int>{12403}) << "a second tap within the second is let go";
    // Brings the clock to 300 + 800 = 1100 milliseconds after the first tap, past the second for
    // which a roll is held.
    player.wait(800ms);
    player.tap(view->rollButton.get());
    EXPECT_EQ(player.sentIds(), std::vector<int>{12403});
}

/// The shakes and reshakes left stand in green, and in nothing more: no edge, no glow, not bold.
TEST_P(PersonalDice, TheShakesLeftStandInGreenAlone) {
    PersonalTreasureView* view = open();
    for (const int counter : {2, 3}) {
        const TextField& value = *view->values[std::size_t(counter)];
        ASSERT_FALSE(value.text().empty()) << counter;
        EXPECT_TRUE(value.filters().empty()) << counter;
        EXPECT_FALSE(value.formatAt(0).bold) << counter;
        const Color ink = value.formatAt(0).color;
        // Splits the colour into its channels. Green has to be more than twice the stronger of the
        // other two, which allows any clear green without fixing one shade.
        const int red = int(ink >> 16 & 0xFF), green = int(ink >> 8 & 0xFF), blue = int(ink & 0xFF);
        EXPECT_GT(green, 2 * std::max(red, blue)) << std::hex << ink;
    }
}

/// The captions and the first two counters have no look of their screen's: a plain field's black, with no edge.
TEST_P(PersonalDice, TheCaptionsAndTheFirstCountersStandPlainInBlack) {
    PersonalTreasureView* view = open();
    const std::vector<TextField*> fields = player.all<TextField>();
    std::vector<const TextField*> plain{view->values[0].get(), view->values[1].get()};
    for (const int caption : {20177, 20178, 20179, 20180}) {  // Luck, Practice, Shake, Reshake
        // The captions are found by their wording, with the colon that the screen adds. A caption
        // not found ends the test before the end iterator is read.
        const auto found = std::ranges::find(fields, tr(caption) + ":", &TextField::text);
        ASSERT_NE(found, fields.end()) << tr(caption);
        plain.push_back(*found);
    }
    for (const TextField* field : plain) {
        ASSERT_FALSE(field->text().empty());
        EXPECT_EQ(field->formatAt(0).color, 0x000000u) << field->text();
        EXPECT_FALSE(field->formatAt(0).bold) << field->text();
        EXPECT_TRUE(field->filters().empty()) << field->text();
        EXPECT_FALSE(field->overflows()) << field->text();
    }
}

TEST_P(PersonalDice, ARollPlaysItsCupAndResultAndAChangeOfLuckKeepsTheLeadingSixes) {
    PersonalTreasureView* view = open();
    EXPECT_EQ(view->values[1]->text(), "240");
    EXPECT_EQ(view->values[2]->text(), "3");
    player.tap(view->rollButton.get());
    EXPECT_EQ(player.sentIds(), std::vector<int>{12403});
    player.wait(100ms);
    // The result may not exist yet before the first roll has ended, so the pointer is tested ahead
    // of its visibility, here and in the later checks.
    EXPECT_FALSE(view->result() && view->result()->visible()) << "the roll plays first";
    EXPECT_TRUE(view->rolling());
    player.wait(3s);
    ASSERT_TRUE(view->result() && view->result()->visible());
    EXPECT_TRUE(player.sees("Double Six!"));
    EXPECT_TRUE(player.sees("Gold + 3000"));
    EXPECT_EQ(view->result()->currentResult(), (std::vector<int>{6, 6, 2, 4, 1, 3}));

    player.tap(view->result()->change.get());  // which takes half a second
    EXPECT_EQ(player.sentIds(), std::vector<int>{12404});
    EXPECT_TRUE(view->result()->changing());
    EXPECT_TRUE(player.sees("Double Six!")) << "the old title stays until the dice stand";
    player.wait(400ms);
    EXPECT_FALSE(view->result()->changing());
    const std::vector<int> changed = view->result()->currentResult();
    ASSERT_EQ(changed.size(), 6u);
    // Just the two leading sixes are known beforehand. The other four dice are new, so it is
    // enough that the six as a whole differ from the first roll.
    EXPECT_EQ(changed[0], 6);
    EXPECT_EQ(changed[1], 6);
    EXPECT_NE(changed, (std::vector<int>{6, 6, 2, 4, 1, 3}));
    EXPECT_TRUE(player.sees("Change (1)"));

    // Confirming hides the result at once and gives the roll button back. The second counter
    // follows with the server's answer, from 240 to 320, hence the wait before it is read.
    player.tap(view->result()->confirm.get());
    EXPECT_EQ(player.sentIds(), std::vector<int>{12405});
    EXPECT_FALSE(view->result()->visible());
    EXPECT_TRUE(view->rollButton->visible());
    player.wait(500ms);
    EXPECT_EQ(view->values[1]->text(), "320");

    player.tap(view->rulesButton.get());
    player.wait(500ms);
    EXPECT_EQ(player.all<TreasurePrizeRulePanelBase>().size(), 1u);
    EXPECT_TRUE(player.sees("Roll six dice once a round."));
}

TEST_P(PersonalDice, NumbersOffTheDieShowFaceOneOnTheTrayAndInTheResult) {
    PersonalTreasureView* view = open();
    player.server().silence(MessageType::CG_FORTUNE_ROLL_DICE);
    player.tap(view->rollButton.get());
    player.sentIds();
    // The faces of a die run from 1 to 6, so 0, 7 and -1 each turn into 1, while 3, 6 and 2 stay
    // as they are.
    player.receive(gc::GC_FORTUNE_ROLL_DICE{.kind = 1, .resultTitle = "Odd", .dice = {0, 7, -1, 3, 6, 2}});
    player.wait(3s);
    ASSERT_TRUE(view->result() && view->result()->visible());
    const std::vector<int> faces{1, 1, 1, 3, 6, 2};
    EXPECT_EQ(view->result()->currentResult(), faces);
    // The tray and the result each take the numbers, so both are checked: one that turned them
    // differently would show another roll.
    EXPECT_EQ(view->tray()->shown(), faces);
}

TEST_P(PersonalDice, ADeadStripShowsTheResultAtOnce) {
    // Set before the screen opens, so that the shake's pictures are already refused when they are
    // first asked for.
    player.server().alterResource = {&player.server(),
                                     [](const std::string& path, LoopbackHttpServer::Response& answer) {
                                         if (path.find("Shake") != std::string::npos)
                                             answer = LoopbackHttpServer::notFound();
                                     }};
    PersonalTreasureView* view = open();
    player.tap(view->rollButton.get());
    // One second is less than the three that a played roll is given above, so the result must come
    // without the time of the animation.
    player.wait(1s);
    ASSERT_TRUE(view->result());
    EXPECT_TRUE(view->result()->visible());
}

TEST_P(PersonalDice, ARollThatComesAsTheCupIsLiftedPlaysWholeBeforeItsResult) {
    PersonalTreasureView* view = open();
    player.tap(view->rollButton.get());
    expectTheNextRollToPlayWhole(
        player, *view->diceRoll(),
        [&] {
            player.receive(gc::GC_FORTUNE_ROLL_DICE{
                .kind = 1, .resultTitle = "Three Threes", .dice = {3, 3, 3, 1, 2, 4}, .buttonLabel = "Change (2)"});
        },
        [&] { return view->result() && view->result()->visible(); });
    EXPECT_TRUE(player.sees("Three Threes"));
    EXPECT_EQ(view->result()->currentResult(), (std::vector<int>{3, 3, 3, 1, 2, 4}));
}

// The chamber dice.

/// From the HUD's chamber events, by the dice's Join.
TreasuresView* openTreasures(Player& player) {
    openFunction(player, MainFuncButtonType::COMMERCE_ACTIVITY);
    tapFunction(player, MainFuncButtonType::COMMERCE_ACTIVITY);
    player.wait(500ms);
    auto* list = player.all<ActivityBarPanel>().at(0);
    // Reads away the frames of opening the list, so that the next check sees the Join alone. Row 3
    // is the fourth entry, and the frame carries its number counted from one, 4.
    player.sentIds();
    player.tap(list->bars->row(3)->joinBtn.get());
    EXPECT_EQ(player.sent(), frames({{7803, "00000004"}}));
    player.wait(500ms);
    return player.all<TreasuresView>().at(0);
}

class ChamberDice : public testing::TestWithParam<std::string> {
protected:
    Player player = enterGame(GetParam());

    TreasuresView* open() { return openTreasures(player); }
};
INSTANTIATE_TEST_SUITE_P(, ChamberDice, bothTrees);

// Nine lines fill a page, so 22 lines make three. The player's index 10 falls on page 10 / 9 = 1,
// in row 10 - 9 = 1, which is the row marked on the tablet.
TEST_P(ChamberDice, TheJoinShowsTheRankingOnThePlayersPageAndARollPlaysBeforeTheNumbersChange) {
    TreasuresView* view = open();
    EXPECT_EQ(view->values[0]->text(), "36");
    EXPECT_EQ(view->values[3]->text(), "5");
    EXPECT_EQ(view->pageCount(), 3) << "22 lines";
    EXPECT_EQ(view->shownPage(), 1) << "the player's line 10 is on the second page";
    if (GameConfig::isPhone()) {
        EXPECT_EQ(view->pager()->currentIndex(), 1);
    } else {
        // The page buttons count from 1 while `shownPage` counts from 0, so the same page is 2
        // here and 1 there.
        EXPECT_EQ(view->nav()->currentPage(), 2);
        EXPECT_EQ(view->nav()->totalPage(), 3);
        EXPECT_EQ(view->rows()->count(), 9);
        EXPECT_TRUE(view->rows()->row(1)->marked());
        EXPECT_FALSE(view->rows()->row(0)->marked());
    }

    player.tap(view->rollButton.get());
    EXPECT_EQ(player.sentIds(), std::vector<int>{11002});
    player.wait(200ms);
    // The answer has had time to come, but it already tells how the roll ends, so the counters
    // keep 36 and 5 until the result is shown.
    EXPECT_EQ(view->values[0]->text(), "36") << "the numbers wait for the roll";
    EXPECT_EQ(view->values[3]->text(), "5");
    for (auto waited = 0ms; waited < walkOut && !(view->result() && view->result()->visible()); waited += 100ms)
        player.wait(100ms);
    ASSERT_TRUE(view->result() && view->result()->visible());
    EXPECT_EQ(view->shownPage(), 1) << "the ranking stays on the player's page";
    if (GameConfig::isPhone()) EXPECT_EQ(view->pager()->currentIndex(), 1) << "with no slide from the first";
    EXPECT_EQ(view->values[0]->text(), "67") << "36 and the roll's 31";
    EXPECT_EQ(view->values[3]->text(), "4");
    EXPECT_TRUE(player.sees("Pts +31"));
    // The result has no button to close it here; the tap on a prize below has to wait until it is
    // out of the way.
    player.wait(3500ms);
    EXPECT_FALSE(view->result()->visible()) << "the result hides by itself";

    player.wait(200ms);
    // Taking the first prize sends 11004 with 1, and the answer leaves one prize in the list.
    player.tap(view->prizes()->row(0));
    EXPECT_EQ(player.sent(), frames({{11004, "00000001"}}));
    player.wait(300ms);
    EXPECT_EQ(view->prizes()->count(), 1);

    player.tap(view->chamberRules.get());
    player.wait(500ms);
    EXPECT_TRUE(player.sees("Chamber total 2000: a gold case for every member."));
}

/// The two rule buttons read whole at their tree's size in each language, side by side and clear of each other.
class ChamberDiceInEachLanguage : public testing::TestWithParam<TreeAndLanguage> {};
INSTANTIATE_TEST_SUITE_P(, ChamberDiceInEachLanguage, bothTreesAndLanguages);

TEST_P(ChamberDiceInEachLanguage, TheRuleButtonsReadWhole) {
    // Unpacks the pair of tree and language into the two arguments of enterGame.
    Player player = std::apply(enterGame, GetParam());
    TreasuresView* view = openTreasures(player);
    for (const char* word : {"treasure_personal_prize", "treasure_commerce_prize"}) {  // Personal Rw, Chamber Rw
        EXPECT_THAT(unreadableOrCutName(player, tr(word)), IsEmpty());
    }
    const Rect personal = view->personalRules->skin()->stageBounds();
    const Rect chamber = view->chamberRules->skin()->stageBounds();
    // Two buttons at the same height that do not touch must stand side by side; which one comes
    // first is left open.
    EXPECT_FALSE(personal.intersects(chamber));
    EXPECT_EQ(personal.y, chamber.y);
}

TEST_P(ChamberDice, AnEmptyRankingAndAnOwnRankOutsideItMarkNothing) {
    TreasuresView* view = open();
    // The player's index is 3, but there is no line at all, so no page may be worked out from it.
    // The tablet's page buttons still have to show one page in total, while the view itself counts
    // none.
    player.receive(gc::GC_GOOD_FORTUNE_PANNEL{.ownRankIndex = 3});
    EXPECT_EQ(view->pageCount(), 0);
    EXPECT_EQ(view->shownPage(), 0);
    if (GameConfig::isPhone()) {
        EXPECT_EQ(view->pager()->pageCount(), 0);
    } else {
        EXPECT_EQ(view->rows()->count(), 0);
        EXPECT_EQ(view->nav()->totalPage(), 1) << "shown as 1/1";
    }
    // Ten lines need two pages, and index 40 lies beyond the last line, so the view stays on the
    // first page instead of asking for one that does not exist.
    gc::GC_GOOD_FORTUNE_PANNEL ten{.ownRankIndex = 40};
    for (int i = 0; i < 10; ++i) ten.ranking.push_back({"P" + std::to_string(i), 10 - i, i});
    player.receive(ten);
    EXPECT_EQ(view->pageCount(), 2);
    EXPECT_EQ(view->shownPage(), 0);
}

/// A roll whose ranking fills more pages, or fewer, still shows the player's page at once, with no slide from the
/// first, and the player's line on it.
TEST_P(ChamberDice, ARollThatChangesThePagesOfTheRankingShowsThePlayersPageAtOnce) {
    TreasuresView* view = open();
    ASSERT_EQ(view->pageCount(), 3);
    player.server().silence(MessageType::CG_GOOD_FORTUNE_ROCK_DICE);
    // From three pages the ranking first grows to (30 + 8) / 9 = 4 and then shrinks to (14 + 8) /
    // 9 = 2. Index 12 is on page 12 / 9 = 1 in both, so the page must hold still while the number
    // of pages changes around it.
    for (const int lines : {30, 14}) {
        gc::GC_GOOD_FORTUNE_PANNEL state{.todayScore = 40,
                                         .throwsLeft = 3,
                                         .dice = {1, 2, 3, 4, 5, 6},
                                         .resultTitle = "Six in a row",
                                         .scoreGained = 4,
                                         .ownRankIndex = 12};
        for (int i = 0; i < lines; ++i) state.ranking.push_back({"P" + std::to_string(i), 100 - i, i});
        player.tap(view->rollButton.get());
        // Pushed right after the tap, in place of the silenced answer, so the roll plays with this
        // ranking waiting behind it.
        player.receive(state);
        for (auto waited = 0ms; waited < walkOut && !(view->result() && view->result()->visible()); waited += 100ms)
            player.wait(100ms);
        ASSERT_TRUE(view->result() && view->result()->visible()) << lines << " lines";
        EXPECT_EQ(view->pageCount(), (lines + 8) / 9) << lines << " lines";
        EXPECT_EQ(view->shownPage(), 1) << lines << " lines: the player's line 12 is on the second page";
        if (GameConfig::isPhone()) {
            ViewScrollHolder* pages = view->pager();
            EXPECT_EQ(pages->pageCount(), view->pageCount()) << lines << " lines";
            EXPECT_EQ(pages->currentIndex(), 1) << lines << " lines: at once, with no slide from the first";
            // A slide that started late would still be moving, or would have ended elsewhere, a
            // second on.
            player.wait(1s);
            EXPECT_EQ(pages->currentIndex(), 1) << lines << " lines: and it stays";
        } else {
            EXPECT_EQ(view->nav()->currentPage(), 2) << lines << " lines";
            EXPECT_EQ(view->nav()->totalPage(), view->pageCount()) << lines << " lines";
        }
        EXPECT_TRUE(player.sees("P12")) << lines << " lines";
        // Lets the result hide by itself before the next round taps the roll button.
        player.wait(3500ms);
    }
}

TEST_P(ChamberDice, ADeadStripShowsTheRollAtOnceAndLongPrizeListsStopAtTheirLimit) {
    player.server().alterResource = {&player.server(),
                                     [](const std::string& path, LoopbackHttpServer::Response& answer) {
                                         if (path.find("Shake") != std::string::npos)
                                             answer = LoopbackHttpServer::notFound();
                                     }};
    TreasuresView* view = open();
    player.tap(view->rollButton.get());
    // Half a second is enough, since without its strip the shake has nothing to play. The points
    // are the usual 36 + 31 = 67, so the answer is used just as after a full roll.
    player.wait(500ms);
    ASSERT_TRUE(view->result() && view->result()->visible());
    EXPECT_EQ(view->values[0]->text(), "67");

    gc::GC_GOOD_FORTUNE_PANNEL state{.ownRankIndex = -1};
    // Two thousand prizes are far beyond what the list shows; it must stop at `mostPrizes`. The
    // index of -1 points at no line of the ranking, which is empty here.
    state.rewards.assign(2000, {"prize", 1});
    player.receive(state);
    EXPECT_EQ(view->prizes()->count(), TreasuresView::mostPrizes);
}

TEST_P(ChamberDice, ARollThatComesAsTheCupIsLiftedPlaysWholeBeforeItsResult) {
    TreasuresView* view = open();
    player.tap(view->rollButton.get());
    expectTheNextRollToPlayWhole(
        player, *view->diceRoll(),
        [&] {
            player.receive(gc::GC_GOOD_FORTUNE_PANNEL{.todayScore = 70,
                                                      .throwsLeft = 3,
                                                      .dice = {3, 3, 3, 1, 2, 4},
                                                      .resultTitle = "Three Threes",
                                                      .scoreGained = 3,
                                                      .ownRankIndex = -1});
        },
        [&] { return view->result() && view->result()->visible(); });
    EXPECT_TRUE(player.sees("Three Threes"));
    // The first roll would have left 67 and the pushed one brings 70, so this tells which of the
    // two the screen ended on.
    EXPECT_EQ(view->values[0]->text(), "70");
}

/// The phone's ranking turns by a swipe across its lines, in a loop, and not by a short one; the lines follow.
TEST(ChamberDiceOnThePhone, TheRankingTurnsItsPagesBySwipesAcrossItsLines) {
    Player player = enterGame("android");
    TreasuresView* view = openTreasures(player);
    ViewScrollHolder* pages = view->pager();
    ASSERT_TRUE(pages);
    // Gives the first line as the place to swipe from, but first makes sure that it hangs on the
    // page now in view, which proves that the lines moved along. If not, the failure is noted and
    // the view is returned, so that the swiping helper still has a node to work with.
    const auto line = [&]() -> const Sprite* {
        const TreasuresView::RankItem* item = view->rows()->row(0);
        if (item && pages->page<Sprite>(pages->currentIndex())->contains(item)) return item;
        ADD_FAILURE() << "no line on page " << pages->currentIndex();
        return view;
    };
    expectSwipesTurnPages(player, {.name = "the ranking",
                                   .page = [&] { return pages->currentIndex(); },
                                   .pages = pages->pageCount(),
                                   .threshold = 90,
                                   .ground = [&] { return groundOf(line()); }});
    // The pager turned by itself under the swipes, and the view's own page number has to follow
    // it.
    EXPECT_EQ(view->shownPage(), pages->currentIndex());
}

/// From the page in view to the next, in the strip's own units.
double pageWidthOf(const ViewScrollHolder& strip) {
    // The remainder brings the last page round to the first, whose distance is that of a loop and
    // not of a neighbour, so the strip should stand before its last page. An empty strip would
    // divide by zero; the caller asserts three pages first.
    const auto here = strip.page(strip.currentIndex()),
               next = strip.page((strip.currentIndex() + 1) % strip.pageCount());
    // Both corners go to the stage and back into the strip's units, so the scale of the screen
    // drops out of the difference.
    return strip.globalToLocal(next->localToGlobal()).x - strip.globalToLocal(here->localToGlobal()).x;
}

/// The phone's ranking is seen 260 across, its lines and dots within; the tablet's rules scroll in 275 x 120, the
/// text 250 wide in it and wrapped there.
TEST_P(ChamberDice, TheRankingAndTheRulesTakeTheirWidths) {
    TreasuresView* view = open();
    // The tablet has no pager and skips this part; its ranking turns by buttons.
    if (ViewScrollHolder* pages = view->pager()) {
        ASSERT_GE(pages->pageCount(), 3);
        EXPECT_NEAR(pageWidthOf(*pages), 260, 0.01);
        ASSERT_TRUE(pages->clipRect());
        EXPECT_EQ(pages->clipRect()->size(), (Size{260, 380}));
        // Carries the visible window over to stage units, where the lines' bounds can be compared
        // with it. The half unit allows for rounding.
        const Rect window = pages->worldMatrix().mapRect(*pages->clipRect());
        for (const auto& line : view->rows()->rows())
            if (line->visible()) EXPECT_LE(line->stageBounds().right(), window.right() + 0.5) << "a line runs out";
        expectDotsInSight(pages, "the ranking");
    }
    player.tap(view->chamberRules.get());
    player.wait(500ms);
    ASSERT_EQ(player.all<TreasurePrizeRulePanelBase>().size(), 1u);
    const TreasurePrizeRulePanelBase* rules = player.all<TreasurePrizeRulePanelBase>().at(0);
    // The ranking behind may have a scroller too, so the one inside the prompt is picked.
    const Scroller* area = nullptr;
    for (const Scroller* scroller : player.all<Scroller>())
        if (rules->contains(scroller)) area = scroller;
    ASSERT_TRUE(area);
    const TextField* text = rules->text();
    if (GameConfig::isPhone()) {
        EXPECT_EQ((Size{area->width(), area->height()}), (Size{430, 400}));
        EXPECT_EQ(text->width(), 420);
    } else {
        EXPECT_EQ((Size{area->width(), area->height()}), (Size{275, 120}));
        EXPECT_EQ(text->width(), 250);
        // The scrolled text and the OK under it lie within the prompt's picture.
        const Rect prompt = rules->childAt(0)->stageBounds(), shown = area->worldMatrix().mapRect({0, 0, 275, 120});
        // Works in stage units, with a hundredth to spare for the rounding of the transforms. The
        // same test serves the text's area and the OK button, which is found by its skin.
        const auto within = [&](const Rect& part) {
            return part.x >= prompt.x - 0.01 && part.right() <= prompt.right() + 0.01 && part.y >= prompt.y - 0.01 &&
                   part.bottom() <= prompt.bottom() + 0.01;
        };
        EXPECT_TRUE(within(shown)) << "the text's area";
        for (const Button* button : player.all<Button>())
            if (button->skinKey() == "promptPanelOK") EXPECT_TRUE(within(button->stageBounds())) << "the OK";
    }
}

// The gallery.

class DiceGallery : public testing::TestWithParam<TreeAndLanguage> {};
INSTANTIATE_TEST_SUITE_P(, DiceGallery, bothTreesAndLanguages);

// Takes the shots of the three screens one after another in a single session, each with texts as
// long as they may get, and checks after each that nothing is cut off. Each screen is closed
// before the next HUD button is tapped.
TEST_P(DiceGallery, Screens) {
    Player player = std::apply(enterGame, GetParam());
    openFunction(player, MainFuncButtonType::CHUANG_GUAN);
    openFunction(player, MainFuncButtonType::PERSONAL_FORTUNE);
    player.wait(3s);
    tapFunction(player, MainFuncButtonType::CHUANG_GUAN);
    player.wait(1s);
    const bool phone = GameConfig::isPhone();
    galleryShot(player.shotName("dice-board"));
    if (phone) {
        player.all<ChuangGuanControls>().at(0)->throwButton->setVisible(true);
    }
    // A task with a long goal, many rewards and ten-digit amounts, and on the tablet a ten-digit count of throws in its
    // box.
    player.server().silence(MessageType::CG_RUSH_PORT_ROCK);
    const int throwsLeft = phone ? 5 : 1234567890;
    player.receive(gc::GC_RUSH_PORT_ROCK{
        .hasTask = 1, .throwsLeft = throwsLeft, .throwsLeftOnArrival = throwsLeft, .points = 1, .position = 16});
    player.receive(
        gc::GC_RUSH_PORT_TASK_BOARD{.finishImmediately = 1,
                                    .giveUp = 1,
                                    .desc = "Outbid twenty rival companies",
                                    .condition = "Win 20 negotiations against Abcdefghijklmnopqrst",
                                    .taskTitle = "Abcdefghijklmnopqrst",
                                    .taskLink = "12",
                                    .prizes = {{2, 1234567890}, {1, 2000000000}, {4, 999999999}, {5, 12345}}});
    // A task that comes during a throw waits for the end of it, so the shot has to wait for the
    // walk before the task shows.
    player.wait(walkOut);
    galleryShot(player.shotName("dice-board-task"));
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
    // The first title writes its accents as separate combining marks, an e followed by U+0302 for
    // instance, so the button has to keep each mark with its letter.
    if (phone) {
        // A title of the length that servers use, on the task name button.
        player.receive(gc::GC_RUSH_PORT_TASK_BOARD{
            .giveUp = 1,
            .condition = "Win 1 negotiation",
            .taskTitle = player.server().text("Fe\u0302te Cre\u0300me Noe\u0308l", "周末充值大优惠"),
            .taskLink = "12"});
        galleryShot(player.shotName("dice-board-task-title"));
        EXPECT_THAT(player.clippedTexts(), IsEmpty());
    }
    player.tap(phone ? player.all<ChuangGuanControls>().at(0)->back.get()
                     : player.all<WebChuangGuanFace>().at(0)->back.get());
    player.wait(1s);

    tapFunction(player, MainFuncButtonType::PERSONAL_FORTUNE);
    player.wait(1s);
    auto* personal = player.all<PersonalTreasureView>().at(0);
    player.tap(personal->rollButton.get());
    player.wait(4s);
    galleryShot(player.shotName("dice-personal"));
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
    // On the phone the screen is a face with its own back button, while on the tablet it is a
    // panel that the manager closes.
    if (phone) {
        player.tap(player.all<PersonalTreasureFace>().at(0)->backBtn);
    } else {
        PanelManager::getInstance()->closeCurrentPanel();
    }
    player.wait(1s);

    openFunction(player, MainFuncButtonType::COMMERCE_ACTIVITY);
    tapFunction(player, MainFuncButtonType::COMMERCE_ACTIVITY);
    player.wait(500ms);
    player.tap(player.all<ActivityBarPanel>().at(0)->bars->row(3)->joinBtn.get());
    player.wait(1s);
    gc::GC_GOOD_FORTUNE_PANNEL state{.todayScore = 1234567890,
                                     .weekBestScore = 1234567890,
                                     .chamberScore = 2000000000,
                                     .throwsLeft = 99,
                                     .ownRankIndex = 12};
    // The scores fall by one from line to line, so that the long names stand beside ten-digit
    // numbers throughout. The player's index 12 puts the second page in view.
    for (int i = 0; i < 30; ++i) state.ranking.push_back({"Abcdefghijklmnopqrst", 1234567890 - i, i});
    state.rewards = {{"Abcdefghijklmnopqrst", 1}, {"Daily prize", 2}, {"Chamber prize", 3}};
    player.receive(state);
    player.wait(500ms);
    galleryShot(player.shotName("dice-chamber"));
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
    // The first row of the list at hand holds the long name; it must keep both its ends around the
    // cut and not be made smaller than the place beside it.
    const TreasuresView::RankItem* line = player.all<TreasuresView>().at(0)->rows()->row(0);
    EXPECT_EQ(line->name->text().find("Abc"), 0) << "a name longer than its column is cut in its middle";
    EXPECT_THAT(line->name->text(), testing::AllOf(testing::HasSubstr("…"), testing::EndsWith("rst")));
    EXPECT_GE(line->name->textHeight(), line->place->textHeight()) << "at the size of the line's place";

    // The roll's result, while the points that it earned float up.
    auto* chamber = player.all<TreasuresView>().at(0);
    player.tap(chamber->rollButton.get());
    // The shot has to be taken as soon as the result appears, so this polls instead of waiting a
    // fixed time; the points would have gone by the end of a long wait.
    for (auto waited = 0ms; waited < walkOut && !(chamber->result() && chamber->result()->visible()); waited += 100ms)
        player.wait(100ms);
    galleryShot(player.shotName("dice-chamber-result"));
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
    // The result hides by itself in this time; before that it would still lie over the screen when
    // the rules are opened.
    player.wait(3500ms);
    player.tap(chamber->chamberRules.get());
    player.wait(500ms);
    galleryShot(player.shotName("dice-prize-rules"));
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

}  // namespace
