#pragma once

#include "view/contracts/NamedDoor.h"
#include "view/contracts/ScreenKeys.h"

/// The door of the contest's registration (`app/ContestWiring.cpp`), whose HUD buttons each ask for one stage.
struct ContestDoor : NamedDoor {
    static constexpr ScreenKey key = PanelType::PANEL_CEO_BATTLE_RIGISTRATION;
    /// The window as the server's answer shows it, for the stage last asked for; asking for the registration of the
    /// contest or of the cross-server contest.
    enum class Way { Answered, Local, CrossServer };
    static void open(Way way, const Opening& opening = {});
};
