/*
 * Declares the handler that fills the settings menu.
 */
#pragma once

#include "net/message/s2c/SettingsGCMessage.h"

/// The settings menu.
struct SettingsHandler {
    static void GC_SETTINGS_PANEL(const gc::GC_SETTINGS_PANEL& message);
};
