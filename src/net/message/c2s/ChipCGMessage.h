#pragma once

#include "net/base/Sender.h"

/// Chips. Equipment is named by its bag, its wearer (zero while it lies in the item bag) and its index in that bag.
struct ChipCGMessage final : private Sending {
    /// Unlocks a cell of the chip bag.
    static void CG_OPEN_CHIP_BAG(s16 cell) { send(MessageType::CG_OPEN_CHIP_BAG, cell); }
    static void CG_CHIP_EQUIP_BAG_ITEMS(s16 equipBagId, Long wearerId, s16 equipIndex) {
        send(MessageType::CG_CHIP_EQUIP_BAG_ITEMS, equipBagId, wearerId, equipIndex);
    }
    static void CG_SECTERY_CHIP_TIPS(Long secretaryId) { send(MessageType::CG_SECTERY_CHIP_TIPS, secretaryId); }
    static void CG_SECTERY_CHIP_INSTALL(s16 equipBagId, Long wearerId, s16 equipIndex, s16 chipCell) {
        send(MessageType::CG_SECTERY_CHIP_INSTALL, equipBagId, wearerId, equipIndex, chipCell);
    }
    static void CG_SECTERY_CHIP_UNLOAD(s16 equipBagId, Long wearerId, s16 equipIndex, s16 slot) {
        send(MessageType::CG_SECTERY_CHIP_UNLOAD, equipBagId, wearerId, equipIndex, slot);
    }
    /// Unlocks a chip slot of the equipment.
    static void CG_CHIP_BAGOPEN_SECTERY(s16 equipBagId, Long wearerId, s16 equipIndex) {
        send(MessageType::CG_CHIP_BAGOPEN_SECTERY, equipBagId, wearerId, equipIndex);
    }
    static void CG_CHIP_ITEM_COMPOSIT_SELECT(s16 chipCell) {
        send(MessageType::CG_CHIP_ITEM_COMPOSIT_SELECT, chipCell);
    }
    static void CG_CHIP_ITEM_COMPOSIT(s16 chipCell, s32 quantity) {
        send(MessageType::CG_CHIP_ITEM_COMPOSIT, chipCell, quantity);
    }
    static void CG_CHIP_ITEM_BOOK() { send(MessageType::CG_CHIP_ITEM_BOOK); }
    static void CG_CHIP_ITEM_TRANSFORM_SELECT(s16 chipCell) {
        send(MessageType::CG_CHIP_ITEM_TRANSFORM_SELECT, chipCell);
    }
    static void CG_CHIP_ITEM_TRANSFORM(s16 chipCell, s32 quantity, s32 targetTemplateId) {
        send(MessageType::CG_CHIP_ITEM_TRANSFORM, chipCell, quantity, targetTemplateId);
    }
};
