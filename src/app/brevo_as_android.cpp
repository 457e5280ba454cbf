/*
 * Brings the game up from an empty stage to the login scene. launch() puts the application object
 * on the stage, build() lays down the layers and the splash, and the first frame measures the
 * device. A phone whose screen is wider than tall is asked to turn and is measured again until it
 * is upright; other devices go straight on. start() then settles the scale factors, the stage and
 * the scenes, and hands the layers out last.
 */
#include "app/brevo_as_android.h"

#include "app/GameHelper.h"
#include "app/MouseClickEffect.h"
#include "app/Options.h"
#include "platform/Clock.h"
#include "platform/display/Stage.h"
#include "shell/GameConfig.h"
#include "shell/GameSceneManager.h"
#include "shell/LogManager.h"
#include "shell/StageManager.h"
#include "shell/Tree.h"
#include "shell/events/LoginEvents.h"
#include "shell/touch/CursorManager.h"

namespace {

constexpr double canvasWidth = 640;     // that the phone tree is designed on
constexpr double portraitRetry = 1000;  // milliseconds

}  // namespace

Ref<brevo_as_android> brevo_as_android::launch(const Options& options, Features features) {
    // Platform and screen size come before the object is made, because build() and measureDevice()
    // read them.
    GameConfig::platform = options.platform;
    Stage::instance()->setScreenSize(options.deviceSize());
    return Stage::instance()->add(make<brevo_as_android>(std::move(features)));
}

brevo_as_android::brevo_as_android(Features features) : features_(std::move(features)) {}

void brevo_as_android::build() {
    // The order of this list is the stacking order: info lies lowest and guideFrameContainer on
    // top.
    for (Ref<Sprite>* layer :
         {&info, &tipContainer, &maskHolder, &guideContainer, &guideTarContainer, &guideFrameContainer})
        *layer = add(make<Sprite>());
    info->setTouchable(false);
    tipContainer->setTouchable(false);
    // Only tipContainer turns its children off as well; info keeps them, since menus live there.
    tipContainer->setChildrenTouchable(false);
    NResponder::add(ApplicationCMD::REPORT_USER_ACTION_INFO, this, &brevo_as_android::reportUserAction);

    const Size screen = Stage::instance()->screenSize();
    splash_ = info->add(make<Bitmap>(features_.picture("Default")));
    splash_->setSize(screen.width, screen.height);
    Clock::frame().connect(this, &brevo_as_android::onFirstFrame);
}

void brevo_as_android::onFirstFrame() {
    Clock::frame().disconnect(this, &brevo_as_android::onFirstFrame);
    measureDevice();
}

void brevo_as_android::measureDevice() {
    // Clears what the previous try left behind, so that at most one per-frame stretch and one
    // timer are pending.
    Clock::frame().disconnect(this, &brevo_as_android::stretchSplash);
    Clock::clearTimeout(std::exchange(portraitRetry_, 0));
    const Size screen = Stage::instance()->screenSize();
    deviceWidth = toInt(screen.width);
    deviceHeight = toInt(screen.height);
    // The tablet's trees lie on their side; only a phone waits to be turned upright.
    if (!GameConfig::isPhone() || screen.width <= screen.height) {
        stretchSplash();
        return start();
    }
    // A phone screen of 1280 by 720 gives a deviceWidth of 720 and a deviceHeight of 1280, the
    // shape it will have once turned.
    std::swap(deviceWidth, deviceHeight);
    stretchSplash();
    Stage::instance()->requestPortrait();
    Clock::frame().connect(this, &brevo_as_android::stretchSplash);
    // There is no limit to the tries: a phone that stays on its side keeps its splash and never
    // reaches start().
    portraitRetry_ = Clock::setTimeout(portraitRetry, {this, &brevo_as_android::measureDevice});
}

void brevo_as_android::stretchSplash() { splash_->setSize(deviceWidth, deviceHeight); }

void brevo_as_android::start() {
    // Must precede the first log line below, which makes the sink.
    features_.chooseLogSink();
    // The iPhone's stage keeps the canvas's width and is stretched over a screen of another one: it lays out unscaled.
    const double laidOutWidth = GameConfig::isIphone() ? canvasWidth : deviceWidth;
    // A tablet 1280 wide gets 1280 / 640 = 2, an iPhone 640 / 640 = 1. Both axes take the width's
    // factor.
    const double factor = laidOutWidth / canvasWidth;
    GameConfig::DeviceScale::measured(factor, factor);
    GameConfig::NarrowScreen::measured(double(deviceWidth) / GameConfig::androidWidth,
                                       double(deviceHeight) / GameConfig::androidHeight);
    StageManager::setStageWidHei(deviceWidth, deviceHeight);
    StageManager::init(this);
    // Registers the scenes, so it has to run before isRegistered() is asked; otherwise the splash
    // would stay.
    features_.prepare();
    // The first line makes the log sink, which must hear the login scene's first events.
    LogManager::getInstance()->printLog(LogLevel::FATAL,
                                        fmt::format("当前设备分辨率（宽*高）：{}*{}", deviceWidth, deviceHeight));

    // The splash stays for as long as there is no scene to take its place.
    if (GameSceneManager::isRegistered(GameSceneType::LOGIN_SECNE)) {
        GameSceneManager::setCurrentScence(GameSceneType::LOGIN_SECNE);
        LogManager::getInstance()->printLog(LogLevel::FATAL, "GameSceneManager.currentScence!");
        // The exchange empties the member too, so the application does not hold on to the removed
        // bitmap.
        std::exchange(splash_, nullptr)->removeFromParent();
    }

    GameHelper::getInstance()->init();
    MouseClickEffect::getInstance()->init(info, features_.picture("clickEffect"));
    CursorManager::getInstance()->cursor->holder = info;
    features_.handOutLayers(*this);
}

// Runs on the command registered in build(). The log lines leave out the action's text.
void brevo_as_android::reportUserAction(const std::string& action) {
    logDebug("Reporting a player action");
    features_.reportUserAction(action);
    logDebug("Player action reported");
}
