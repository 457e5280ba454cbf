/*
 * Declares the static receiver of the daily sign-in message and keeps no state.
 */
#pragma once

#include "net/message/s2c/SigninGCMessage.h"

/// The daily sign-in.
struct SigninHandler {
    static void GC_SIGNIN_PANNEL(const gc::GC_SIGNIN_PANNEL& message);
};
