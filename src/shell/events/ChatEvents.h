#pragma once

#include <string>

#include "shell/NResponder.h"

namespace gc {
struct GC_CHAT_MSG_TWO;
}  // namespace gc

namespace ApplicationCMD {

/// A line for the chat.
inline constexpr BusEvent<gc::GC_CHAT_MSG_TWO> CHAT_LINE{"ApplicationCMD_chat_line"};
/// The server's mark-up for the notice channel of the chat.
inline constexpr BusEvent<std::string> CHAT_NOTICE{"ApplicationCMD_chat_notice"};
/// The server's mark-up for the chamber's channel of the chat.
inline constexpr BusEvent<std::string> CHAT_CHAMBER_NOTICE{"ApplicationCMD_chat_chamber_notice"};
/// The player has joined or left a chamber.
inline constexpr BusEvent<> CHAT_CHAMBER_CHANGED{"ApplicationCMD_chat_chamber_changed"};
/// Begins a whisper to the player of this name in the HUD's chat, as the chamber's member list asks.
inline constexpr BusEvent<std::string> CHAT_WHISPER_TO{"ApplicationCMD_chat_whisper_to"};

}  // namespace ApplicationCMD
