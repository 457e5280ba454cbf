#pragma once

#include "net/message/s2c/ArrayGCMessage.h"

/// The formations.
struct ArrayHandler {
    /// Stores the list and the shown formation, which becomes the default when it is one or when none is held.
    static void GC_SHOW_ARRAY_PANEL(const gc::GC_SHOW_ARRAY_PANEL& message);
};
