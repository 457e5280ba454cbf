/*
 * Opens the jewel alliance, fights its floors singly or automatically, and moves on or refreshes.
 * The sell type goes with each battle request and is not stored here, so the caller has to pass it
 * again for every battle it starts.
 */
#pragma once

#include "net/base/Sender.h"

/// The jewel alliance floors. Sell type 0 keeps all gems, 1 sells the common ones, 2 sells all.
struct JewelryallanceCGMessage final : private Sending {
    static void CG_OPEN_JEWELRYALLIANCE() { send(MessageType::CG_OPEN_JEWELRYALLIANCE); }
    static void CG_AUTO_BATTLE_JEWELRYALLIANCE(s32 sellType) {
        send(MessageType::CG_AUTO_BATTLE_JEWELRYALLIANCE, sellType);
    }
    static void CG_BATTLE_JEWELRYALLIANCE(s32 sellType) { send(MessageType::CG_BATTLE_JEWELRYALLIANCE, sellType); }
    static void CG_CROSSING_JEWELRYALLIANCE_NEXT() { send(MessageType::CG_CROSSING_JEWELRYALLIANCE_NEXT); }
    static void CG_CROSSING_JEWELRYALLIANCE_REFRESH() { send(MessageType::CG_CROSSING_JEWELRYALLIANCE_REFRESH); }
    static void CG_JEWELRYALLIANCE_ACTIVITY_PICKUPSTONE(s32 buttonId) {
        send(MessageType::CG_JEWELRYALLIANCE_ACTIVITY_PICKUPSTONE, buttonId);
    }
};
