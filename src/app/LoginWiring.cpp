#include "app/LoginWiring.h"

#include "app/CommandCtroler.h"
#include "app/GameMessageControler.h"
#include "app/SceneControler.h"
#include "app/ScreenControlers.h"
#include "bridge/channel/ChannelKeys.h"
#include "bridge/login/LoginManager.h"
#include "bridge/login/ServerListParser.h"
#include "model/PlayerDataLocator.h"
#include "net/MessageManager.h"
#include "resource/loading/ResourceRequest.h"
#include "shell/GameConfig.h"
#include "shell/GameSceneManager.h"
#include "shell/events/LoginEvents.h"
#include "view/common/frame/FaceManager.h"
#include "view/contracts/RoleScenes.h"
#include "view/login/RoleScene.h"
#include "view/login/StartUp.h"

namespace {

void registerTables() {
    if (GameConfig::isPhone()) {
        FaceControler::init();
        PanelControler::init();
    } else {
        WebFaceControler::init();
        WebPanelControler::init();
    }
    CommandCtroler::init();
    GameMessageControler::init();
}

void handOutSettings() {
    ResourceRequest::resourcePrefix = ServerListParser::constConfig.resource_prefix;
    ChannelKeys::read(ServerListParser::constXML);
}

/// On "web" the handlers only raise events where a device acts at once.
void followWebRoad() {
    constexpr auto home = FaceType::FACE_SubCompanyMap;
    NResponder::add(ApplicationCMD::CG_PLAYER_ENTER, forever,
                    [] { enterGameAs(PlayerDataLocator::getInstance()->tempRole.value()); });
    NResponder::add(ApplicationCMD::CREATE_ROLE_RANDOM_NAME, forever, [](const std::string& name) {
        const auto scene = cast<ICreateRoleScene>(GameSceneManager::getGameScene(GameSceneType::CREATE_ROLE_SCENE));
        if (scene) scene->setRandomName(name);
    });
    // After the login scene has switched to the game world.
    NResponder::add(ApplicationCMD::LOGIN_SUCCESS, forever,
                    [] { FaceManager::getInstance()->showFace(home, false, true); }, {.order = 1});
}

}  // namespace

void prepareLogin() {
    SceneControler::init();
    StartUp::registerTables = {forever, &registerTables};
    StartUp::handOutSettings = {forever, &handOutSettings};
    MessageManager::getInstance()->loginWanted.connect(forever, &LoginManager::login);
    if (GameConfig::isWeb()) followWebRoad();
}
