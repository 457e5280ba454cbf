#pragma once

#include "net/base/Sender.h"

/// The player character: cool-downs, gifts, VIP and stamina.
namespace HumanCGMessage {

inline void CG_ENTER_HOME() { send(MessageType::CG_ENTER_HOME); }
inline void CG_QUERY_HUMAN_INFO() { send(MessageType::CG_QUERY_HUMAN_INFO); }
/// Ends a running cool-down.
inline void CG_KILL_CD_TIME(s32 cdType, s32 slot) { send(MessageType::CG_KILL_CD_TIME, cdType, slot); }
/// Opens a closed slot of the cool-down queue.
inline void CG_ADD_CD(s16 cdType, s16 slot) { send(MessageType::CG_ADD_CD, cdType, slot); }
inline void CG_GIFT_OPEN() { send(MessageType::CG_GIFT_OPEN); }
inline void CG_VIP_INFO() { send(MessageType::CG_VIP_INFO); }
inline void CG_SHOW_CHARGE_PANEL() { send(MessageType::CG_SHOW_CHARGE_PANEL); }
/// Buys stamina.
inline void CG_BUY_POWER_TIME() { send(MessageType::CG_BUY_POWER_TIME); }
inline void CG_VIP_EVENT() { send(MessageType::CG_VIP_EVENT); }
inline void CG_BOOKMARK_GIFT() { send(MessageType::CG_BOOKMARK_GIFT); }
inline void CG_BOOKMARK_GIFT_GET() { send(MessageType::CG_BOOKMARK_GIFT_GET); }

}  // namespace HumanCGMessage
