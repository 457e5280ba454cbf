/*
 * Sends the single argument-free request that opens the settings panel.
 */
#pragma once

#include "net/base/Sender.h"

/// The settings menu.
struct SettingsCGMessage final : private Sending {
    static void CG_SETTINGS_OPEN_PANEL() { send(MessageType::CG_SETTINGS_OPEN_PANEL); }
};
