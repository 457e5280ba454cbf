/*
 * Plays tutorials in a running game. On phones GuideManager runs a JSON script whose steps name
 * their targets by path and wait for events; on the iPad and the web GuidePanel walks through
 * steps with tap areas kept in GuideModelLocator. Tutorial opens the new-function window for both,
 * and its count of confirmations tells whether a tap got through to the window. Further tests
 * check the places of the messages, the timing of the effect and the look of overlays and hints.
 */
#include "FrameBench.h"
#include "components/Button.h"
#include "components/PopRightLeftEffect.h"
#include "lang/Texts.h"
#include "model/GuideModelLocator.h"
#include "model/ModelWriter.h"
#include "model/PlayerDataLocator.h"
#include "net/MessageType.h"
#include "net/message/data/HudData.h"
#include "shell/ReflectUtil.h"
#include "shell/StageManager.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "shell/events/BagEvents.h"
#include "shell/events/TutorialEvents.h"
#include "support/ScreenProbe.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/links/Doors.h"
#include "view/common/tutorial/GuideManager.h"
#include "view/common/tutorial/GuideMessageBox.h"
#include "view/common/tutorial/GuidePanel.h"
#include "view/common/tutorial/GuidePanelNew.h"
#include "view/common/tutorial/GuidePath.h"
#include "view/common/tutorial/GuideTalkPanel.h"
#include "view/common/tutorial/MainNewButtonInfo.h"
#include "view/common/tutorial/MainSceneGuideBubble.h"
#include "view/common/tutorial/NewFunctionBtnPanel.h"
#include "view/common/tutorial/NewFunctionEffect.h"
#include "view/common/tutorial/WebCoredGuideManager.h"
#include "view/common/tutorial/WebNewButtonInfo.h"

namespace {

// Paths as a script writes them: a registered name, "ins" for its instance, then a member.
const std::string sureBtn = "NewFunctionBtnPanel.ins.sureBtn", closeBtn = "NewFunctionBtnPanel.ins.closeBtn";
// The event by which the scripts below wait for a tap anywhere.
const std::string anyTap = "ApplicationCMD_STAGE_CLICKED";

// One step of a phone script. A step waits for its condition before it shows, and by showing ends
// the step before it. A script therefore closes with a step whose condition marks the end; once
// that is met, no guide is running.
struct PhoneStep {
    std::string text, condition;
    // Taken from the condition, which must be declared before it to be set already: 0 without one,
    // 1 for the name of an event. panelCloses() overrides it with 3.
    int conditionType = condition.empty() ? 0 : 1;
    std::string conditionValue, check;
    std::vector<std::string> targets;
    int hole = 0, style = 3, delay = 0;
    std::string raises;
};

// Writes the steps as the JSON text that startGuide() reads. Texts and paths go in as they are, so
// they may hold no quotes or backslashes. The doubled braces are how fmt writes a single one.
std::string script(const std::vector<PhoneStep>& steps) {
    std::vector<std::string> objects;
    for (const PhoneStep& step : steps) {
        std::vector<std::string> targets;
        for (const std::string& path : step.targets) {
            // With a hole of 1 the target stays in its window and shows through the dimming; with
            // 0 it is lifted out of the window for as long as the step lasts.
            targets.push_back(fmt::format(R"({{"targetUI":"{}","targetW":0,"targetH":0,"targetShape":1,
                "targetShowHole":{},"targetFrameHighLight":1}})",
                                          path, step.hole));
        }
        objects.push_back(fmt::format(R"({{"guideStyle":{},"conditionType":{},"condition":"{}","conditionValue":"{}",
            "checkPannel":"{}","stepTargets":[{}],"guideDesc":"{}","showMask":1,"maskTransparent":0.5,"dispatchMsg":"{}",
            "stepDelay":{},"textOffsetX":0,"textOffsetY":0}})",
                                      step.style, step.conditionType, step.condition, step.conditionValue, step.check,
                                      fmt::join(targets, ","), step.text, step.raises, step.delay));
    }
    return fmt::format("[{}]", fmt::join(objects, ","));
}

// A step that is met when the new-function window closes: the condition is the panel's number as
// text, and "hide" the change waited for. Ends the guides that have the player tap "Got it".
PhoneStep panelCloses() {
    return {
        .condition = std::to_string(int(PanelType::PANEL_NEWFUNCBTN)), .conditionType = 3, .conditionValue = "hide"};
}

// Builds a step whose highlight and tap area are both the target's bounds on the stage. The target
// must already stand in its place, since the numbers are taken once and do not follow it.
Ref<GuideStepInfoData> tabletStep(const std::string& text, const Node* target, int autoCommit = 0) {
    const Rect area = target->stageBounds();
    const auto step = make<GuideStepInfoData>();
    step->guideText = text;
    step->textShow = step->arrow1Show = step->highlite1Shape = step->operationalShape = 1;
    step->guideTextResource = 1;
    // The message starts 250 left of the target's middle and 5 below it; for a middle at 512 that
    // is 262. The casts cut off fractions, as the fields are whole numbers.
    step->textPosX = s16(area.center().x - 250);
    step->textPosY = s16(area.bottom() + 5);
    step->highlite1PosX = step->operationalPosX = s16(area.x);
    step->highlite1PosY = step->operationalPosY = s16(area.y);
    step->highlite1Width = step->operationalWidth = s16(area.width);
    step->highlite1Height = step->operationalHeight = s16(area.height);
    step->autoCommit = autoCommit;
    return step;
}

/// The new-function window is open, for a guide to point at.
struct Tutorial : FrameBench, Object {
    explicit Tutorial(const std::string& platform, const std::string& language = "EN")
        : FrameBench(platform, language) {
        const auto function = make<OpenedFuncInfoData>();
        function->id = MainFuncButtonType::BAG;
        PlayerDataLocator::edit(ModelWriter())->pushOneMainButton(function);
        announce();
    }

    // Opens the window, again if it has been closed, and hooks its confirmation to the counter.
    // The counter is not set back, so it adds up over all openings in a test.
    void announce() {
        panel = ScreenProbe::shown<NewFunctionPanelBase>(PanelType::PANEL_NEWFUNCBTN);
        panel->setData({this, [this] { ++confirmed; }});
        wait(100ms);
    }
    // Waits a second after the start, so the first step is on show when it returns.
    void play(const std::vector<PhoneStep>& steps) {
        guide->startGuide(script(steps));
        wait(1s);
    }
    void playOnTablet(const std::vector<Ref<GuideStepInfoData>>& steps) {
        // The steps must be in the model before the panel is shown, because show() is told nothing
        // about them.
        GuideModelLocator::edit(ModelWriter())->setCurrentShowGuide(1, 1, steps);
        GuidePanel::getInstance()->show();
        wait(1s);
    }
    /// Two steps on "Got it", in the tutorial of the running tree.
    void playAnyGuide(const std::string& text = "First") {
        // The phone's second step is met when the tap closes the window; the tablet has no such
        // condition and gets a second step on the same button.
        if (GameConfig::isPhone()) return play({{.text = text, .targets = {sureBtn}}, panelCloses()});
        playOnTablet({tabletStep(text, panel->sureBtn), tabletStep("Second", panel->sureBtn)});
    }
    // Asks both kinds of guide, so a test need not know which one its platform uses.
    bool running() const { return guide->currentGuideStep() || GuideModelLocator::getInstance()->currentGuideStep(); }
    // Taps the place and not the node: whatever lies on top there gets the tap, which shows
    // whether the guide holds it back.
    void tapOver(const Node* node) { tapAt(node->stageBounds().center()); }

    GuideManager* const guide = GuideManager::getInstance();
    Ref<NewFunctionPanelBase> panel;
    // Grows with each confirmation of the window, by either of its buttons.
    int confirmed = 0;
};

TEST(PhoneGuide, LetsOnlyItsTargetBeTappedAndPutsItBack) {
    // One game serves both turns, so the second starts with whatever the first left behind; the
    // window, closed by its confirmation, is opened anew.
    for (Tutorial game("android"); int hole : {0, 1}) {
        game.announce();
        Button* button = game.panel->sureBtn;
        // Place and index are noted before the guide starts, to be compared once it is over.
        const Rect place = button->stageBounds();
        const int index = game.panel->childIndex(button);
        game.play({{.text = "Tap here", .targets = {sureBtn}, .hole = hole}, panelCloses()});
        // Only the hole leaves the button in its window. Without it the button has another parent
        // for the time being, yet must look the same and stand in the same spot.
        EXPECT_EQ(button->parent() == game.panel.get(), hole == 1);
        EXPECT_LT((button->stageBounds().topLeft() - place.topLeft()).length(), 0.01);
        EXPECT_NEAR(button->stageBounds().width, place.width, 2);

        game.tapOver(game.panel->closeBtn);
        // Even the guide's own target must not react while the loading mask is up.
        MaskLoading::show(MaskLoadingType::BAG_ITEM_USE);
        game.tapOver(button);
        MaskLoading::closeAllShow();
        EXPECT_TRUE(game.panel->inShow());

        game.tap("Got it");
        // 1 after the first turn and 2 after the second, so each turn let exactly one tap through.
        EXPECT_EQ(game.confirmed, hole + 1);
        EXPECT_FALSE(game.running() || game.sees("Tap here"));
        EXPECT_EQ(game.panel->childIndex(button), index);
        EXPECT_EQ(button->stageBounds(), place);
    }
}

TEST(PhoneGuide, AHoleHidesWhatItsScreenDrawsOverTheTargetWhileItShows) {
    Tutorial game("iphone");
    Button* button = game.panel->sureBtn;
    // Adds a red layer above everything the window already holds.
    const auto layer = [&](const Rect& place) {
        const auto added = game.panel->add(make<Sprite>());
        added->graphics().beginFill(0xFF0000).drawRect(place).endFill();
        return added;
    };
    const Rect place = button->boundsIn(game.panel);
    // The cover lies within the button's place, 4 in from each edge; the other has the button's
    // size but sits above it with a gap of 10, so it hides nothing and must be left alone.
    const auto cover = layer(place.inflated(-4, -4)), aside = layer(place.moved({0, -place.height - 10}));
    game.play({{.text = "Tap here", .targets = {sureBtn}, .hole = 1}, panelCloses()});
    EXPECT_FALSE(cover->visible());
    EXPECT_TRUE(aside->visible());
    game.tap("Got it");
    EXPECT_FALSE(game.running());
    // The guide only hides what is in its way and must show it again at the end.
    EXPECT_TRUE(cover->visible());
}

TEST(PhoneGuide, EachTapMeetsOneStepEvenWhenItClosesTheWindow) {
    Tutorial game("android");
    // The first step raises the very event for which the second waits, and must still be on show
    // after play(): a step may not carry the guide past itself.
    game.play({{.text = "One", .style = 0, .raises = anyTap},
               {.text = "Two", .condition = anyTap, .targets = {sureBtn}, .hole = 1},
               {.text = "Three", .condition = anyTap, .style = 0},
               {.condition = "ApplicationCMD_GAME_SCENE_CLICKED"}});
    EXPECT_TRUE(game.sees("One"));
    game.tapAt({300, 100});
    game.wait(1s);
    EXPECT_TRUE(game.sees("Two"));
    // This tap does two things, closing the window and meeting the third step's condition. It may
    // not count twice and run on to the end.
    game.tap("Got it");
    EXPECT_TRUE(game.sees("Three"));
    game.tapAt({300, 100});
    EXPECT_TRUE(game.running()) << "a tap on the dimming is none on the scene";
}

TEST(PhoneGuide, ADelayPutsLiftedItemsBackInOrderAndEndsWithASkip) {
    Tutorial game("iphone");
    // A copy of the children in their order, to see whether the lifted ones return to their old
    // places.
    const auto children = game.panel->children();
    // Two items are lifted at once, one by its index and one by its name. Putting back the one can
    // shift the index of the other, so the order of their return matters.
    game.play({{.text = "One", .targets = {"NewFunctionBtnPanel.ins[4]", sureBtn}},
               {.text = "Two", .condition = "go", .style = 0, .delay = 500},
               {.text = "Three", .condition = "go", .style = 0, .delay = 500},
               {.condition = "never"}});
    NResponder::dispatch(BusEvent<>{"go"});
    // Checked before any waiting: the items go back as soon as the step ends, not when the next
    // one shows after its delay.
    EXPECT_EQ(game.panel->children(), children);
    // 400 of the 500 ms are over, so the second step must still be held back.
    game.wait(400ms);
    EXPECT_FALSE(game.sees("Two"));
    game.wait(1s);
    EXPECT_TRUE(game.sees("Two"));

    // The third step is now waiting out its delay, and the skip must cancel that as well. The new
    // guide shows nothing of its own, so a late step or dimming would be noticed.
    NResponder::dispatch(BusEvent<>{"go"});
    game.guide->skipCurrentGuide();
    game.play({{.condition = "never"}});
    EXPECT_FALSE(game.sees("Two") || game.sees("Three"));
    game.tap("Got it");
    EXPECT_EQ(game.confirmed, 1) << "the dimming of the skipped guide must not come back";
}

TEST(PhoneGuide, DoesNotWaitForWhatHasAlreadyHappened) {
    // Stands in for a screen that loads data and reports this through dataGot.
    struct List : Sprite {
        bool dataGot = true;
    };
    const auto list = make<List>();
    // Static, so that it stays valid for the registration after this test has ended; being weak,
    // it does not keep the list alive.
    static Weak<List> ins = list;
    ReflectUtil::Addressable<List>("List").anchor(ins).member("dataGot", &List::dataGot);
    Tutorial game("android");
    // Tells whether a guide of one step is still waiting for the event. The skip clears the guide
    // of the call before, which would otherwise count as running.
    const auto waits = [&](std::string_view event, const std::string& check) {
        game.guide->skipCurrentGuide();
        game.play({{.condition = std::string(event), .check = check}});
        return game.running();
    };
    // The named screen already has its data, so its event will not come again and the step is met
    // at once. The part up to "::" is dropped from the name.
    EXPECT_FALSE(waits(ApplicationCMD::DATA_GOT.text, "a.b::List"));
    // PanelManager can be found but tells nothing about data, so the guide has to wait.
    EXPECT_TRUE(waits(ApplicationCMD::DATA_GOT.text, "PanelManager"));
    list->dataGot = false;
    EXPECT_TRUE(waits(ApplicationCMD::DATA_GOT.text, "List"));
    // For the scene the name plays no part; the flag in GameConfig decides.
    EXPECT_TRUE(waits(ApplicationCMD::GAME_SCENE_INITED.text, ""));
    GameConfig::gameSceneInited = true;
    EXPECT_FALSE(waits(ApplicationCMD::GAME_SCENE_INITED.text, ""));
}

TEST(PhoneGuide, UnreadableTextStartsNothingAndAnUnknownPathSkips) {
    Tutorial game("android");
    std::string secondStepBare = script({{.condition = "never"}});
    // Inserted before the closing bracket, so a good step is followed by one without fields. The
    // whole script must be refused, not just its second step.
    secondStepBare.insert(secondStepBare.size() - 1, ",{}");
    for (const std::string& text : {std::string("[{"), std::string("{}"), secondStepBare})
        EXPECT_ANY_THROW(game.guide->startGuide(text));
    // An empty list is readable, so it does not throw; it merely starts nothing.
    game.play({});
    EXPECT_FALSE(game.running());

    // The path of the second step leads nowhere, which ends the guide. The third step, whose event
    // never comes, would keep it running if only the bad step were passed over.
    game.play({{.text = "One", .targets = {sureBtn}},
               {.condition = "go", .targets = {"Nowhere.ins.button"}},
               {.condition = "never"}});
    NResponder::dispatch(BusEvent<>{"go"});
    EXPECT_FALSE(game.running() || game.sees("One"));
    // The first step had lifted the button, and the early end must bring it home all the same.
    EXPECT_EQ(game.panel->sureBtn->parent(), game.panel.get());
}

TEST(PhoneGuide, PathsReachOnlyListedMembers) {
    Tutorial game("android");
    EXPECT_EQ(GuidePath::resolve("a.b::" + closeBtn).get(), game.panel->closeBtn.get());
    EXPECT_EQ(GuidePath::resolve("NewFunctionBtnPanel.ins[0]").get(), game.panel->childAt(0));
    EXPECT_EQ(GuidePath::resolveCheckName("PanelManager").get(), game.panels);
    // Each of these must give null and not throw: nothing at all, a prefix alone, a path without
    // "ins", names that are not listed, a member's name cut short, and indexes beyond either end.
    for (const char* path : {"", "::", "NewFunctionBtnPanel", "NewFunctionBtnPanel.sureBtn", "BasePanel.ins",
                             "CommonCostMoneyShowPanel.ins", "NewFunctionBtnPanel.ins.close",
                             "NewFunctionBtnPanel.ins[99]", "NewFunctionBtnPanel.ins[-1]", "ins.sureBtn"})
        EXPECT_FALSE(GuidePath::resolve(path)) << path;
}

TEST(PhoneGuide, AsksOnlyForUnfinishedGuides) {
    Tutorial game("android");
    // 13 is noted as finished, so the first request sends nothing and 12 goes out. Emptying the
    // list makes 13 count as unfinished again, and so it follows second.
    game.guide->addHasOpenFunc(13);
    game.guide->checkAndSendGuide(13);
    game.guide->checkAndSendGuide(12);
    game.guide->setHasOpenFunc({});
    game.guide->checkAndSendGuide(13);
    // The payload is the guide's number in four hexadecimal bytes: 0C is 12 and 0D is 13.
    EXPECT_EQ(game.sent(), frames({{13404, "0000000C"}, {13404, "0000000D"}}));
}

TEST(TabletGuide, AsksOnlyForUnfinishedGuides) {
    Tutorial game("ipad");
    GuideModelLocator::edit(ModelWriter())->addHasOpenFunc(12);
    GuidePanel::checkAndSendGuide(12);
    GuidePanel::checkAndSendGuide(13);
    // Only 13 is asked for, as 12 was noted as finished.
    EXPECT_EQ(game.sent(), frames({{MessageType::CG_GET_SHOW_GUIDE, "0000000D"}}));
}

TEST(TabletGuide, AdvancesByTapsInItsOperationAreas) {
    Tutorial game("ipad");
    const Node* gotIt = game.panel->sureBtn;
    // The first step's area is another part of the window, so a tap on "Got it" must neither
    // advance the guide nor reach the button. The third step carries sceneLit and stays silent
    // until the panel is shown again.
    game.playOnTablet({tabletStep("One", game.panel->childAt(1)), tabletStep("Two", gotIt),
                       tabletStep("Three", gotIt, GuideAutoCommit::sceneLit)});
    game.tapOver(gotIt);
    EXPECT_TRUE(game.sees("One") && game.panel->inShow());
    game.tapOver(game.panel->childAt(1));
    EXPECT_TRUE(game.sees("Two"));
    game.tap("Got it");
    EXPECT_EQ(game.confirmed, 1);
    // The second step is over and the third not yet on show, so the way out is all the player
    // reads.
    EXPECT_THAT(game.texts(), testing::ElementsAre("Skip Guide"));

    GuidePanel::getInstance()->hide();
    GuidePanel::getInstance()->show();
    EXPECT_TRUE(game.sees("Three"));
    // The window has closed, but its node still tells where the button stood, and that is the
    // third step's area.
    game.tapOver(gotIt);
    EXPECT_FALSE(game.running() || game.sees("Skip Guide"));
}

TEST(TabletGuide, TheCoreGuideFallsToTheNextKindThatIsOffered) {
    Tutorial game("ipad");
    auto* core = WebCoredGuideManager::getInstance();
    // Plays the part of the screens: asked about a kind, it offers only GUIDE_TAN_PAN and declines
    // the rest, which passes the question on to the next.
    NResponder::add(ApplicationCMD::CORED_GUIDE_CHANGE, &game, [&](int kind) {
        core->showCoredGuidePanel(kind, kind == GuideType::GUIDE_TAN_PAN, game.panel, "Negotiate");
    });
    core->showCoredGuidePanel(GuideType::GUIDE_SUBCOMPANY_UPGRADE, true, game.panel, "Upgrade");
    core->showCoredGuidePanel(GuideType::GUIDE_TAKE_GOLD, true, game.panel, "Collect");
    // The upgrade came first and stays on show, though a second kind was offered and withdrawn
    // meanwhile.
    core->showCoredGuidePanel(GuideType::GUIDE_TAKE_GOLD, false);
    EXPECT_TRUE(game.sees("Upgrade"));

    // While hidden the guide still moves on: index() changes at once, but the new hint stays out
    // of sight until it is shown again.
    core->hideCoredGuideTemporary();
    core->showCoredGuidePanel(GuideType::GUIDE_SUBCOMPANY_UPGRADE, false);
    EXPECT_EQ(core->index(), GuideType::GUIDE_TAN_PAN);
    EXPECT_FALSE(game.sees("Negotiate"));
    core->showCoredGuideTemporary();
    EXPECT_TRUE(game.sees("Negotiate"));
    core->hideCoredGuide();
    EXPECT_TRUE(game.all<PopRightLeftEffect>().empty());
}

/// Something that takes taps, as a stage's plate does.
struct Plate : Sprite, IComponentTouch {
    // Draws from its own origin and is then moved, so the box is meant in the coordinates of its
    // parent.
    explicit Plate(Rect box) {
        graphics().beginFill(0x804020).drawRect(0, 0, box.width, box.height).endFill();
        setPosition(box.topLeft());
    }
    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override {}
};

Rect screen() { return {0, 0, StageManager::stageWidth(), StageManager::stageHeight()}; }

/// Without the blank line that may hang below the phone's message box.
Rect messageBox(const Driver& game) {
    // Needs a message on show, since at(0) throws on an empty list.
    const GuideMessageBox* message = game.all<GuideMessageBox>().at(0);
    const Point corner = message->localToGlobal({0, 0});
    // Both corners are converted to the stage, so the result is right even when the box is scaled.
    const Point end = message->localToGlobal(Point{message->boxSize().width, message->boxSize().height});
    return {corner.x, corner.y, end.x - corner.x, end.y - corner.y};
}

// Allows half a pixel on each side for rounding.
bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - 0.5 && inner.y >= outer.y - 0.5 && inner.right() <= outer.right() + 0.5 &&
           inner.bottom() <= outer.bottom() + 0.5;
}

TEST(PhoneGuide, TheMessageKeepsOnTheScreenAndClearOfItsTargetInEveryStyle) {
    Tutorial game("android");
    const Size size = screen().size();
    // Middles of the left and right edge, top, bottom, two corners, and a wide one that leaves
    // little room beside it. With ten styles each, that makes 70 places for the message.
    const std::vector<Rect> targets{{0, size.height / 2, 120, 90},       {size.width - 120, size.height / 2, 120, 90},
                                    {size.width / 2, 60, 120, 90},       {size.width / 2, size.height - 90, 120, 90},
                                    {size.width - 120, 60, 120, 90},     {0, size.height - 90, 120, 90},
                                    {size.width / 2 - 200, 500, 400, 90}};
    const std::string text = "A hint long enough to need some room beside it";
    for (const Rect& box : targets) {
        for (const int style : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}) {
            // A fresh plate for each round, taken away at its end, so no earlier one stands in the
            // message's way.
            const auto target = game.application->info->add(make<Plate>(box));
            const auto step = make<GuideStepInfoDataNew>();
            step->type = style;
            step->guideText = text;
            step->showMask = 1;
            step->targets.push_back({.item = target, .s = 1, .d = 1});
            GuidePanelNew::getInstance()->showStep(*step);
            game.wait(1s);
            const Rect message = messageBox(game);
            EXPECT_TRUE(inside(message, screen())) << style << " at " << box.x << ", " << box.y;
            EXPECT_FALSE(message.intersects(box)) << style << " at " << box.x << ", " << box.y;
            GuidePanelNew::getInstance()->hide();
            target->removeFromParent();
        }
    }
}

TEST(PhoneGuide, TheMessageLeavesTheOtherControlsFreeWhereItCan) {
    Tutorial game("android");
    // Both plates lie at the same height, the neighbour 200 to the left of the target's edge, just
    // where the style would put its message.
    const auto target = game.application->info->add(make<Plate>(Rect{420, 600, 100, 60}));
    const auto neighbour = game.application->info->add(make<Plate>(Rect{120, 600, 100, 60}));
    const auto step = make<GuideStepInfoDataNew>();
    step->type = 1;  // the pen and the message on the left, where the neighbour stands
    step->guideText = "Click Ceremony <br/> Zone to enter";
    step->targets.push_back({.item = target, .s = 1, .d = 1});
    GuidePanelNew::getInstance()->showStep(*step);
    game.wait(1s);
    const Rect message = messageBox(game);
    EXPECT_FALSE(message.intersects(neighbour->stageBounds()) || message.intersects(target->stageBounds()));
    EXPECT_TRUE(inside(message, screen()));
}

class TabletTalk : public testing::TestWithParam<std::string> {};
INSTANTIATE_TEST_SUITE_P(Trees, TabletTalk, testing::Values("ipad", "web"));

TEST_P(TabletTalk, KeepsOnTheScreenAndOffTheAreaToBeTapped) {
    Tutorial game(GetParam());
    struct Case {
        Point text;
        Rect area;
        int style;
    };
    // The text at the server's place would cover the area, hang below or beside the screen, or lie under the skip
    // button.
    for (const Case& one : std::vector<Case>{{{400, 300}, {380, 280, 200, 120}, GuideTalkPanel::tailUp},
                                             {{400, 700}, {380, 560, 200, 120}, GuideTalkPanel::tailUp},
                                             {{850, 200}, {700, 150, 120, 80}, GuideTalkPanel::tailDown},
                                             {{-80, 20}, {300, 300, 80, 80}, 3},
                                             {{400, 300}, {300, 0, 400, 760}, GuideTalkPanel::tailDownLeft}}) {
        // Filled by hand and not by tabletStep(), which would put the message in a fitting place
        // below its target.
        const auto step = make<GuideStepInfoData>();
        step->guideText = "Tap here to carry on";
        step->textShow = step->operationalShape = step->highlite1Shape = 1;
        step->guideTextResource = one.style;
        step->textPosX = s16(one.text.x);
        step->textPosY = s16(one.text.y);
        step->highlite1PosX = step->operationalPosX = s16(one.area.x);
        step->highlite1PosY = step->operationalPosY = s16(one.area.y);
        step->highlite1Width = step->operationalWidth = s16(one.area.width);
        step->highlite1Height = step->operationalHeight = s16(one.area.height);
        game.playOnTablet({step});
        const Rect talk = game.all<GuideTalkPanel>().at(0)->stageBounds();
        EXPECT_TRUE(inside(talk, screen())) << one.text.x << ", " << one.text.y;
        EXPECT_FALSE(talk.intersects(one.area)) << one.text.x << ", " << one.text.y;
        // Only the message may move. The tap area is where the player must press, so the step's
        // numbers have to stay as they came.
        EXPECT_EQ(Point(step->operationalPosX, step->operationalPosY), one.area.topLeft()) << "the area stays";
        // Removes this case's message, or at(0) could find it again in the next one.
        GuidePanel::reset();
    }
}

TEST_P(TabletTalk, GivesWayToThePictureOfAnOpenNewFunctionWindow) {
    // The window is open from the start, so its picture is there to be measured.
    Tutorial game(GetParam());
    const Rect picture = NewFunctionPanelBase::shownPicture()->stageBounds();
    const auto step = tabletStep("Your bag is open: keep your items here.", game.panel->sureBtn);
    step->textPosX = s16(picture.x + 20);  // the server's place, on the picture
    step->textPosY = s16(picture.y + 20);
    game.playOnTablet({step});
    const Rect talk = game.all<GuideTalkPanel>().at(0)->stageBounds();
    EXPECT_FALSE(talk.intersects(picture));
    EXPECT_FALSE(talk.intersects(game.panel->sureBtn->stageBounds()));
    EXPECT_TRUE(inside(talk, screen()));

    GuidePanel::reset();
    // Without the window the server's place stands.
    PanelManager::getInstance()->closePanelByType(game.panel->panelType());
    // The same step again, unchanged, so the closed window alone explains the different place.
    game.playOnTablet({step});
    EXPECT_EQ(game.all<GuideTalkPanel>().at(0)->stageBounds().topLeft(), Point(step->textPosX, step->textPosY));
}

// The game is a member, so it is started anew for each test, on the platform of the parameter.
struct AnyGuide : testing::TestWithParam<std::string> {
    Tutorial game{GetParam()};
};
INSTANTIATE_TEST_SUITE_P(Trees, AnyGuide, testing::Values("android", "ipad", "web"));

TEST_P(AnyGuide, EndsWithSkip) {
    game.playAnyGuide();
    game.tap("Skip Guide");
    EXPECT_FALSE(game.running() || game.sees("Skip Guide"));
    // Closing the window confirms it too, so a count of 1 proves that no dimming is left to
    // swallow the tap.
    game.tapOver(game.panel->closeBtn);
    EXPECT_EQ(game.confirmed, 1);
}

TEST_P(AnyGuide, EndsWithTheConnection) {
    game.playAnyGuide();
    MessageManager::getInstance()->connectionLost.emit();
    EXPECT_FALSE(game.running() || game.sees("First"));
    // On the phone the button had been lifted out and must be back in its window; elsewhere it
    // never left.
    EXPECT_EQ(game.panel->sureBtn->parent(), game.panel.get());
}

TEST_P(AnyGuide, OutlivesTheClearingOfEveryScreen) {
    game.playAnyGuide();
    game.panels->clearAllPanel();
    game.faces->clearAllFace();
    game.wait(2s);
    // The phone's guide ends by itself, as its last step waits for the closing of the window. The
    // others know no such condition and remain until they are skipped.
    if (!GameConfig::isPhone()) game.tap("Skip Guide");
    EXPECT_FALSE(game.running() || game.sees("Got it"));
    // A fresh window has to take taps again, so nothing of the old guide may lie above it.
    game.announce();
    game.tap("Got it");
    EXPECT_EQ(game.confirmed, 1);
}

TEST(NewFunctionEffect, CompletesOnlyTheLatestRequestAndAtOnceWithoutItsSheet) {
    Tutorial game("iphone");
    std::string done;
    // Each request adds its letter when it completes, so the string shows which ones did and in
    // what order.
    const auto request = [&](const char* name) {
        NewFunctionEffect::getInstance()->showNewFunctionEffect({&game, [&, name] { done += name; }});
    };
    // Keeps the real prefix and puts in one from which the sheet cannot be loaded. The effect must
    // then complete without its animation, and only for the later of the two requests.
    const std::string served = std::exchange(ResourceRequest::resourcePrefix, "http://127.0.0.1:1/");
    request("a");
    request("b");
    game.wait(500ms);
    EXPECT_EQ(done, "b");

    ResourceRequest::resourcePrefix = served;
    request("c");
    game.wait(600ms);
    // Replaces the running request and starts the time afresh. 900 ms later nothing is done,
    // although 1500 have passed since the third request; after 1200 the fourth completes, and the
    // third never does.
    request("d");
    game.wait(900ms);
    EXPECT_EQ(done, "b");
    game.wait(300ms);
    EXPECT_EQ(done, "bd");
}

struct TutorialGallery : testing::TestWithParam<std::tuple<std::string, std::string>> {};
INSTANTIATE_TEST_SUITE_P(Trees, TutorialGallery,
                         testing::Combine(testing::Values("android", "ipad"), testing::Values("EN", "CN")));

TEST_P(TutorialGallery, OverlaysAndHints) {
    const auto& [platform, language] = GetParam();
    Tutorial game(platform, language);
    // Saves the stage under a name with platform and language, after a pause in which the overlays
    // come to rest.
    const auto shot = [&, prefix = "tutorial-" + platform + "-" + language](const std::string& name) {
        game.wait(700ms);
        EXPECT_THAT(game.clippedTexts(), testing::IsEmpty());
        galleryShot(prefix + "-" + name);
    };
    const std::string text =
        language == "EN" ? "Your bag is open: keep your items here." : "背包已开启，物品都放在这里。";
    game.playAnyGuide(text);
    shot("guide");
    // Ends the guide without a tap, so the window stays open and the next picture is free of the
    // dimming.
    MessageManager::getInstance()->connectionLost.emit();

    const Rect button = game.panel->sureBtn->stageBounds();
    if (GameConfig::isPhone()) {
        game.application->addChild(MainNewButtonInfo::getInstance());
        // The hint is given the button's place on the stage, measured above while the window is
        // open.
        MainNewButtonInfo::getInstance()->setData(13, text, button, true);
        MainSceneGuideBubble::instance()->show(game.panel, game.panel->closeBtn, Side::Left, tr(5934));
    } else {
        // Below its button, as the upper bar places it, and so clear of the window's picture.
        const auto hint = game.application->add(make<WebNewButtonInfo>(), button.topLeft() + Point{-220, 70});
        hint->setData(13, WebNewButtonInfo::upperBar, text);
        WebCoredGuideManager::getInstance()->showCoredGuidePanel(3, true, game.application, tr(5921), 100, 300);
    }
    // An empty click is accepted: the effect runs for the picture and tells nobody.
    NewFunctionEffect::getInstance()->showNewFunctionEffect({});
    shot("hints");
    game.tapAt({300, 20});
    // A tap elsewhere takes the bubble away. Only the phone had shown one, so on the iPad this
    // holds from the start.
    EXPECT_FALSE(MainSceneGuideBubble::instance()->parent());
}

}  // namespace
