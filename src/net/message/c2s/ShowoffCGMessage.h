#pragma once

#include "net/base/Sender.h"

/// Showing an item off in the chat.
struct ShowoffCGMessage final : private Sending {
    static void CG_SHOW_ITEM(const std::string& uuid) { send(MessageType::CG_SHOW_ITEM, uuid); }
};
