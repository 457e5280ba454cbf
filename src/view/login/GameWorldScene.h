#pragma once

#include "shell/GameSceneManager.h"

/// The scene of the game itself: a layer for the faces, and above it one for the panels.
class GameWorldScene : public IScene {
public:
    /// Opens the company map, except on "web".
    void show() override;
    void hide() override {}

protected:
    void build() override;

private:
    Ref<Sprite> faceLayer_, panelLayer_;
};

class IpadGameWorldScene final : public GameWorldScene {};
