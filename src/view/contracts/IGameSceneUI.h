#pragma once

#include "platform/Callback.h"

class Sprite;

/// The HUD over the home face. It puts its parts into the face, and lives as long as the face holds it.
class IGameSceneUI {
public:
    /// Builds the HUD of the running tree; empty on "web", which has none. The player's record must be there.
    static inline Callback<Ref<IGameSceneUI>(Sprite* container)> create;

    virtual ~IGameSceneUI() = default;
    /// Phone only: points a new player who has run out of strength at the button that buys more.
    virtual void checkPowerTip() {}
};
