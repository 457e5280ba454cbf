#pragma once

#include "net/base/Sender.h"

/// Formations.
namespace ArrayCGMessage {

/// 0 leaves the formation to the server.
inline void CG_SHOW_ARRAY_PANEL(s32 arrayId) { send(MessageType::CG_SHOW_ARRAY_PANEL, arrayId); }
/// Slots are 0 to 8; -1 takes the secretary out.
inline void CG_MOVE_SECRETARY_IN_ARRAY(Long secretaryId, s32 arrayId, s32 slot) {
    send(MessageType::CG_MOVE_SECRETARY_IN_ARRAY, secretaryId, arrayId, slot);
}
inline void CG_SET_DEFAULT_ARRAY(s32 arrayId) { send(MessageType::CG_SET_DEFAULT_ARRAY, arrayId); }
inline void CG_UPGRADE_ARRAY(s32 arrayId) { send(MessageType::CG_UPGRADE_ARRAY, arrayId); }

}  // namespace ArrayCGMessage
