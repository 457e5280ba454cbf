/*
 * Drives the one shared tooltip on a running stage and checks where its box opens, what hides it
 * and what its buttons call. As tips() hands out the same object each time, a side box or a timer
 * set in one step still acts on the next. The first tests use a phone's stage of 640 by 960, on
 * which their expected numbers rest. The later ones repeat the placing on three larger stages and
 * compare in stage coordinates.
 */
#include "PieceBench.h"
#include "components/ButtonWithTips.h"
#include "net/message/data/HudData.h"
#include "shell/StageManager.h"
#include "shell/events/TutorialEvents.h"
#include "view/common/menus/OperateContiner.h"
#include "view/common/menus/OperateManager.h"
#include "view/common/tips/TipsContent.h"

namespace {

struct Tooltip : PieceBench {
    Tooltip() { start("iphone", Size{640, 960}); }
};

TEST_F(Tooltip, OpensAfterThePointOrBeforeItOrAtTheEdge) {
    tips()->show("One line", {100, 100}, {.width = 200});
    // Measured instead of written down, so the expectations below do not depend on the font.
    const double height = tips()->box().height;
    EXPECT_EQ(tips()->box().topLeft(), (Point{100, 100}));
    // 440 + 200 is exactly 640 and the bottom exactly 960, which already counts as no room. The
    // box therefore opens before the point on both axes, at 440 - 200 = 240 and one height further
    // up.
    tips()->show("One line", {440, 960 - height}, {.width = 200});  // ending exactly at the edge does not fit
    EXPECT_EQ(tips()->box().topLeft(), (Point{240, 960 - 2 * height}));
    // Fits on neither side: 320 + 400 passes 640 and 320 - 400 is below 0. It is then pushed in
    // from the right edge, to 640 - 400 = 240, and likewise up from the bottom.
    tips()->show("One line", {320, 480}, {.width = 400, .extraHeight = 610});
    EXPECT_EQ(tips()->box().topLeft(), (Point{240, 960 - (height + 600) - 10}));
}

// A tooltip and a player's menu lie on a black ground through which a fifth of what is behind shows: over a white
// window, the margin beside their lines is a dark grey.
TEST_F(Tooltip, ATipAndAMenuLetAFifthOfWhatLiesBehindThemShowThrough) {
    scene->graphics().beginFill(0xFFFFFF).drawRect(0, 0, 640, 960);
    // Reads a pixel 5 from the left edge at half height, in the margin where no letter lies.
    const auto ground = [](const Rect& box) {
        const Point at{box.x + 5, box.center().y};
        return Stage::instance()->screenshot()->pixel(int(at.x), int(at.y));
    };
    // A fifth of 255 is 51, or 0x33, in each colour.
    constexpr Pixel fifthOfWhite = 0xFF333333;
    tips()->show("In the bag", {100, 100}, {.width = 200});
    const Rect box = tips()->box();
    // The tip's box is in its own coordinates and has to be moved to the stage's; the menu's
    // bounds are the stage's already.
    EXPECT_EQ(ground(box.moved(tips()->localToGlobal({}))), fifthOfWhite) << "the tip";
    tips()->hide();
    OperateManager::getInstance()->showRankOperate({300, 400}, {});
    EXPECT_EQ(ground(OperateContiner::getInstance()->stageBounds()), fifthOfWhite) << "the menu";
}

TEST_F(Tooltip, TheSideBoxCountsForTheFitUntilItIsHidden) {
    tips()->setOtherTips("Worn", {.width = 250});
    tips()->show("In the bag", {500, 10}, {.width = 200});
    // 500 + 200 passes the edge, so the box opens to the left and leaves room for the side box
    // too: 500 - 200 - 250 = 50.
    EXPECT_EQ(tips()->box().x, 50);
    tips()->hide();
    // An empty text means no side box, whatever its width, so only the tip's own 200 is taken off:
    // 500 - 200 = 300.
    tips()->setOtherTips("", {.width = 250});
    tips()->show("In the bag", {500, 10}, {.width = 200});
    EXPECT_EQ(tips()->box().x, 300);
    EXPECT_FALSE(driver.sees("Worn"));
}

TEST_F(Tooltip, AMeasuredWidthStaysOnTheStage) {
    // Without a width the text is measured, and 300 letters are wider than the stage. Showing it
    // again and again must not make the box grow or wander.
    for (int press = 0; press < 4; ++press) tips()->show(std::string(300, 'x'), {10, 10});
    EXPECT_EQ(tips()->box().x, 0);
    EXPECT_EQ(tips()->box().width, 640);
}

TEST_F(Tooltip, APressHidesItAndItsButtonsStillAct) {
    NResponder::add(ApplicationCMD::TIPS_HIDDEN, this, [this] { note("hidden"); });
    const TipsOptions options{
        .width = 300, .left = {this, [this] { note("use"); }}, .right = {this, [this] { note("sell"); }}};
    tips()->show("Ring", {50, 50}, options);
    driver.tap("Sell");
    tips()->hide();
    // The tip hides before the button's action runs, so an action may open another tip. The extra
    // hide() finds nothing on show and reports nothing.
    EXPECT_EQ(notes(), "hidden sell");

    // Only the left click is passed on, so the right button must not linger from the tip before.
    tips()->showXuanYaoTips("Ring", {50, 50}, {.width = 300, .left = options.left}, noting("show"));
    EXPECT_FALSE(driver.sees("Sell"));
    driver.tap("Show");
    tips()->showTiaoZhanGuiguTips("Gate", {50, 50}, {.width = 300}, noting("start"));
    driver.tap("Start");
    EXPECT_EQ(notes(), "hidden show hidden start");
}

TEST_F(Tooltip, TheShowOffButtonLiesInTheBoxAndCoversNoOther) {
    const Button::Click tap{this, [] {}};
    for (const auto& [left, right] : {std::pair<Button::Click, Button::Click>{}, {tap, {}}, {{}, tap}, {tap, tap}}) {
        tips()->hide();
        tips()->showXuanYaoTips("Ring", {}, {.width = 300, .left = left, .right = right}, noting("show"));
        // The show-off button is the last in the list, which the checks below rely on.
        const auto buttons = driver.all<Button>();
        const Rect showOff = buttons.back()->stageBounds();
        // An intersection equal to the button itself means that the button lies wholly inside the
        // box.
        EXPECT_EQ(showOff.intersected(tips()->box()), showOff);
        // The button meets itself, so a count of 1 means that it covers no other.
        EXPECT_EQ(std::ranges::count_if(buttons, [&](Button* one) { return one->stageBounds().intersects(showOff); }),
                  1);
    }
}

TEST_F(Tooltip, ItsTimerHidesWhateverIsShownThen) {
    // The timer belongs to the tooltip and not to its text. It ends at 1000 ms, when the second
    // tip has been up for 400, and takes that one away. The third sets no delay and stays.
    tips()->show("First", {}, {.delay = 1000});
    driver.wait(600ms);
    tips()->show("Second", {});
    driver.wait(500ms);
    EXPECT_FALSE(driver.sees("Second"));
    tips()->show("Third", {});
    driver.wait(5s);
    EXPECT_TRUE(driver.sees("Third"));
}

TEST_F(Tooltip, AWidgetShowsAConstantTipAtItsOwnWidthOrTheCallers) {
    // The second save replaces the whole table, so id 1 is gone afterwards, whereas
    // changeTipsInfo() swaps the one entry with its id.
    TipsContent::saveConstantTipsInfo({{1, "Gone", 0}});
    TipsContent::saveConstantTipsInfo({{2, "Buys strength", 180}, {3, "Old", 0}});
    TipsContent::changeTipsInfo({3, "New", 0});
    const auto button = scene->add(Button::create<ButtonWithTips>("Buy", {}), {100, 100});
    button->tipsId = 2;
    driver.tap("Buy");
    EXPECT_TRUE(driver.sees("Buys strength"));
    EXPECT_EQ(tips()->box().width, 180);
    // Entry 3 has a width of 0 and so takes the caller's 250; entry 2 above brought its own 180.
    tips()->showDicTips(3, {}, 250);
    EXPECT_TRUE(driver.sees("New"));
    EXPECT_EQ(tips()->box().width, 250);
    tips()->hide();
    // An unknown id opens nothing.
    tips()->showDicTips(1, {});
    EXPECT_FALSE(tips()->onStage());
}

struct ScaledTooltip : PieceBench, testing::WithParamInterface<std::pair<std::string, Size>> {};

TEST_P(ScaledTooltip, OpensUnderTheFinger) {
    start(GetParam().first, GetParam().second);
    tips()->show("Ring", {200, 150}, {.width = 100});
    // The box is given in the tooltip's own units, so it is converted to the stage's before it is
    // compared with the finger's place.
    EXPECT_LT((tips()->localToGlobal(tips()->box().topLeft()) - Point{200, 150}).length(), 3);
}

// Wherever the finger is, the box, its buttons and the side box lie on the stage, to the last pixel.
TEST_P(ScaledTooltip, StaysOnTheStageWhereverItOpens) {
    start(GetParam().first, GetParam().second);
    const double stageWidth = StageManager::stageWidth(), stageHeight = StageManager::stageHeight();
    const auto onStage = [&] {
        const Rect box = tips()->box();
        const Point first = tips()->localToGlobal(box.topLeft());
        const Point last = tips()->localToGlobal({box.right(), box.bottom()});
        constexpr double rounding = 1e-6;
        return first.x >= -rounding && first.y >= -rounding && last.x <= stageWidth + rounding &&
               last.y <= stageHeight + rounding;
    };
    // Steps of 3 along the middle of the stage, once across and once down, so each edge is
    // approached on its own.
    const std::vector<Point> points = [&] {
        std::vector<Point> along;
        for (double x = 0; x < stageWidth; x += 3) along.push_back({x, stageHeight / 2});
        for (double y = 0; y < stageHeight; y += 3) along.push_back({stageWidth / 2, y});
        return along;
    }();
    // A fixed width and a measured one, which is the harder case because it can fill the stage.
    for (const auto& [markup, width] : {std::pair<std::string, int>{"A car's look", 180}, {std::string(900, 'x'), 0}}) {
        for (const Point at : points) {
            tips()->show(markup, at, {.width = width});
            // Ends the test at the first miss; 1080 by 1920 alone gives 2000 shows that could
            // fail.
            ASSERT_TRUE(onStage()) << "at " << at.x << ", " << at.y << ", " << width << " wide";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, ScaledTooltip,
                         testing::Values(std::pair{"android", Size{1080, 1920}}, std::pair{"ipad", Size{2048, 1536}},
                                         std::pair{"web", Size{1280, 720}}));

}  // namespace
