/*
 * Starts the client and joins its layers. launchGame fills a table of callbacks and passes it to
 * the application, so the application can call log, resource, login and screen code without naming
 * it. Within the callbacks, lower code gets its concrete classes as factories through setInstance,
 * or is connected by signals.
 */
#include "app/Wiring.h"

#include "app/BattlePlaybackWiring.h"
#include "app/Feature.h"
#include "app/FrameWiring.h"
#include "app/GameHelper.h"
#include "app/LoginWiring.h"
#include "app/TipsWiring.h"
#include "app/TutorialWiring.h"
#include "bridge/IOSLogManager.h"
#include "bridge/channel/PlatformAne.h"
#include "bridge/device/DesktopDeviceKit.h"
#include "net/MessageManager.h"
#include "platform/Loop.h"
#include "platform/display/Stage.h"
#include "resource/EmbedResource.h"
#include "resource/SoundManager.h"
#include "resource/UnitManager.h"
#include "resource/loading/IOSSourceData.h"
#include "shell/GameConfig.h"
#include "shell/LogManager.h"
#include "shell/Tree.h"
#include "view/common/IOSStageHtmlView.h"

namespace {

// The log manager is looked up when a failure arrives, so this function can be set before a sink
// is chosen.
void logFailure(const std::string& what) { LogManager::getInstance()->printLog(LogLevel::ERROR, what); }

void chooseLogSink() {
    DesktopDeviceKit::installUnlessPresent();
    LogManager::setInstance(&IOSLogManager::create);
}

void reportUserAction(const std::string& action) { PlatformAne::getInstance()->reportType(action); }

void prepareWebView() {
    StageHtmlViewManager::setInstance(&IOSStageHtmlView::create);
    // A lost connection also hides the web view; the manager is fetched at that moment, not kept.
    MessageManager::getInstance()->connectionLost.connect(forever, [] { StageHtmlViewManager::getInstance()->hide(); });
}

void prepareResources() {
    SourceDataManager::setInstance(&IOSSourceData::create);
    GameHelper::getInstance()->figuresDue.connect(UnitManager::getInstance(), &UnitManager::update);
    // Only on Android does the music stop and start with the stage's activation.
    if (GameConfig::isAndroid()) {
        Stage::instance()->deactivated.connect(forever, &SoundManager::stopMusic);
        Stage::instance()->activated.connect(forever, &SoundManager::playMusic);
    }
}

void prepare() {
    prepareResources();
    prepareWebView();
    prepareLogin();
    connectBattlePlayback();
}

// Kept apart from prepare because it needs the application, whose layers it passes on. The frame
// and the tooltip are connected before the features are prepared, and the tutorial comes last.
void handOutLayers(brevo_as_android& application) {
    IOSStageHtmlView::holder = application.info;
    connectScreenFrame(application);
    connectTipsAndMenus(application);
    Feature::prepareAll();
    connectTutorial(application);
}

}  // namespace

Ref<brevo_as_android> launchGame(const Options& options) {
    // Set before the launch, so that a failure during the start is logged too.
    Loop::setFailureLog(&logFailure);
    brevo_as_android::Features features;
    features.picture = {forever, &EmbedResource::getEmbedResource};
    features.chooseLogSink = {forever, &chooseLogSink};
    features.prepare = {forever, &prepare};
    features.handOutLayers = {forever, &handOutLayers};
    features.reportUserAction = {forever, &reportUserAction};
    return brevo_as_android::launch(options, features);
}
