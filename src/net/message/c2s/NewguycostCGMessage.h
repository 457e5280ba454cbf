#pragma once

#include "net/base/Sender.h"

/// The spending guide for new players.
struct NewguycostCGMessage final : private Sending {
    static void CG_NEW_GUY_COST_PANEL() { send(MessageType::CG_NEW_GUY_COST_PANEL); }
};
