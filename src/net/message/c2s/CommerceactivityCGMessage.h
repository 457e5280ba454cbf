#pragma once

#include "net/base/Sender.h"

/// The chamber's event list.
namespace CommerceactivityCGMessage {

inline void CG_COMMERCE_ACTIVITY_LIST() { send(MessageType::CG_COMMERCE_ACTIVITY_LIST); }
inline void CG_CLICK_COMMERCE_ACITVITY(s32 activityId) { send(MessageType::CG_CLICK_COMMERCE_ACITVITY, activityId); }

}  // namespace CommerceactivityCGMessage
