/*
 * Sends the sign-in page request and the sign-in, named by `signId`.
 */
#pragma once

#include "net/base/Sender.h"

/// The daily sign-in.
struct SigninCGMessage final : private Sending {
    static void CG_SIGNIN_PANNEL() { send(MessageType::CG_SIGNIN_PANNEL); }
    static void CG_SIGNIN(s32 signId) { send(MessageType::CG_SIGNIN, signId); }
};
