/*
 * Launches the application with a one-colour splash picture and a recording login scene, then
 * checks stage size, scale, frame rate and layer order for different devices. The splash is up
 * right after the launch and the scene within 1100 ms, so the tests run the driver between the
 * two. Further tests cover scene switching, options and battle reports.
 */
#include "app/CommandCtroler.h"
#include "app/Options.h"
#include "app/brevo_as_android.h"
#include "components/DeviceLook.h"
#include "platform/Clock.h"
#include "shell/GameConfig.h"
#include "shell/GameSceneManager.h"
#include "shell/StageManager.h"
#include "shell/events/BattleEvents.h"
#include "shell/events/BattleStart.h"
#include "support/MeasuredDevice.h"
#include "support/Rig.h"

namespace {

// Notes show as s and hide as h, so one string tells how often and in which order both were
// called.
struct Scene : IScene {
    void show() override { calls += "s"; }
    void hide() override { calls += "h"; }
    std::string calls;
};

// Answers the picture request with an 8 by 8 image and uses the prepare step to register the
// recording scene, which the start-up then shows as its login scene.
Ref<brevo_as_android> launch(const Options& options) {
    return brevo_as_android::launch(
        options, {.picture = {forever, [] { return make<Image>(8, 8, false, 0x123456); }},
                  .prepare = {forever, [] { GameSceneManager::registerScene<Scene>(GameSceneType::LOGIN_SECNE); }}});
}

// The first two fields go into the launch, the others are expected results; rows that give just
// those two leave the rest zero.
struct Device {
    std::string platform;
    Size screen, stage;
    double factor;
    int frameRate;
};

struct StartUp : testing::TestWithParam<Device> {};

TEST_P(StartUp, ShowsTheSplashAndThenASceneBelowSixLayers) {
    const Device& device = GetParam();
    const auto app = launch({device.platform, device.screen});
    // Reads the last column before the driver has run, so the small picture must already cover the
    // full width. The opaque alpha 0xFF stands before its colour 0x123456.
    EXPECT_EQ(Stage::instance()->screenshot()->pixel(toInt(device.screen.width) - 1, 500), 0xFF123456);
    Driver().wait(1100ms);
    EXPECT_EQ(MeasuredDevice::across(), device.factor);
    EXPECT_EQ((Size{StageManager::stageWidth(), StageManager::stageHeight()}), device.stage);
    EXPECT_EQ(Clock::frameRate(), device.frameRate);
    // Six layers and the scene make seven; the scene sits at index 0, beneath the layers, and the
    // splash has left info.
    ASSERT_EQ(app->numChildren(), 7);
    EXPECT_EQ(cast<Scene>(app->childAt(0))->calls, "s");
    EXPECT_EQ(app->info->numChildren(), 0);
}

INSTANTIATE_TEST_SUITE_P(, StartUp,
                         testing::Values(Device{"android", {720, 1280}, {720, 1280}, 1.125, 24},
                                         // The iPhone's stage is stretched over the screen and lays out unscaled.
                                         Device{"iphone", {720, 1280}, {640, 960}, 1, 24},
                                         Device{"ipad", {720, 1280}, {1024, 768}, 1.125, 24},
                                         Device{"web", {720, 1280}, {720, 1280}, 1.125, 30},
                                         Device{"android", {1280, 720}, {720, 1280}, 1.125, 24},
                                         Device{"web", {1280, 720}, {1280, 720}, 2, 30},
                                         Device{"iphone", {640, 1136}, {640, 1136}, 1, 24}));

TEST(Landscape, APhoneIsTurnedUprightWhileItsSplashFillsTheUprightScreen) {
    const auto app = launch({.platform = "android", .size = Size{1280, 720}});
    Driver().waitFrames(3);
    ASSERT_EQ(app->info->numChildren(), 1);
    EXPECT_EQ(app->info->childAt(0)->width(), 720);
    EXPECT_EQ(app->info->childAt(0)->height(), 1280);
    EXPECT_EQ(app->numChildren(), 6) << "no scene before the retry";
    Driver().wait(1100ms);
    EXPECT_EQ(app->deviceWidth, 720);
    EXPECT_EQ(app->deviceHeight, 1280);
    EXPECT_EQ(app->numChildren(), 7);
}

struct LargeTablet : testing::TestWithParam<Device> {};

TEST_P(LargeTablet, ClipsTheRootToItsScreenAndScalesItDownOnAnyPlatform) {
    const auto app = launch({GetParam().platform, GetParam().screen});
    Driver().wait(1100ms);
    EXPECT_EQ(deviceLook().rootScale(), 0.488);
    EXPECT_EQ(app->scaleX(), 0.488);
    EXPECT_EQ(app->scaleY(), 0.488);
    EXPECT_EQ(app->clipRect(), (Rect{0, 0, 2048, 1536}));
}

INSTANTIATE_TEST_SUITE_P(, LargeTablet,
                         testing::Values(Device{"ipad", {2048, 1536}}, Device{"web", {1536, 2048}},
                                         Device{"android", {1536, 2048}}));

TEST(Scenes, AreBuiltOnceAndSwitchedOnlyWhenTheyDiffer) {
    using namespace GameSceneManager;
    using enum GameSceneType;
    launch({});
    Driver().waitFrames(1);
    registerScene<Scene>(HE_FU_SCENE);
    // Registering builds nothing: the plain lookup finds null until a lookup with true has created
    // the scene.
    EXPECT_EQ(getGameScene(HE_FU_SCENE), nullptr);
    const Ref<IScene> choice = getGameScene(HE_FU_SCENE, true);
    ASSERT_TRUE(choice);
    // The launch has already shown the login scene, so the first switch does nothing. The second
    // hides it and shows the other, and the third reverses that, which gives shs for login and sh
    // for the other.
    for (const auto type : {LOGIN_SECNE, HE_FU_SCENE, LOGIN_SECNE}) setCurrentScence(type);
    EXPECT_EQ(getGameScene(HE_FU_SCENE), choice.get());
    EXPECT_EQ(cast<Scene>(choice)->calls, "sh");
    // The refused switch throws without hiding the current scene, so login gets no second h.
    EXPECT_THROW(setCurrentScence(NET_ERROR_SCENE), std::logic_error);
    EXPECT_EQ(cast<Scene>(getGameScene(LOGIN_SECNE))->calls, "shs");
    EXPECT_FALSE(getGameScene(HE_FU_SCENE)->onStage());
}

TEST(Options, ABadArgumentIsRefused) {
    EXPECT_EQ(Options::parse({"--platform", "ipad"}).deviceSize(), (Size{1024, 768}));
    const std::vector<std::string> bad[] = {{"--platform", "palm"}, {"--size", "720"}, {"--size", "0x9"},
                                            {"--size", "720x1e3"},  {"--data"},        {"play"}};
    for (const auto& arguments : bad)
        EXPECT_THROW(Options::parse(arguments), std::invalid_argument) << arguments.back();
    EXPECT_THROW(Options::parse({"--package", "/no/such/folder"}).useFolders(), std::invalid_argument);
}

TEST(Commands, AReportIsPlayedUnlessItIsDroppedOrItsModeFightsByItself) {
    struct Playback : Object, IBattlePlayback {
        bool parseReport(Kind, const std::string& text, int, bool) override { return !(report = text).empty(); }
        Automatic automatic() const override {
            return report == "camp" ? Automatic::Camp : report == "boss" ? Automatic::Boss : Automatic::No;
        }
        void joinNextCampBattle() override { calls += "c"; }
        void reopenBossBattle() override { calls += "b"; }
        void startLoading(Kind kind) override { calls += kind == Kind::Group ? "G" : "S"; }
        std::string report, calls;
    } playback;
    CommandCtroler::playback = &playback;
    // A second init must not connect the commands twice, or the letters below would appear double.
    CommandCtroler::init();
    CommandCtroler::init();
    // Camp and boss go to their own calls, the empty report is refused by parseReport, and arena
    // is loaded as S. The group event loads even a camp report, hence the final G.
    for (const char* report : {"camp", "boss", "", "arena"})
        NResponder::dispatch(ApplicationCMD::BATTLE_START, {.report = report});
    NResponder::dispatch(ApplicationCMD::GROUP_BATTLE_START, {.report = "camp"});
    EXPECT_EQ(playback.calls, "cbSG");
}

}  // namespace
