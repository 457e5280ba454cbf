#pragma once

#include "net/base/Sender.h"

/// Bags, enhancing, forging and the tooltips that the server composes.
struct ItemCGMessage final : private Sending {
    static void CG_REQ_BAGINFO(s16 value, Long id) { send(MessageType::CG_REQ_BAGINFO, value, id); }
    static void CG_MOVE_ITEM(s16 fromBagId, s16 fromCell, s16 toBagId, s16 toCell, Long secretaryId) {
        send(MessageType::CG_MOVE_ITEM, fromBagId, fromCell, toBagId, toCell, secretaryId);
    }
    static void CG_TIDY_BAG(s16 bagId) { send(MessageType::CG_TIDY_BAG, bagId); }
    static void CG_DROP_ITEM(s16 value1, s16 value2) { send(MessageType::CG_DROP_ITEM, value1, value2); }
    /// Uses, wears or takes off an item; the id is zero when no secretary is concerned.
    static void CG_USE_ITEM(s16 bagId, s16 cell, Long secretaryId) {
        send(MessageType::CG_USE_ITEM, bagId, cell, secretaryId);
    }
    static void CG_SELL_ITEM(s16 bagId, s16 cell, s32 count) { send(MessageType::CG_SELL_ITEM, bagId, cell, count); }
    static void CG_SPLIT_ITEM(s16 value1, s16 value2, s16 value3) {
        send(MessageType::CG_SPLIT_ITEM, value1, value2, value3);
    }
    static void CG_REQ_ITEM_INFO(const std::string& text, Long id, s16 value) {
        send(MessageType::CG_REQ_ITEM_INFO, text, id, value);
    }
    static void CG_SHOW_EQUIP_ENHANCE_PANEL() { send(MessageType::CG_SHOW_EQUIP_ENHANCE_PANEL); }
    static void CG_EQUIP_ENHANCE_INFO(const std::string& uuid) { send(MessageType::CG_EQUIP_ENHANCE_INFO, uuid); }
    static void CG_LEVEL_UP_EQUIP(const std::string& uuid, s8 alwaysZero) {
        send(MessageType::CG_LEVEL_UP_EQUIP, uuid, alwaysZero);
    }
    static void CG_LEVEL_DOWN_EQUIP(const std::string& text) { send(MessageType::CG_LEVEL_DOWN_EQUIP, text); }
    /// Unlocks a cell of the item bag.
    static void CG_OPEN_BAG_ITEM(s16 cell) { send(MessageType::CG_OPEN_BAG_ITEM, cell); }
    static void CG_ITEM_FREEZE(const std::string& text) { send(MessageType::CG_ITEM_FREEZE, text); }
    static void CG_ITEM_CANCEl_FREEZE(const std::string& text) { send(MessageType::CG_ITEM_CANCEl_FREEZE, text); }
    /// Forges; the uuid is that of the first record of the forge list.
    static void CG_MEDAL_SYNTHETIC(const std::string& uuid) { send(MessageType::CG_MEDAL_SYNTHETIC, uuid); }
    static void CG_GET_ITEM_ROUTE(s32 templateId) { send(MessageType::CG_GET_ITEM_ROUTE, templateId); }
    static void CG_SYNTHETIC_TIPS(const std::string& scrollUuid) { send(MessageType::CG_SYNTHETIC_TIPS, scrollUuid); }
    static void CG_GET_ITEM_INFO_TIPS(s32 templateId, const std::string& properties) {
        send(MessageType::CG_GET_ITEM_INFO_TIPS, templateId, properties);
    }
    /// Forges with diamonds.
    static void CG_MEDAL_SYNTHETIC_BY_BOND(const std::string& uuid) {
        send(MessageType::CG_MEDAL_SYNTHETIC_BY_BOND, uuid);
    }
    /// Mode 1 clears the cool-down by itself, mode 2 enhances to the top level.
    static void CG_LEVEL_UP_EQUIP_ONE_KEY(const std::string& uuid, s32 alwaysZero, s32 mode, s32 cdType, s32 alsoZero) {
        send(MessageType::CG_LEVEL_UP_EQUIP_ONE_KEY, uuid, alwaysZero, mode, cdType, alsoZero);
    }
};
