#pragma once

#include "platform/display/Sprite.h"

enum class GameSceneType {
    GAMEWORLD_LOADING_SCENE = 1,
    LOADING_SCENE,
    LOGIN_SECNE,
    GAMEWORLD_SCENE,
    CREATE_ROLE_SCENE,
    HE_FU_SCENE,  // the choice of role on merged servers
    NET_ERROR_SCENE,
};

/// A top-level scene.
class IScene : public Sprite {
public:
    virtual void show() = 0;
    virtual void hide() = 0;
};

/// Builds each scene on first use, keeps it, and shows one at a time beneath the overlay layers.
namespace GameSceneManager {

using Kind = Ref<IScene> (*)();

/// Replaces what was registered; a replaced scene that is shown stays until the next switch.
void registerScene(GameSceneType type, Kind kind);
void registerScene(GameSceneType type, IScene* scene);
template <class Scene>
void registerScene(GameSceneType type) {
    registerScene(type, []() -> Ref<IScene> { return make<Scene>(); });
}
bool isRegistered(GameSceneType type);

/// Throws for a type that is not registered.
void setCurrentScence(GameSceneType type);
/// Answers the scene, so that the data that it shows may come in the same call.
IScene* enterScene(GameSceneType type, const Callback<>& onReady = {});
/// Shows the current scene anew, for a world that is built again; nothing for another scene.
void showAgain(GameSceneType type);
/// Null for a scene that is not registered, or not yet built unless `create` is set.
IScene* getGameScene(GameSceneType type, bool create = false);
bool isCurrent(GameSceneType type);

}  // namespace GameSceneManager
