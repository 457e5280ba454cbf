#pragma once

#include "net/base/Sender.h"

/// The gate challenge.
struct SiliconvalleyroadCGMessage final : private Sending {
    static void CG_SVROAD_PANEL() { send(MessageType::CG_SVROAD_PANEL); }
    static void CG_SVROAD_GATE_PANEL(s32 gateId) { send(MessageType::CG_SVROAD_GATE_PANEL, gateId); }
    /// Toggles the risk box.
    static void CG_SVROAD_CRAZY(s32 gameId) { send(MessageType::CG_SVROAD_CRAZY, gameId); }
    /// Adds hit points.
    static void CG_SVROAD_ADDJETTON(s32 gameId) { send(MessageType::CG_SVROAD_ADDJETTON, gameId); }
    /// Gestures are 1 to 3.
    static void CG_SVROAD_START(s32 gameId, s32 gesture, s32 alwaysOne) {
        send(MessageType::CG_SVROAD_START, gameId, gesture, alwaysOne);
    }
};
