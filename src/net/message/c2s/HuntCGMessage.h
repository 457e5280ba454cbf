#pragma once

#include "net/base/Sender.h"

/// Hunting business souls, and the soul bag.
struct HuntCGMessage final : private Sending {
    static void CG_OPEN_HUNT() { send(MessageType::CG_OPEN_HUNT); }
    static void CG_CLOSE_HUNT() { send(MessageType::CG_CLOSE_HUNT); }
    static void CG_CLICK_HUNTER(s16 position) { send(MessageType::CG_CLICK_HUNTER, position); }
    static void CG_SELL_HUNT_ITEM(const std::vector<s16>& indexes) { send(MessageType::CG_SELL_HUNT_ITEM, indexes); }
    /// Picks up every hunted soul and sells the white ones.
    static void CG_SELL_ALL_HUNT_ITEM() { send(MessageType::CG_SELL_ALL_HUNT_ITEM); }
    static void CG_PICKUP_HUNT_ITEM(const std::vector<s16>& indexes) {
        send(MessageType::CG_PICKUP_HUNT_ITEM, indexes);
    }
    static void CG_PICKUP_ALL_HUNT_ITEM() { send(MessageType::CG_PICKUP_ALL_HUNT_ITEM); }
    /// Unlocks a cell of the soul bag.
    static void CG_OPEN_HUNT_ITEM(s16 cell) { send(MessageType::CG_OPEN_HUNT_ITEM, cell); }
    /// Merges the idle souls of the bag.
    static void CG_LICKUP_ALL_HUNT_ITEM(Long alwaysZero) { send(MessageType::CG_LICKUP_ALL_HUNT_ITEM, alwaysZero); }
    static void CG_VIP_OPEN_HUNTER() { send(MessageType::CG_VIP_OPEN_HUNTER); }
    static void CG_ONE_KEY_HUNT() { send(MessageType::CG_ONE_KEY_HUNT); }
    static void CG_SECTERY_HUNT_TIPS(Long secretaryId) { send(MessageType::CG_SECTERY_HUNT_TIPS, secretaryId); }
    static void CG_ONE_KEY_LICKUP_PURPLE(s32 ticked) { send(MessageType::CG_ONE_KEY_LICKUP_PURPLE, ticked); }
};
