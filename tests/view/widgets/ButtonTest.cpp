/*
 * Presses, taps and waits on buttons placed on the bench's stage, and checks their look, touch
 * area, labels, calls and effects. The fixture's button() makes each tap note the button's index,
 * so calls() tells which buttons answered and in what order. Pressed, latched and disabled states
 * are read from the filters or picture of the skin. Waits, counts and effects need time to pass,
 * which the tests grant through the driver.
 */
#include "WidgetBench.h"
#include "components/ButtonWithCount.h"
#include "components/ButtonWithDelay.h"
#include "components/ButtonWithLightEffect.h"
#include "components/ButtonWithPopNum.h"
#include "components/MainSceneButtonWithNum.h"
#include "components/VipButton.h"
#include "platform/text/TextField.h"
#include "resource/Effect.h"
#include "shell/touch/BaseSlip.h"
#include "support/Legibility.h"
#include "utils/FilterUtil.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A button in its usual state carries no filter at all, so normal is simply an empty list.
const Filters normal, bright{FilterUtil::getButtonBrightnessFilter()}, grey{ColorUtil::fadeFilter};

class Buttons : public WidgetBench {
protected:
    // Unless told otherwise the button stands at {200, 200}, which is why many tests touch {220,
    // 220}. A touch by position also works when the label has changed or the button is gone.
    template <class T = Button>
    Ref<T> button(std::string_view label, const ButtonOptions& options = {}, Point place = {200, 200}) {
        return show(Button::create<T>(label, {this, [this](Button* tapped) { note(tapped->index); }}, options), place);
    }
};

}  // namespace

TEST_F(Buttons, APressBrightensAndOnlyAReleaseNearbyCalls) {
    const auto collect = button("Collect", {.index = 7});
    EXPECT_EQ(collect->skin()->image(), picture("button"));
    stage->press({220, 220});
    EXPECT_EQ(collect->skin()->filters(), bright);
    // The finger is now 180 below where it pressed, too far to count. The brightness goes and the
    // release calls nothing, so the single 7 comes from the tap that follows.
    stage->move({220, 400});
    EXPECT_EQ(collect->skin()->filters(), normal);
    stage->release({220, 400});
    driver.tap("Collect");
    EXPECT_THAT(calls(), ElementsAre(7));
}

TEST_F(Buttons, ADisabledOneIsGreyAndLetsTouchesThrough) {
    button("Below", {.index = 1});
    // Made without the helper so that it can be disabled before it is shown: the grey look must
    // hold from the start.
    const auto above = Button::create("Above", {this, [this] { note(2); }});
    above->setEnable(false);
    show(above);
    EXPECT_EQ(above->skin()->filters(), grey);
    EXPECT_EQ(above->getLabel()->filters(), grey);
    // The same point is tapped twice. While the upper button is disabled the touch reaches the
    // lower one and notes 1; once enabled, the upper one takes it and notes 2.
    driver.tapAt({220, 220});
    above->setEnable(true);
    EXPECT_EQ(above->getLabel()->filters(), normal);
    driver.tapAt({220, 220});
    EXPECT_THAT(calls(), ElementsAre(1, 2));
}

TEST_F(Buttons, TheLatchOutlastsATap) {
    const auto plain = button("Plain"), withDownSkin = button("Down", {}, {200, 400});
    // A button with a downSkin shows the latch by changing its picture, one without by its
    // brightness. The loops below take both through the same steps.
    withDownSkin->downSkin = picture("back");
    for (Button* one : {plain, withDownSkin}) {
        one->setSelected(true);
        driver.tap(one);
    }
    // Being latched does not keep a button from calling.
    EXPECT_EQ(calls().size(), 2);
    EXPECT_EQ(plain->skin()->filters(), bright);
    EXPECT_EQ(withDownSkin->skin()->image(), picture("back"));
    for (Button* one : {plain, withDownSkin}) {
        one->setSelected(false);
        EXPECT_EQ(one->skin()->filters(), normal);
        EXPECT_EQ(one->skin()->image(), picture("button"));
    }
}

TEST_F(Buttons, ItMayDisposeOfItselfInItsOwnTap) {
    const auto once = button("Once");
    // The button is disposed of while its own tap is still being handled, so the handling must
    // cope with a button that has lost its skin.
    once->clickFunction = {this, [this](Button* self) {
                               note(1);
                               self->dispose();
                           }};
    driver.tapAt({220, 220});
    driver.tapAt({220, 220});
    // The Ref keeps the object alive after dispose(), so a late call like this one is possible. It
    // must do nothing and not bring a skin back.
    once->setSkinClass("back");
    EXPECT_EQ(once->skin(), nullptr);
    EXPECT_THAT(calls(), ElementsAre(1));
}

TEST_F(Buttons, SizeAndHitFactorShapeTheTouchArea) {
    const auto wide = button("", {.hitFactor = 2});
    // A width alone does not stretch the skin; only setSize() below changes it.
    wide->setWidth(500);
    EXPECT_EQ(wide->skin()->width(), picture("button")->width());
    wide->setSize(80, 40);
    // The factor widens the touch area about the centre. A button of 80 by 40 at {200, 200} is
    // touched from 160 to 320 across and from 180 to 260 down, so these two points lie just inside
    // and 321 just outside.
    EXPECT_EQ(stage->nodeAt({161, 181}), wide);
    EXPECT_EQ(stage->nodeAt({319, 259}), wide);
    EXPECT_EQ(stage->nodeAt({321, 220}), stage);

    const auto left = button("", {.kind = ButtonType::SHOTARROWLEFT}, {0, 0});
    left->setSize(30, 50);
    // The left arrow is a mirrored picture. Mirroring alone would draw it to the left of its
    // origin, so the bounds must show it moved back to 0 to 30.
    EXPECT_LT(left->skin()->scaleX(), 0);
    EXPECT_NEAR(left->stageBounds().x, 0, 0.01);
    EXPECT_NEAR(left->stageBounds().right(), 30, 0.01);
}

TEST_F(Buttons, LabelsAreSpreadCentredAndNeverCutOff) {
    const auto one = button("确定", {.stretch = {120, 60}});
    // Exactly two characters are set apart by two blanks. The labels below have another count and
    // stay as given; the emoji is one character though it takes several bytes.
    EXPECT_EQ(one->label(), "确  定");
    for (const char* text : {"A", "Yes", "😀", "Cultivation", "Ignore all applications"}) {
        one->setLabel(text);
        EXPECT_THAT(driver.texts(), ElementsAre(text));
        EXPECT_THAT(driver.clippedTexts(), IsEmpty());
        // The button keeps its 120 by 60 however long the text is, so the label has to fit itself
        // in, centred on {60, 30}.
        EXPECT_NEAR(one->width(), 120, 0.01);
        EXPECT_NEAR((one->getLabel()->boundsIn(one).center() - Point{60, 30}).length(), 0, 0.01);
    }
    const auto vip = button<VipButtonWithTips>("");
    vip->setLabel("12");
    // The number is drawn unspread, while label() still returns the spread form.
    EXPECT_EQ(vip->getLabel()->text(), "12");
    EXPECT_EQ(vip->label(), "1  2");
}

TEST_F(Buttons, ADisabledTooltipButtonStillExplainsItself) {
    const auto locked = button<ButtonWithTips>("Locked");
    // Tapped while enabled, it calls and shows no tip, which accounts for the one call. The later
    // taps find it disabled and show tips instead.
    driver.tap(locked);
    locked->setEnable(false);
    locked->tipsMsgInfo = "Needs level 9";
    driver.tap(locked);
    // The message is still set, so this also proves that an id goes before it.
    locked->tipsId = 7501;
    driver.tap(locked);
    EXPECT_THAT(tips, ElementsAre("Needs level 9", "#7501"));
    EXPECT_EQ(locked->skin()->filters(), grey);
    EXPECT_EQ(calls().size(), 1);
}

TEST_F(Buttons, TheDelayLocksOutTapsForItsWait) {
    button<ButtonWithDelay>("Slow")->waittime = 2000;
    // The first tap calls and starts the wait; the next ones fall within it.
    for (int i = 0; i < 4; ++i) driver.tap("Slow");
    EXPECT_EQ(calls().size(), 1);
    driver.tap("Slow");
    EXPECT_EQ(calls().size(), 1);
}

TEST_F(Buttons, TheCountRunsInTheLabelUntilTheWaitEnds) {
    const auto enter = button<ButtonWithCount>("Enter");
    driver.tap(enter);
    driver.wait(600ms);
    EXPECT_EQ(enter->label(), "Enter 9");
    // A tap during the count must neither call nor start the count afresh: about 8.1 s after the
    // first tap the label has reached 1, and a second later it is plain again.
    driver.tapAt({220, 220});
    driver.wait(7500ms);
    EXPECT_EQ(enter->label(), "Enter 1");
    EXPECT_FALSE(enter->enable());
    driver.wait(1s);
    EXPECT_EQ(enter->label(), "Enter");

    enter->waittime = 2500;  // the count must not run on, or the next tap would keep "Enter 6" for good
    driver.tap(enter);
    driver.wait(4s);
    EXPECT_EQ(enter->label(), "Enter");
    // One call for each tap that found the button enabled; the one made during the count adds
    // none.
    EXPECT_EQ(calls().size(), 2);
}

TEST_F(Buttons, AnEffectPlaysOnlyWhereItIsStillWantedWhenItsSheetArrives) {
    serveEffect("phoneMainButtonEffect");
    const auto stopped = button<ButtonWithEffect>(""), playing = button<ButtonWithEffect>("");
    stopped->startEffect();
    playing->startEffect();
    // Stopped before the sheet has arrived, so its arrival must not start the effect on this
    // button.
    stopped->stopEffect();
    driver.wait(500ms);
    // Asserted, because front() on an empty list is undefined.
    ASSERT_EQ(driver.all<Effect>().size(), 1);
    EXPECT_EQ(driver.all<Effect>().front()->parent(), playing);
    // The effect is a child of the button but must not change the width it reports.
    EXPECT_EQ(playing->width(), picture("button")->width());

    // Starting again while the effect plays must not add a second one that a single stop would
    // leave behind.
    playing->startEffect();
    playing->stopEffect();
    driver.wait(500ms);
    EXPECT_THAT(driver.all<Effect>(), IsEmpty());
}

TEST_F(Buttons, TheStreakSweepsRoundAndLeavesNothingBehind) {
    const auto gift = button<ButtonWithLightEffect>("Gift");
    const int parts = gift->numChildren();
    gift->startEffect();
    // A repeated start must not add a second streak, or the count of children at the end would be
    // off.
    gift->startEffect();
    const Node* streak = cast<Sprite>(gift->children().back())->childAt(0);
    driver.wait(150ms);
    EXPECT_LT(streak->y(), 0);
    // Stops at the first frame that finds the streak below the top edge. It must then be at the
    // full height of the skin, having jumped there without passing the heights between. The limit
    // of 48 frames ends the loop if it never turns round.
    for (int frame = 0; frame < 48 && streak->y() <= 0; ++frame) driver.waitFrames(1);
    EXPECT_EQ(streak->y(), gift->skin()->height());
    // The streak lies outside the face at this moment and must not add to the height.
    EXPECT_EQ(gift->height(), gift->skin()->height());
    driver.tap("Gift");
    EXPECT_EQ(calls().size(), 1);
    gift->stopEffect();
    driver.wait(1s);
    EXPECT_EQ(gift->numChildren(), parts);
}

TEST_F(Buttons, ABadgeCapsItsCountAndPassesTouchesOn) {
    const auto bag = button<MainSceneButtonWithNum>("");
    const std::tuple<int, bool, std::vector<std::string>> cases[] = {
        {9, true, {"9"}}, {0, true, {}}, {10, true, {"N"}}, {-3, true, {}}, {125, false, {"125"}}};
    for (const auto& [count, capped, shown] : cases) {
        bag->refreshNum(count, capped);
        EXPECT_EQ(driver.texts(), shown) << count;
    }
    driver.tap("125");
    EXPECT_EQ(calls().size(), 1);
}

// Screens give these skins white labels, and the usual label is dark brown: each must let both read, over the whole
// face of a label fitted to it, as the badge's white count on both trees' badges.
TEST_F(Buttons, WhiteAndTheUsualDarkBrownLabelsReadOnEverySkinThatCarriesThemAsTheBadgesCountDoes) {
    const char* skins[] = {"button",         "huhangstartbtn",        "buttonshortRed",       "redSmallBtn",
                           "yellowBigBtn",   "yellowSmallBtn",        "minggeHechengall",     "word_map_button_ios",
                           "webbutton",      "webButtonRed",          "webbuttonshortRed",    "webCommerceLittleBtnBg",
                           "webButtonGreen", "webSecretaryLittleBtn", "webCreateRoleStartBtn"};
    stage->graphics().beginFill(0x7F7F7F).drawRect(0, 0, stage->size().width, stage->size().height);
    const auto measured = [](const std::string& what) {
        const std::vector<InkOnGround> inks = measureInks();
        // Without this check a skin on which no text was found would pass, as the loop would have
        // nothing to compare.
        EXPECT_FALSE(inks.empty()) << what;
        for (const InkOnGround& one : inks)
            EXPECT_GE(one.ratio, leastContrast)
                << what << ": \"" << one.text << "\" in " << std::hex << one.ink << " on " << one.ground;
    };
    for (const char* skin : skins) {
        const auto white = button("Collect", {.skin = skin, .color = 0xFFFFFF}, {20, 20});
        const auto usual = button("Collect everything now", {.skin = skin}, {20, 200});
        measured(skin);
        // Both buttons are taken off again so that the next round measures its own skin alone.
        stage->removeChild(white);
        stage->removeChild(usual);
    }
    for (const std::string_view tree : {GameType::ANDROID, GameType::IPAD}) {
        // Set before the badge is made, since its skin depends on the tree.
        GameConfig::platform = tree;
        const auto badge = show(make<ButtonWithPopNum>(), {20, 20});
        badge->handlePrizeNum(8);
        measured(std::string(tree));
        stage->removeChild(badge);
    }
}

TEST_F(Buttons, ASwipeFromAHudButtonMovesABarFarAboveIt) {
    const auto bar = show(make<BaseSlip>(), {0, 0});
    Sprite* holder = bar;
    // Each turn goes one sprite deeper, so five sprites lie between the bar and the button's
    // parent chain above it.
    for (int depth = 0; depth < 5; ++depth) holder = holder->add(make<Sprite>());
    holder->addChild(button<MainSceneUpButtonWithEffect>(""));
    stage->press({220, 220});
    stage->move({220, 320});
    // The finger stays down while the bar gets time to follow; moving from 220 to 320 must carry
    // it by 100.
    driver.wait(200ms);
    EXPECT_EQ(bar->y(), 100);
}
