#pragma once

#include "model/IModel.h"

/// The three-a-side battles' state that outlives their screens: whether a reward waits, the glow of the
/// cross-server entry and the stages of the cross-server contest. It is the role's: another role starts without it.
namespace Battle3v3Model {

/// What the server told. The handlers and the wiring write it through `edit(ModelWriter())`; everybody else reads it
/// by the names below, which are const.
struct State {
    /// The local reward as the server last told it: 1 waits, any other value none.
    int canGetPresent = 0;
    /// The cross-server reward: 1 waits. No reply that is read sets it.
    int canGetKuaFuPresent = 0;
    /// 1 makes the cross-server entry of the HUD glow.
    int showBtnEffect = 0;

    /// What the role that leaves was told, which another role must not see.
    void forgetRole() { *this = {}; }
};
/// The key is defined in `model/ModelWriter.h`, which only the writers include.
State& edit(ModelWriter key);

extern const int &canGetPresent, &canGetKuaFuPresent, &showBtnEffect;

/// The back face that a cross-server replay carries, and by which its result window knows it.
inline constexpr int BATTLE_BACK_TYPE = 1001;

// The stages of the cross-server contest; the screens only ask for the registration.
inline constexpr int STAGE_NONE = 0, STAGE_APPLAY = 1, STAGE_SELECT = 2, STAGE_ONE = 3, STAGE_TWO = 4, STAGE_THREE = 5,
                     STAGE_FOUR = 6, STAGE_FINISHED = 7, STAGE_FORCE_FINISHED = 8;

}  // namespace Battle3v3Model
