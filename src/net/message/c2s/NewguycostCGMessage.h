#pragma once

#include "net/base/Sender.h"

/// The spending guide for new players.
namespace NewguycostCGMessage {

inline void CG_NEW_GUY_COST_PANEL() { send(MessageType::CG_NEW_GUY_COST_PANEL); }

}  // namespace NewguycostCGMessage
