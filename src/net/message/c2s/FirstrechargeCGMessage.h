#pragma once

#include "net/base/Sender.h"

/// The first top-up gift.
namespace FirstrechargeCGMessage {

inline void CG_FIRST_RECHARGE() { send(MessageType::CG_FIRST_RECHARGE); }
inline void CG_GET_PRIZE() { send(MessageType::CG_GET_PRIZE); }

}  // namespace FirstrechargeCGMessage
