#pragma once

#include "net/base/Sender.h"

/// The settings menu.
namespace SettingsCGMessage {

inline void CG_SETTINGS_OPEN_PANEL() { send(MessageType::CG_SETTINGS_OPEN_PANEL); }

}  // namespace SettingsCGMessage
