/*
 * Wires the login in two stages. prepareLogin registers the scenes of the running tree at once,
 * but for the feature tables and the settings it only leaves functions with StartUp, to be run
 * when StartUp calls them. It also ties the connection's wish for a login to LoginManager, and has
 * each announced scene tell the features whether another role enters. The login's own message
 * families are declared here as a feature.
 */
#include "app/LoginWiring.h"

#include "app/CommandCtroler.h"
#include "app/Feature.h"
#include "bridge/channel/ChannelKeys.h"
#include "bridge/login/LoginManager.h"
#include "bridge/login/ServerListParser.h"
#include "handler/OtherplatformHandler.h"
#include "handler/PlayerHandler.h"
#include "net/MessageManager.h"
#include "resource/loading/ResourceRequest.h"
#include "shell/GameConfig.h"
#include "shell/GameSceneManager.h"
#include "shell/NResponder.h"
#include "shell/Tree.h"
#include "shell/events/LoginEvents.h"
#include "view/common/frame/FaceManager.h"
#include "view/login/CreateRoleScene.h"
#include "view/login/GameWorldScene.h"
#include "view/login/HeFuScene.h"
#include "view/login/LoginScene.h"
#include "view/login/RoleScene.h"
#include "view/login/StartUp.h"

namespace {

void registerTables() {
    Feature::registerFaces();
    Feature::registerPanels();
    CommandCtroler::init();
    Feature::bindMessages();
}

template <class Phone, class Tablet>
void registerTwins(GameSceneType type) {
    byTree<Phone, Tablet>([&]<class Scene> { GameSceneManager::registerScene<Scene>(type); });
}

/// The four scenes of the running tree; none is built.
void registerScenes() {
    registerTwins<LoginScene, IpadLoginScene>(GameSceneType::LOGIN_SECNE);
    registerTwins<GameWorldScene, IpadGameWorldScene>(GameSceneType::GAMEWORLD_SCENE);
    registerTwins<CreateRoleScene, IpadCreateRoleScene>(GameSceneType::CREATE_ROLE_SCENE);
    registerTwins<HeFuScene, IpadHeFuScene>(GameSceneType::HE_FU_SCENE);
}

void addMessages(const MessageRows& add) {
    add.family<PlayerGCMessage, PlayerHandler>();
    add.family<OtherplatformGCMessage, OtherplatformHandler>();
}

const Feature login{"login", {.messages = &addMessages}};

// Reads the parsed server list at the time of the call, so the list must be there before StartUp
// runs this.
void handOutSettings() {
    ResourceRequest::resourcePrefix = ServerListParser::constConfig.resource_prefix;
    ChannelKeys::read(ServerListParser::constXML);
}

/// What "web" does of its own once the game world is entered.
void followWebRoad() {
    constexpr auto home = FaceType::FACE_SubCompanyMap;
    // After the login scene has switched to the game world.
    NResponder::add(ApplicationCMD::LOGIN_SUCCESS, forever, [] { Doors::open(home); }, {.order = 1});
}

}  // namespace

void prepareLogin() {
    registerScenes();
    StartUp::registerTables = {forever, &registerTables};
    StartUp::handOutSettings = {forever, &handOutSettings};
    MessageManager::getInstance()->loginWanted.connect(forever, &LoginManager::login);
    // Whether another role enters is asked anew at each announcement. Features get the answer as a
    // flag and may clear their data even on false, as the quests do.
    NResponder::add(ApplicationCMD::SCENE_ANNOUNCED, forever,
                    [] { Feature::forgetRole(LoginManager::entersAnotherRole()); });
    if (GameConfig::isWeb()) followWebRoad();
}
