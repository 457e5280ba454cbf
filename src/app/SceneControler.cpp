/*
 * Registers a phone or a tablet class for each of four scene types, chosen by GameConfig when init
 * runs.
 */
#include "app/SceneControler.h"

#include "shell/GameConfig.h"
#include "view/login/CreateRoleScene.h"
#include "view/login/GameWorldScene.h"
#include "view/login/HeFuScene.h"
#include "view/login/LoginScene.h"

namespace {

template <class Phone, class Tablet>
void registerTwins(GameSceneType type) {
    // Both calls are compiled and one runs, so both classes must suit registerScene. The platform
    // has to be settled before init.
    GameConfig::isPhone() ? GameSceneManager::registerScene<Phone>(type)
                          : GameSceneManager::registerScene<Tablet>(type);
}

}  // namespace

void SceneControler::init() {
    registerTwins<LoginScene, IpadLoginScene>(GameSceneType::LOGIN_SECNE);
    registerTwins<GameWorldScene, IpadGameWorldScene>(GameSceneType::GAMEWORLD_SCENE);
    registerTwins<CreateRoleScene, IpadCreateRoleScene>(GameSceneType::CREATE_ROLE_SCENE);
    registerTwins<HeFuScene, IpadHeFuScene>(GameSceneType::HE_FU_SCENE);
}
