#pragma once

#include "shell/GameSceneManager.h"

/// The scene of the game itself: a layer for the faces, and above it one for the panels.
class GameWorldScene : public IScene {
public:
    /// Opens the company map, except on "web".
    void show() override;
    void hide() override {}

private:
    const Ref<Sprite> faceLayer_ = add(make<Sprite>());
    const Ref<Sprite> panelLayer_ = add(make<Sprite>());
};

class IpadGameWorldScene final : public GameWorldScene {};
