#pragma once

#include "net/base/Sender.h"

/// The game notices.
struct AnnouncementCGMessage final : private Sending {
    static void CG_ANNOUNCEMENT_PANNEL() { send(MessageType::CG_ANNOUNCEMENT_PANNEL); }
};
