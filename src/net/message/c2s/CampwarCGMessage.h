#pragma once

#include "net/base/Sender.h"

/// The camp war.
namespace CampwarCGMessage {

inline void CG_OPEN_CAMPWAR_PANEL() { send(MessageType::CG_OPEN_CAMPWAR_PANEL); }
inline void CG_CAMPWAR_JOIN() { send(MessageType::CG_CAMPWAR_JOIN); }
inline void CG_CAMPWAR_STOP() { send(MessageType::CG_CAMPWAR_STOP); }
inline void CG_CLOSE_CAMPWAR_PANEL() { send(MessageType::CG_CLOSE_CAMPWAR_PANEL); }
inline void CG_CAMPWAR_AUTO_JOIN() { send(MessageType::CG_CAMPWAR_AUTO_JOIN); }
/// The kind is always 1.
inline void CG_CAMPWAR_ENCOURAGE(s32 kind) { send(MessageType::CG_CAMPWAR_ENCOURAGE, kind); }
inline void CG_CAMPWAR_REPORT_END() { send(MessageType::CG_CAMPWAR_REPORT_END); }
inline void CG_CAMPWAR_ONEKEY_ENCOURAGE() { send(MessageType::CG_CAMPWAR_ONEKEY_ENCOURAGE); }

}  // namespace CampwarCGMessage
