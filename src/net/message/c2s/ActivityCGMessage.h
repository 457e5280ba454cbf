#pragma once

#include "net/base/Sender.h"

/// The event list and the discount festival.
namespace ActivityCGMessage {

inline void CG_ACTIVITY_LIST() { send(MessageType::CG_ACTIVITY_LIST); }
inline void CG_CLICK_ACITVITY(s32 activityId) { send(MessageType::CG_CLICK_ACITVITY, activityId); }
inline void CG_DISCOUNTRATE_LIST() { send(MessageType::CG_DISCOUNTRATE_LIST); }

}  // namespace ActivityCGMessage
