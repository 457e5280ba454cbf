#pragma once

#include "net/base/Sender.h"

/// Replays of battle reports.
struct BattleCGMessage final : private Sending {
    /// `backFace` is the `FaceType` that the result screen returns to.
    static void CG_PLAY_BATTLE_REPORT(Long reportId, s32 backFace) {
        send(MessageType::CG_PLAY_BATTLE_REPORT, reportId, backFace);
    }
    static void CG_PLAY_BATTLE_REPORT_BY_STR_ID(const std::string& reportId, s32 backFace) {
        send(MessageType::CG_PLAY_BATTLE_REPORT_BY_STR_ID, reportId, backFace);
    }
};
