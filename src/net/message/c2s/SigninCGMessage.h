#pragma once

#include "net/base/Sender.h"

/// The daily sign-in.
namespace SigninCGMessage {

inline void CG_SIGNIN_PANNEL() { send(MessageType::CG_SIGNIN_PANNEL); }
inline void CG_SIGNIN(s32 signId) { send(MessageType::CG_SIGNIN, signId); }

}  // namespace SigninCGMessage
