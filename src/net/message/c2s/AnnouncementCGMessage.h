#pragma once

#include "net/base/Sender.h"

/// The game notices.
namespace AnnouncementCGMessage {

inline void CG_ANNOUNCEMENT_PANNEL() { send(MessageType::CG_ANNOUNCEMENT_PANNEL); }

}  // namespace AnnouncementCGMessage
