#pragma once

#include "net/message/s2c/OtherplatformGCMessage.h"

/// Points that the server awards on the channel's platform.
struct OtherplatformHandler {
    static void GC_OTHER_PLAT_FORM_EVENT(const gc::GC_OTHER_PLAT_FORM_EVENT& message);
};
