/*
 * Tries out the managers of faces and windows in the running application, with small screens
 * registered under borrowed keys, once for android and once for ipad. The Frames fixture registers
 * the screens, jumps to the home face and empties the shared log; a test then asks for screens
 * through the doors or moves nodes by hand. Results are read mainly from three places: the log
 * that the screens write, the keys that the managers report, and the number of children on each
 * layer. A face logs its letter with + when it is built, ! when it has arrived and - when it has
 * left.
 */
#include "components/Button.h"
#include "net/MessageType.h"
#include "net/base/GameSocket.h"
#include "platform/Loop.h"
#include "shell/StageManager.h"
#include "shell/Tree.h"
#include "shell/events/BagEvents.h"
#include "shell/events/CompanyEvents.h"
#include "shell/events/QuestEvents.h"
#include "support/ScreenProbe.h"
#include "view/common/FrameBench.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/links/Doors.h"
#include "view/contracts/IBagPanel.h"
#include "view/login/GameWorldScene.h"

namespace {

// keys that no feature uses
constexpr FaceType home = FaceType::FACE_COMPANY, arena = FaceType::FACE_TUITU_MAP, props = FaceType::FACE_PROP_INFO;
constexpr PanelType shop = PanelType::PANEL_COLLECT, bag = PanelType::PANEL_SAODANG,
                    question = PanelType::PANEL_CHAT_FRIEND;

// A global that outlives a test, so the fixture has to empty it. Entries end in a space, and so
// does an expected string such as "a+ a! h- ". The order of the entries is part of what the tests
// check.
std::string calls;

/// What the plain door of a screen does for another screen's button (`Doorway::show`).
void showFace(FaceType key, bool forward, bool immediate = false, ScreenKey backTo = {}) {
    using enum Opening::Move;
    // The two flags pick one of four moves: (arena, true) slides on, and (home, false, true) jumps
    // back.
    const Opening::Move move = forward ? (immediate ? JumpOn : SlideOn) : (immediate ? JumpBack : SlideBack);
    Doors::open(key, {.move = move, .backTo = backTo});
}
Ref<BasePanel> showPanel(PanelType key) { return ScreenProbe::shown<BasePanel>(key); }

template <FaceType key, char mark>
struct Face : BaseFace {
    Face() : BaseFace(key) {}
    void initFace() override {
        // The braces append three characters, "a+ " for the mark 'a'. This runs when the face is
        // built, so a kept face that is shown a second time adds its ! and - but no second +.
        calls += {mark, '+', ' '};
        initBg();
        setTitle("Title");
        initAllPanelBg(30, 160);
        showBackBtn({this, [] { showFace(home, false); }})->setY(600);
        GameConfig::resetRect(this);
        showFaceUpDown();
    }
    void afterShow() override { calls += {mark, '!', ' '}; }

protected:
    void didLeave() override { calls += {mark, '-', ' '}; }
};

template <PanelType key>
struct Panel : BasePanel {
    Panel() : BasePanel(key, false) {}
    void initPanel() override {
        initBackground(GameConfig::isPhone() ? "panel520_660Bg" : "web569_417PanelBg");
        setTitle("Window");
        // Logs the tap on the button and not the closing itself: a window that merely gives way to
        // another leaves no "closed ".
        showCloseBtn({this, [] { calls += "closed "; }});
    }
    void clear() override { calls += "cleared "; }
};

/// Shows itself, as a prompt that is its own one instance does.
template <PanelType key>
struct SelfShowingPanel : Panel<key> {
    // The base class depends on the template's key, so without this-> the compiler would not look
    // for showItself in it.
    void showNow() { this->showItself(); }
};

/// Runs the stage hooks of another window or face through member pointers of its own, as a class of a screen's own file
/// could.
struct HookingPanel : Panel<PanelType::NONE> {
    // Naming the hooks through HookingPanel gives access to protected members that it inherits,
    // and the pointers, typed for the class that declares the hooks, then apply to a window of
    // another class. All four need one common type, or the loop over the braced list does not
    // compile. A virtual hook called through such a pointer still runs the override of the
    // window's own class.
    static void hook(BasePanel& window) {
        for (const auto hook :
             {&HookingPanel::willShow, &HookingPanel::didShow, &HookingPanel::willClose, &HookingPanel::didClose})
            (window.*hook)();
    }
};
struct HookingFace : BaseFace {
    static void hook(BaseFace& face) {
        // Entering is run for both directions, leaving and disposing once. The didLeave of Face
        // logs, so a home face put through this adds a single "h- ".
        for (const bool forward : {true, false}) {
            (face.*&HookingFace::willEnter)(forward);
            (face.*&HookingFace::didEnter)(forward);
        }
        (face.*&HookingFace::didLeave)();
        (face.*&HookingFace::willDispose)();
    }
    void initFace() override {}
};

/// Opens the shop as it closes, however it is closed.
struct ReturningPanel : Panel<PanelType::PANEL_SECRETARY_TRAIN> {
protected:
    // Runs in the middle of the close. If showing another window caused that close, this request
    // for the shop is nested inside the other one.
    void didClose() override { showPanel(shop); }
};

/// Shows the arena as it closes, as a bag item that sends the player to the secretaries does.
template <bool slide>
struct DivertingPanel : Panel<PanelType::PANEL_RANK> {
protected:
    // The last argument is immediate, the opposite of slide. With slide false the arena has
    // arrived by the time this returns; with slide true its slide is still under way while the
    // code that closed the window goes on.
    void didClose() override { showFace(arena, true, !slide); }
};

/// A window and a face of a test's own, which no key registers.
struct StrayPanel : Panel<PanelType::NONE> {};
struct StrayFace : Face<FaceType::NONE, 's'> {};

/// Puts a screen beside itself, on its own parent.
struct MeddlingPanel : Panel<shop> {
    // Needs this window to be on a layer already, since parent() is that layer; the caller shows
    // the window first.
    void putBeside(Node* other) { parent()->addChild(other); }
};

/// Takes its own layer off the stage, as a window that cleans up after itself could.
struct TidyingPanel : Panel<PanelType::PANEL_RANK> {
    // The parent is the windows' layer, so the whole layer leaves the scene and not just this
    // window.
    void tidy() { parent()->removeFromParent(); }
};

/// A scene that shows while the game world's is away, as the loading does.
struct OtherScene : IScene {
    void show() override {}
    void hide() override {}
};

struct Frames : testing::TestWithParam<std::string>, FrameBench {
    Frames() : FrameBench(GetParam()) {
        // The constructor of FrameBench has already run Feature::registerPanels, so these
        // registrations come after the application's own. Some tests register a key once more,
        // before they first show it, to have a class of theirs built for it.
        faces->registerFace<Face<home, 'h'>>(home);
        faces->registerFace<Face<arena, 'a'>>(arena);
        panels->registerPanel<Panel<shop>>(shop);
        panels->registerPanel<Panel<bag>>(bag);
        panels->registerPromptPanel<Panel<question>>(question);
        panels->registerPanel<ReturningPanel>(PanelType::PANEL_SECRETARY_TRAIN);
        panels->registerPanel<DivertingPanel<false>>(PanelType::PANEL_RANK);
        panels->registerPanel<DivertingPanel<true>>(PanelType::PANEL_SHOP_INFO);
        faces->registerFace<Face<props, 'p'>>(props);
        // A jump leaves no slide in progress when the test begins. Clearing the log after it drops
        // what the home face wrote, so an expected log starts with the test's own first step.
        showFace(home, false, true);
        calls.clear();
    }
};
// The parameter is also the end of the test's name, as in "/android", so a new value has to be
// made of characters that GoogleTest accepts in a name.
INSTANTIATE_TEST_SUITE_P(, Frames, testing::Values("android", "ipad"), [](const auto& info) { return info.param; });

TEST(ScreenKeys, KeepTheNumbersThatCrossTheWire) {
    // An enumerator inserted further up would shift the numbers of those after it that have no
    // value of their own, and these checks would then fail.
    EXPECT_EQ(int(FaceType::FACE_DAILY_RECHARGE), 1044);
    EXPECT_EQ(int(PanelType::PANEL_FAQ), 133);
    EXPECT_EQ(int(PanelType::PANEL_MONTH_CARD), 137);
}

TEST_P(Frames, AFaceSlidesInSixFramesDropsSwitchesMeanwhileAndIsKept) {
    const auto window = showPanel(shop);
    showFace(arena, true, false, PanelType::PANEL_SECRETARY);
    // The window closes as the slide begins and does not wait for the face to arrive.
    EXPECT_FALSE(window->inShow());
    waitFrames(5);
    // Five of the six frames have passed, so this jump home falls within the slide and is dropped.
    // The sixth frame brings the arena in, with the key it goes back to still set.
    showFace(home, false, true);
    EXPECT_FALSE(ScreenProbe::faceToRead(arena)->isShow());
    waitFrames(1);
    EXPECT_EQ(ScreenProbe::faceToRead(arena)->backTo(), ScreenKey(PanelType::PANEL_SECRETARY));
    EXPECT_EQ(ScreenProbe::faceToRead(arena)->localToGlobal().x, 0);
    EXPECT_FALSE(MaskLoading::inShowing());

    tap(ScreenProbe::faceToRead(arena)->backBtn);
    showFace(arena, true, true);
    showFace(FaceType::FACE_MULTI_SELL, true);
    // In a slide the new face arrives before the old one leaves: "a! h- ", and "h! a- " on the way
    // back. In a jump the old one leaves first: "h- a! ". The arena is kept between its two
    // showings, hence one "a+ ". The request for FACE_MULTI_SELL adds nothing.
    EXPECT_EQ(calls, "a+ a! h- h! a- h- a! ");
    EXPECT_EQ(faceLayer->numChildren(), 1);
}

TEST_P(Frames, ClearingEverythingDuringASlideEndsCleanlyAndBuildsAnew) {
    // Builds the bag's window without showing it, so that clearAllPanel has a window to clear.
    ScreenProbe::panel<Panel<bag>>(bag);
    showFace(arena, true);
    waitFrames(2);
    Loop::run([&] {
        panels->clearAllPanel();
        faces->clearAllFace();
    });
    // Weak, so that the test itself does not keep the cleared face alive; the pointer has to be
    // empty at the end.
    const Weak<BaseFace> old = cast<BaseFace>(faceLayer->childAt(0));
    wait(1s);
    showFace(home, false, true);
    wait(1s);
    // The slide runs to its end in spite of the clearing, as "a! h- " shows. The "h+ " after it
    // means that the home face is built a second time and not taken from the faces kept earlier.
    EXPECT_EQ(calls, "a+ cleared a! h- h+ a- h! ");
    EXPECT_FALSE(old);
    EXPECT_EQ(faceLayer->numChildren(), 1);
}

TEST_P(Frames, AFaceThatAWindowShowsAsItClosesGivesWayToTheOneAskedForUnlessItSlides) {
    showPanel(PanelType::PANEL_RANK);
    showFace(props, true, true);
    // The face asked for is built first ("p+ "). Then the window closes and its didClose jumps to
    // the arena ("a+ h- a! "), and only after that does props take the arena's place ("a- p! ").
    EXPECT_EQ(calls, "p+ a+ h- a! a- p! ");
    EXPECT_EQ(faces->currentShowFaceType(), props);
    ASSERT_EQ(faceLayer->numChildren(), 1);
    EXPECT_EQ(faceLayer->childAt(0), ScreenProbe::faceToRead(props));

    showPanel(PanelType::PANEL_SHOP_INFO);
    showFace(home, false, true);
    wait(1s);
    // This window's didClose began a slide to the arena, and a switch asked for during a slide is
    // dropped. So home, though asked for by the test, is not shown.
    EXPECT_EQ(faces->currentShowFaceType(), arena);
    ASSERT_EQ(faceLayer->numChildren(), 1);
    EXPECT_TRUE(ScreenProbe::faceToRead(arena)->isShow());
    EXPECT_FALSE(ScreenProbe::faceToRead(home)->isShow());
}

TEST_P(Frames, APanelIsCentredTakesItsPromptWithItAndKeepsItsKeyWhenItClosesItself) {
    const auto first = showPanel(shop);
    const Point center =
        first->stageBounds().center() - Rect{0, 0, StageManager::stageWidth(), StageManager::stageHeight()}.center();
    EXPECT_LT(center.length(), 6);
    EXPECT_NEAR(first->stageBounds().width, first->bgWidth, 6) << "the window scales itself to the device";
    panels->showPromptPanel(question);
    EXPECT_EQ(showPanel(shop), first);
    // Each window brings its dimming, so shop and the prompt make four children. Asking for shop
    // again returned the same window and left the prompt up; opening bag below takes both away and
    // adds its own two.
    EXPECT_EQ(panelLayer->numChildren(), 4);

    const auto second = showPanel(bag);
    EXPECT_EQ(panelLayer->numChildren(), 2);
    // A tap throws when its target cannot be reached; here the open window keeps touches from the
    // face's button.
    EXPECT_THROW(tap(ScreenProbe::faceToRead(home)->backBtn), std::runtime_error);
    tap(second->closeBtn);
    EXPECT_EQ(calls, "closed ");
    EXPECT_EQ(panelLayer->numChildren(), 0);
    // The layer is empty, yet the manager still reports bag. The current key alone therefore does
    // not tell whether a window is on view.
    EXPECT_EQ(panels->currentShowPanelType(), bag);
    EXPECT_FALSE(showPanel(PanelType::PANEL_ALERT));
}

/// A window that a key registers is the frame's to show, through its door; one of no key shows itself.
TEST_P(Frames, OnlyAWindowOfNoKeyShowsItself) {
    panels->registerPanel<SelfShowingPanel<shop>>(shop);
    // ScreenProbe::panel hands over the registered window without showing it, so nothing but
    // showNow could put it on the layer here, and for a window with a key it does not.
    ScreenProbe::panel<SelfShowingPanel<shop>>(shop)->showNow();
    EXPECT_FALSE(panels->shows(shop));
    EXPECT_EQ(panelLayer->numChildren(), 0);

    const auto own = make<SelfShowingPanel<PanelType::NONE>>();
    own->showNow();
    EXPECT_TRUE(own->inShow());
    EXPECT_EQ(own->parent(), panelLayer.get());
}

/// A hook is a screen's own part of a show or a close: run on another screen, it puts nothing on the stage and takes
/// nothing off.
TEST_P(Frames, AStageHookRunOnAnotherScreenLeavesItWhereItIs) {
    const auto shown = showPanel(shop);
    const auto hidden = ScreenProbe::panel<Panel<bag>>(bag);
    HookingPanel::hook(*shown);
    HookingPanel::hook(*hidden);
    HookingFace::hook(*ScreenProbe::face<Face<home, 'h'>>(home));
    // The sole entry is from the home face's didLeave; the other hooks that ran write nothing to
    // the log. Home nevertheless still counts as shown.
    EXPECT_EQ(calls, "h- ");
    EXPECT_TRUE(panels->shows(shop));
    EXPECT_FALSE(panels->shows(bag));
    EXPECT_EQ(panelLayer->numChildren(), 2);
    EXPECT_TRUE(faces->shows(home));
    EXPECT_EQ(faceLayer->numChildren(), 1);
}

TEST_P(Frames, AWindowThatOpensAnotherAsItClosesLeavesOnlyItsReplacementOpen) {
    const auto returning = showPanel(PanelType::PANEL_SECRETARY_TRAIN);
    tap(returning->closeBtn);
    EXPECT_EQ(panels->currentShowPanelType(), shop);
    EXPECT_TRUE(panels->shows(shop));

    showPanel(PanelType::PANEL_SECRETARY_TRAIN);
    // Showing bag closes the returning window, whose didClose opens the shop in the middle of it.
    // The shop has to be gone again by the end, or the layer would hold four children and not two.
    const auto replacement = showPanel(bag);
    EXPECT_FALSE(panels->shows(shop));
    EXPECT_TRUE(replacement->inShow());
    EXPECT_EQ(panels->currentShowPanelType(), bag);
    EXPECT_EQ(panelLayer->numChildren(), 2);
}

TEST_P(Frames, TheBusyMaskTakesTouchesUntilItsKeysAreLoweredOrExpire) {
    constexpr MaskKey upgrade{"upgrade"}, itemUse{"itemUse"}, reward{"reward"};
    const auto window = showPanel(shop);
    // The upgrade key is not hidden by the test, so it holds the mask up whatever becomes of
    // itemUse. It runs out between the two waits: the mask still stops the tap after 9900 ms and
    // is down 200 ms later.
    for (const auto key : {upgrade, itemUse, itemUse}) MaskLoading::show(key);
    MaskLoading::hide(itemUse);
    wait(9900ms);
    EXPECT_THROW(tap(window->closeBtn), std::runtime_error);
    wait(200ms);
    EXPECT_FALSE(MaskLoading::inShowing());

    MaskLoading::show(upgrade);
    MaskLoading::closeAllShow();
    // The false turns expiry off: reward is still up after 11 s, when the keys above had long run
    // out. Closing everything first makes sure that upgrade is not what holds the mask.
    MaskLoading::show(reward, false);
    wait(11s);
    EXPECT_TRUE(MaskLoading::inShowing());
    // Once the stage is inactive the mask no longer stops touches; if it did, the tap would throw
    // and fail the test.
    Stage::instance()->setActive(false);
    tap(window->closeBtn);
}

TEST_P(Frames, AWaitForAReplyEndsWithTheFirstOfItsRepliesOneWaitAReply) {
    using namespace MaskLoadingType;
    const auto arrives = [](int id) { GameSocket::getInstance()->arrived.emit(id); };
    // Two waits under one key, the first content with either of two replies. GC_QUEST_UPDATE
    // belongs to neither. GC_DAILY_QUEST_LIST ends the first wait, and the mask stays for the
    // second until GC_COMMON_QUEST_LIST arrives.
    MaskLoading::awaitReply(QUESTION_LIST, {MessageType::GC_COMMON_QUEST_LIST, MessageType::GC_DAILY_QUEST_LIST});
    MaskLoading::awaitReply(QUESTION_LIST, {MessageType::GC_COMMON_QUEST_LIST});
    arrives(MessageType::GC_QUEST_UPDATE);
    arrives(MessageType::GC_DAILY_QUEST_LIST);
    EXPECT_TRUE(MaskLoading::inShowing()) << "the second wait is for another reply";
    arrives(MessageType::GC_COMMON_QUEST_LIST);
    EXPECT_FALSE(MaskLoading::inShowing());

    MaskLoading::awaitReply(COMPANY_UPGRADE, {MessageType::GC_COMPANY_UPGRADE});
    // With no reply the wait runs out within 5.1 s, well before a mask raised by show, which was
    // still up after 9.9 s.
    wait(5100ms);
    EXPECT_FALSE(MaskLoading::inShowing()) << "a reply that never comes";
}

TEST_P(Frames, AScreenPutOnTheStageBehindTheFrameIsTakenOffAtOnceAndNamed) {
    // Replaces the fixture's shop before it is first shown, so that the cast to MeddlingPanel
    // below finds the right class.
    panels->registerPanel<MeddlingPanel>(shop);
    const Ref<IBagPanel> bagWindow = panels->getPanelByType<IBagPanel>(BagDoor::key.panel);
    ASSERT_TRUE(bagWindow);
    // Layers adds the faces' layer first and the windows' second, and index 1 counts on that
    // order. This reaches the layer through the scene instead of through the bench's own pointer.
    Sprite* const scenesChild =
        cast<Sprite>(GameSceneManager::getGameScene(GameSceneType::GAMEWORLD_SCENE)->childAt(1));
    const std::string window = "A window came onto the stage behind the frame, and was taken off: ",
                      face = "A face came onto the stage behind the frame, and was taken off: ",
                      bagClass = GameConfig::isPhone() ? "BagAndEquipUpgradePanel" : "WebBagAndEquipUpgradePanel";
    const struct {
        // Each row names a way onto the stage, the screen to put there, how it is put, and the
        // exact message expected. The messages hold class names and key numbers: renaming
        // StrayPanel or its namespace means changing the strings, and "key 0" is the number of
        // NONE.
        const char* way;
        Ref<Node> screen;
        std::function<void(Node*)> put;
        std::string said;
    } ways[] = {
        {"its own window on the stage", make<StrayPanel>(), [](Node* screen) { Stage::instance()->addChild(screen); },
         window + "(anonymous namespace)::StrayPanel, key 0"},
        {"its own window on the windows' layer", make<StrayPanel>(), [](Node* screen) { panelLayer->addChild(screen); },
         window + "(anonymous namespace)::StrayPanel, key 0"},
        {"its own window on the scene's child", make<StrayPanel>(),
         [&](Node* screen) { scenesChild->addChild(screen); }, window + "(anonymous namespace)::StrayPanel, key 0"},
        {"its own window beside a window, on that one's parent", make<StrayPanel>(),
         [&](Node* screen) { cast<MeddlingPanel>(showPanel(shop))->putBeside(screen); },
         window + "(anonymous namespace)::StrayPanel, key 0"},
        {"its own face on the faces' layer", make<StrayFace>(), [](Node* screen) { faceLayer->addChildAt(screen, 0); },
         face + "(anonymous namespace)::StrayFace, key 0"},
        {"the bag's window, its contract cast to a sprite, on the stage", cast<Sprite>(bagWindow),
         [](Node* screen) { Stage::instance()->addChild(screen); },
         window + bagClass + ", key " + std::to_string(int(BagDoor::key.panel))},
    };
    for (const auto& [way, screen, put, said] : ways) {
        showPanel(shop);
        // Made before the screen is put anywhere, and anew for each row, so that a row sees its
        // own messages alone.
        const ExpectedFailures failures;
        put(screen);
        // No frame passes between putting the screen and this check, so the frame has to take it
        // off at once. The table's reference keeps the screen alive for the question.
        EXPECT_EQ(screen->parent(), nullptr) << way;
        EXPECT_THAT(failures.caught, testing::ElementsAre(said)) << way;
        EXPECT_TRUE(panels->shows(shop)) << way;
        EXPECT_EQ(panels->currentShowPanelType(), shop) << way;
        EXPECT_EQ(panelLayer->numChildren(), 2) << way << ": the window and its dimming";
        EXPECT_EQ(faces->currentShowFaceType(), home) << way;
        EXPECT_EQ(faceLayer->numChildren(), 1) << way;
    }
}

TEST_P(Frames, AScreenThatItsDoorShowedAndAHandTookOffNoLongerShows) {
    BagDoor::open(BagDoor::Way::Bag);
    ASSERT_TRUE(panels->shows(BagDoor::key.panel));
    cast<Sprite>(panels->getPanelByType<IBagPanel>(BagDoor::key.panel))->removeFromParent();
    EXPECT_FALSE(panels->shows(BagDoor::key.panel));
    // Unlike a window closed by its own button, which leaves its key behind, one taken off by hand
    // resets the current key to NONE.
    EXPECT_EQ(panels->currentShowPanelType(), PanelType::NONE);
    EXPECT_EQ(panelLayer->numChildren(), 0) << "nor does its dimming stay";
    showPanel(shop);
    EXPECT_EQ(panelLayer->numChildren(), 2);
    // The window taken off by hand can be shown again through its door, and shop gives way to it
    // as to any other.
    BagDoor::open(BagDoor::Way::Bag);
    EXPECT_TRUE(panels->shows(BagDoor::key.panel));
    EXPECT_FALSE(panels->shows(shop));
    EXPECT_EQ(panelLayer->numChildren(), 2);

    faceLayer->childAt(0)->removeFromParent();
    EXPECT_EQ(calls, "h- ") << "the home face has closed";
    EXPECT_FALSE(faces->shows(home));
    EXPECT_EQ(faces->currentShowFaceType(), FaceType::NONE);
    // No face is on view now, so this slide has an arrival but nothing to leave; the arena still
    // has to end up alone on the layer.
    showFace(arena, true);
    wait(1s);
    EXPECT_EQ(faces->currentShowFaceType(), arena);
    EXPECT_EQ(faceLayer->numChildren(), 1);
}

TEST_P(Frames, AScreenThatTheFrameClosedWhileItsLayerWasAwayAndAHandPutBackIsTakenOffAndNamed) {
    GameSceneManager::registerScene<OtherScene>(GameSceneType::LOADING_SCENE);
    const Ref<BasePanel> window = showPanel(shop);
    const Ref<BaseFace> homeFace = ScreenProbe::face(home);
    // With the loading scene current, both layers are off the stage. The window and the home face
    // are then closed on layers that the player does not see.
    GameSceneManager::setCurrentScence(GameSceneType::LOADING_SCENE);
    panels->closeForTheClient();  // as a change of role closes every window
    showFace(arena, true, true);  // and the home face makes way, on the layer that is away
    EXPECT_EQ(homeFace->parent(), nullptr);
    GameSceneManager::setCurrentScence(GameSceneType::GAMEWORLD_SCENE);
    ASSERT_EQ(faces->currentShowFaceType(), arena);

    const ExpectedFailures failures;
    // The references held by the test outlive the closing, so both screens can be put back where
    // they stood. Their keys are registered and the frame itself once showed them, but having
    // closed them it must treat them as strangers.
    panelLayer->addChild(window);
    faceLayer->addChildAt(homeFace, 0);
    EXPECT_EQ(window->parent(), nullptr);
    EXPECT_EQ(homeFace->parent(), nullptr);
    EXPECT_THAT(failures.caught,
                testing::ElementsAre(testing::StartsWith("A window came onto the stage behind the frame"),
                                     testing::StartsWith("A face came onto the stage behind the frame")));
    EXPECT_FALSE(panels->shows(shop));
    EXPECT_EQ(panelLayer->numChildren(), 0);
    EXPECT_EQ(faceLayer->numChildren(), 1);
    EXPECT_TRUE(faces->shows(arena));
}

TEST_P(Frames, TheLayersStayInTheirSceneAndOnlyItsOwnPairIsTaken) {
    panels->registerPanel<TidyingPanel>(PanelType::PANEL_RANK);
    GameSceneManager::registerScene<OtherScene>(GameSceneType::LOADING_SCENE);
    IScene* const scene = GameSceneManager::getGameScene(GameSceneType::GAMEWORLD_SCENE);
    const std::string windows = "The windows' layer ", faces_ = "The faces' layer ";
    const struct {
        const char* way;
        std::function<void()> hand;
        std::string said;
    } ways[] = {
        {"a window takes its own layer off", [] { cast<TidyingPanel>(showPanel(PanelType::PANEL_RANK))->tidy(); },
         windows + "left the stage while its scene stayed, and was put back"},
        {"the scene's children taken off", [&] { scene->removeChildren(); },
         windows + "left the stage while its scene stayed, and was put back"},
        {"the faces' layer put on the stage", [] { Stage::instance()->addChild(faceLayer.lock()); },
         faces_ + "left the stage while its scene stayed, and was put back"},
        {"a second game world handing the frame its layers", [] { make<GameWorldScene>()->show(); },
         "A second pair of layers was handed to the frame, and refused: GameWorldScene"},
        {"the faces' layer added to its scene again, on top", [&] { scene->addChild(faceLayer.lock()); },
         faces_ + "went above the windows' in its scene, and was put back"},
        {"the windows' layer put at the bottom of its scene", [&] { scene->setChildIndex(panelLayer.get(), 0); },
         windows + "went beneath the faces' in its scene, and was put back"},
        {"the two layers swapped", [&] { scene->swapChildren(faceLayer.get(), panelLayer.get()); },
         faces_ + "went above the windows' in its scene, and was put back"},
        {"the faces' layer put on top while its scene was away",
         [&] {
             // The change is made while the layers are away and is found when their scene returns.
             // The message then speaks of the windows' layer as too low, where the same move on a
             // present scene is told of the faces' layer as too high. The game world has to be
             // current again before the checks below.
             GameSceneManager::setCurrentScence(GameSceneType::LOADING_SCENE);
             scene->addChild(faceLayer.lock());
             GameSceneManager::setCurrentScence(GameSceneType::GAMEWORLD_SCENE);
         },
         windows + "went beneath the faces' in its scene, and was put back"},
    };
    for (const auto& [way, hand, said] : ways) {
        showPanel(shop);
        {
            const ExpectedFailures failures;
            hand();
            // Contains, not an exact list, since one hand can disturb both layers, as taking off
            // all the scene's children does. The braces end the catching here, so the checks that
            // follow run without it.
            EXPECT_THAT(failures.caught, testing::Contains(said)) << way;
        }
        EXPECT_EQ(faceLayer->parent(), scene) << way;
        EXPECT_EQ(panelLayer->parent(), scene) << way;
        EXPECT_LT(scene->childIndex(faceLayer.get()), scene->childIndex(panelLayer.get()))
            << way << ": the windows stand above the faces";
        // The probe must still hold the first pair, also after a second GameWorldScene has offered
        // its own.
        EXPECT_EQ(ScreenProbe::facesLayer(), faceLayer.get()) << way;
        EXPECT_EQ(ScreenProbe::windowsLayer(), panelLayer.get()) << way;
        // The next window shows where the player sees it, and the one before it has gone.
        showPanel(bag);
        EXPECT_TRUE(panels->shows(bag)) << way;
        EXPECT_TRUE(ScreenProbe::panelToRead(bag)->onStage()) << way;
        EXPECT_EQ(panelLayer->numChildren(), 2) << way << ": the window and its dimming";
        EXPECT_TRUE(faces->shows(home)) << way;
        EXPECT_TRUE(ScreenProbe::faceToRead(home)->onStage()) << way;
        panels->closeCurrentPanel();
    }
}

TEST_P(Frames, AFaceTakenOffDuringItsSlideLeavesTheFaceBeforeItOnView) {
    showFace(arena, true);
    waitFrames(2);
    // Makes sure that the face is taken off in the middle of the slide; after its end this would
    // be another case.
    ASSERT_TRUE(BaseFace::inMoving);
    ScreenProbe::face(arena)->removeFromParent();
    wait(1s);
    EXPECT_FALSE(BaseFace::inMoving);
    EXPECT_FALSE(faces->shows(arena));
    EXPECT_EQ(faces->currentShowFaceType(), home);
    EXPECT_TRUE(faces->shows(home));
    ASSERT_EQ(faceLayer->numChildren(), 1);
    EXPECT_EQ(faceLayer->childAt(0), ScreenProbe::faceToRead(home));
    // The layer has to be back at 0, or the home face would stand out of place although it counts
    // as shown.
    EXPECT_EQ(faceLayer->x(), 0);
    EXPECT_EQ(calls, "a+ ") << "neither has the home face left nor the arena arrived";
    // A slide that was broken off must not block the next one, which has to run to its end as
    // usual.
    showFace(arena, true);
    wait(1s);
    EXPECT_TRUE(faces->shows(arena));
    EXPECT_EQ(faceLayer->numChildren(), 1);
}

TEST_P(Frames, GalleryOfAFaceAndABusyWindow) {
    // Taken for the phone alone and so under a fixed name; the window's picture is taken for both
    // and carries the parameter in its name.
    if (GameConfig::isPhone()) galleryShot("frame-face-android");
    ScreenProbe::face(home)->setVisible(false);
    showPanel(shop);
    MaskLoading::show(MaskLoadingType::BAG_ITEM_USE);
    wait(300ms);
    galleryShot("frame-window-" + GetParam());
}

}  // namespace
