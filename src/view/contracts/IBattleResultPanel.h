#pragma once

#include "platform/Callback.h"

struct ShownBattle;

/// `PANEL_BATTLE_RESULT`: the end of a single battle, which leads back by the battle's face, else by its type.
class IBattleResultPanel {
public:
    /// Where a close leads from a battle of `battleType` that names no face, in place of that type's return. The screen
    /// that asks for a replay sets it as it asks (`ReplayWayBack::expect`), and it ends with that screen: once the
    /// screen has gone, the type's return holds again.
    struct WayBack {
        int battleType = 0;
        Callback<> reopen;
    };

    virtual ~IBattleResultPanel() = default;
    /// Right after the panel is shown.
    virtual void setData(const ShownBattle& battle) = 0;

    WayBack wayBack;
};
