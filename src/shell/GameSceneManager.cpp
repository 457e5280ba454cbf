/*
 * Maps each scene type to a factory or a ready scene, and keeps the one on show. setCurrentScence
 * gets the scene through getGameScene, which builds it if need be, takes the old one off the
 * stage, and then adds and shows the new one. A type must be registered before it is entered.
 */
#include "shell/GameSceneManager.h"

#include "shell/StageManager.h"

namespace GameSceneManager {
namespace {

struct Registration {
    Kind kind = nullptr;
    Ref<IScene> scene;
};

struct Scenes : Object {
    std::map<GameSceneType, Registration> registry;
    Ref<IScene> current;
};

Scenes& scenes() { return *singleton<Scenes>(); }

}  // namespace

// Overwriting the entry drops a scene built earlier, so the next creating getGameScene builds
// anew; current holds its own reference to the one on show.
void registerScene(GameSceneType type, Kind kind) { scenes().registry[type] = {kind}; }
void registerScene(GameSceneType type, IScene* scene) { scenes().registry[type] = {nullptr, scene}; }
bool isRegistered(GameSceneType type) { return scenes().registry.contains(type); }

IScene* getGameScene(GameSceneType type, bool create) {
    if (!isRegistered(type)) return nullptr;
    Registration& registration = scenes().registry[type];
    if (!registration.scene && create) registration.scene = registration.kind();
    return registration.scene;
}

bool isCurrent(GameSceneType type) {
    const IScene* scene = getGameScene(type);
    return scene && scene == scenes().current;
}

void setCurrentScence(GameSceneType type) {
    const Ref<IScene> next = getGameScene(type, true);
    if (!next) throw std::logic_error("unknow gameSceneType, please register the scene first!!");
    if (next == scenes().current) return;
    if (const Ref<IScene> last = scenes().current) {
        last->hide();
        last->removeFromParent();
    }
    // Set before show, so that isCurrent is already true for the new scene while it shows itself.
    scenes().current = next;
    Ref<Sprite>(StageManager::root())->addChildAt(next, 0);
    next->show();
}

IScene* enterScene(GameSceneType type, const Callback<>& onReady) {
    setCurrentScence(type);
    onReady();
    return getGameScene(type);
}

void showAgain(GameSceneType type) {
    if (isCurrent(type)) scenes().current->show();
}

}  // namespace GameSceneManager
