#pragma once

#include "net/base/Sender.h"

/// Formations.
struct ArrayCGMessage final : private Sending {
    /// 0 leaves the formation to the server.
    static void CG_SHOW_ARRAY_PANEL(s32 arrayId) { send(MessageType::CG_SHOW_ARRAY_PANEL, arrayId); }
    /// Slots are 0 to 8; -1 takes the secretary out.
    static void CG_MOVE_SECRETARY_IN_ARRAY(Long secretaryId, s32 arrayId, s32 slot) {
        send(MessageType::CG_MOVE_SECRETARY_IN_ARRAY, secretaryId, arrayId, slot);
    }
    static void CG_SET_DEFAULT_ARRAY(s32 arrayId) { send(MessageType::CG_SET_DEFAULT_ARRAY, arrayId); }
    static void CG_UPGRADE_ARRAY(s32 arrayId) { send(MessageType::CG_UPGRADE_ARRAY, arrayId); }
};
