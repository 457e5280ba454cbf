#include "support/game/Launch.h"

#include "app/Options.h"
#include "app/Wiring.h"
#include "shell/GameSceneManager.h"
#include "standin/scripts/LoginScript.h"

Ref<brevo_as_android> launchWithoutLogin(StandInServer& server, const std::string& platform) {
    Options options{.platform = platform, .package = Files::storage().root() + "/package"};
    server.script<LoginScript>()->layOutPackage(options.package);
    server.http.serve("/config/", LoopbackHttpServer::notFound());
    server.silenceAll();
    options.useFolders();
    return launchGame(options);
}

Sprite& worldLayer(WorldLayer layer) {
    IScene* scene = GameSceneManager::getGameScene(GameSceneType::GAMEWORLD_SCENE);
    if (!scene) throw std::runtime_error("no game world scene");
    Sprite* found = cast<Sprite>(scene->childAt(layer == WorldLayer::Faces ? 0 : 1));
    if (!found) throw std::runtime_error("no layer in the game world scene");
    return *found;
}
