#include "app/Wiring.h"

#include "app/FrameWiring.h"
#include "app/GameHelper.h"
#include "app/LoginWiring.h"
#include "app/TipsWiring.h"
#include "app/TutorialWiring.h"
#include "platform/Loop.h"
#include "platform/display/Stage.h"
#include "resource/EmbedResource.h"
#include "resource/SoundManager.h"
#include "resource/UnitManager.h"
#include "resource/loading/IOSSourceData.h"
#include "shell/GameConfig.h"
#include "shell/LogManager.h"

namespace {

void logFailure(const std::string& what) { LogManager::getInstance()->printLog(LogLevel::ERROR, what); }

void prepareResources() {
    SourceDataManager::setInstance(&IOSSourceData::create);
    GameHelper::getInstance()->figuresDue.connect(UnitManager::getInstance(), &UnitManager::update);
    if (GameConfig::isAndroid()) {
        Stage::instance()->deactivated.connect(forever, &SoundManager::stopMusic);
        Stage::instance()->activated.connect(forever, &SoundManager::playMusic);
    }
}

void prepare() {
    prepareResources();
    prepareLogin();
}

void handOutLayers(brevo_as_android& application) {
    connectScreenFrame(application);
    connectTipsAndMenus(application);
    connectTutorial(application);
}

}  // namespace

Ref<brevo_as_android> launchGame(const Options& options) {
    Loop::setFailureLog(&logFailure);
    brevo_as_android::Features features;
    features.picture = {forever, &EmbedResource::getEmbedResource};
    features.prepare = {forever, &prepare};
    features.handOutLayers = {forever, &handOutLayers};
    return brevo_as_android::launch(options, features);
}
