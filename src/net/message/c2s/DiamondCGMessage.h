#pragma once

#include "net/base/Sender.h"

/// Gems. An inlay position is 0 to 5, a reset line 0 to 2.
struct DiamondCGMessage final : private Sending {
    static void CG_EMBEDED_DIAMOND(s16 bagId, s16 cell, Long secretaryId) {
        send(MessageType::CG_EMBEDED_DIAMOND, bagId, cell, secretaryId);
    }
    static void CG_UNMOUNT_DIAMOND(Long secretaryId, s32 position) {
        send(MessageType::CG_UNMOUNT_DIAMOND, secretaryId, position);
    }
    /// Direction 0 is towards the position, 1 towards the gem bag. With bag 0 the cell is another position.
    static void CG_SWAP_DIAMOND(s16 bagId, s16 cell, Long secretaryId, s16 position, s16 direction) {
        send(MessageType::CG_SWAP_DIAMOND, bagId, cell, secretaryId, position, direction);
    }
    static void CG_WASH_DIAMOND_PANNEL_CONTENT(Long secretaryId, s16 position) {
        send(MessageType::CG_WASH_DIAMOND_PANNEL_CONTENT, secretaryId, position);
    }
    /// Resets the gem's attributes.
    static void CG_WASH_DIAMOND(Long secretaryId, s16 position) {
        send(MessageType::CG_WASH_DIAMOND, secretaryId, position);
    }
    static void CG_ACTIVE_DIAMOD_PROPERTY(Long secretaryId, s16 position, s16 line) {
        send(MessageType::CG_ACTIVE_DIAMOD_PROPERTY, secretaryId, position, line);
    }
    /// 0 when the lock box is now ticked, 1 when it is not.
    static void CG_CHANGE_LOCK_DIAMOD(Long secretaryId, s16 position, s16 line, s16 unlocked) {
        send(MessageType::CG_CHANGE_LOCK_DIAMOD, secretaryId, position, line, unlocked);
    }
    static void CG_DIAMOND_PACKAGE_PANNEL(Long secretaryId) {
        send(MessageType::CG_DIAMOND_PACKAGE_PANNEL, secretaryId);
    }
    /// An inlaid gem has bag 0, and its position for a cell.
    static void CG_SELL_DIAMOND(s16 bagId, s16 cell, Long secretaryId, s16 cellAgain, s16 inlaid) {
        send(MessageType::CG_SELL_DIAMOND, bagId, cell, secretaryId, cellAgain, inlaid);
    }
    static void CG_DIAMOND_SHOP() { send(MessageType::CG_DIAMOND_SHOP); }
    static void CG_BUY_DIAMOND(s32 offerId) { send(MessageType::CG_BUY_DIAMOND, offerId); }
    static void CG_DIAMOND_BAG_TIP(s16 bagId, s16 cell, Long secretaryId) {
        send(MessageType::CG_DIAMOND_BAG_TIP, bagId, cell, secretaryId);
    }
    static void CG_DIAMOND_ITEM_TIP(Long secretaryId, s32 position) {
        send(MessageType::CG_DIAMOND_ITEM_TIP, secretaryId, position);
    }
};
