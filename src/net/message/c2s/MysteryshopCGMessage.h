#pragma once

#include "net/base/Sender.h"

/// The mystery shop.
struct MysteryshopCGMessage final : private Sending {
    static void CG_ENTER_MYSTERY_SHOP() { send(MessageType::CG_ENTER_MYSTERY_SHOP); }
    static void CG_BUY_ITEM(s32 mysteryItemType) { send(MessageType::CG_BUY_ITEM, mysteryItemType); }
    /// Refreshes the goods for diamonds.
    static void CG_BOND_REFRESH() { send(MessageType::CG_BOND_REFRESH); }
};
