#pragma once

#include "net/base/Sender.h"

/// Repeated battles and sweeps.
struct CleanmissionCGMessage final : private Sending {
    /// Type 1 repeats a battle and names an enemy; type 2 sweeps an elite map and names its stage.
    static void CG_OPEN_CLEAN_MISSION_DLG(s32 cleanType, s32 target) {
        send(MessageType::CG_OPEN_CLEAN_MISSION_DLG, cleanType, target);
    }
    static void CG_CHECK_CLEAN_MISSION() { send(MessageType::CG_CHECK_CLEAN_MISSION); }
    static void CG_START_CLEAN_MISSION(s32 cleanType, s32 target, s32 repeats, s32 autoSell) {
        send(MessageType::CG_START_CLEAN_MISSION, cleanType, target, repeats, autoSell);
    }
    /// 0 when the window was closed.
    static void CG_STOP_CLEAN_MISSION(s32 byStopButton) { send(MessageType::CG_STOP_CLEAN_MISSION, byStopButton); }
    static void CG_FINISH_CLEAN_MISSION() { send(MessageType::CG_FINISH_CLEAN_MISSION); }
};
