#pragma once

#include "net/base/Sender.h"

/// Bags, enhancing, forging and the tooltips that the server composes.
namespace ItemCGMessage {

inline void CG_REQ_BAGINFO(s16 value, Long id) { send(MessageType::CG_REQ_BAGINFO, value, id); }
inline void CG_MOVE_ITEM(s16 fromBagId, s16 fromCell, s16 toBagId, s16 toCell, Long secretaryId) {
    send(MessageType::CG_MOVE_ITEM, fromBagId, fromCell, toBagId, toCell, secretaryId);
}
inline void CG_TIDY_BAG(s16 bagId) { send(MessageType::CG_TIDY_BAG, bagId); }
inline void CG_DROP_ITEM(s16 value1, s16 value2) { send(MessageType::CG_DROP_ITEM, value1, value2); }
/// Uses, wears or takes off an item; the id is zero when no secretary is concerned.
inline void CG_USE_ITEM(s16 bagId, s16 cell, Long secretaryId) {
    send(MessageType::CG_USE_ITEM, bagId, cell, secretaryId);
}
inline void CG_SELL_ITEM(s16 bagId, s16 cell, s32 count) { send(MessageType::CG_SELL_ITEM, bagId, cell, count); }
inline void CG_SPLIT_ITEM(s16 value1, s16 value2, s16 value3) {
    send(MessageType::CG_SPLIT_ITEM, value1, value2, value3);
}
inline void CG_REQ_ITEM_INFO(const std::string& text, Long id, s16 value) {
    send(MessageType::CG_REQ_ITEM_INFO, text, id, value);
}
inline void CG_SHOW_EQUIP_ENHANCE_PANEL() { send(MessageType::CG_SHOW_EQUIP_ENHANCE_PANEL); }
inline void CG_EQUIP_ENHANCE_INFO(const std::string& uuid) { send(MessageType::CG_EQUIP_ENHANCE_INFO, uuid); }
inline void CG_LEVEL_UP_EQUIP(const std::string& uuid, s8 alwaysZero) {
    send(MessageType::CG_LEVEL_UP_EQUIP, uuid, alwaysZero);
}
inline void CG_LEVEL_DOWN_EQUIP(const std::string& text) { send(MessageType::CG_LEVEL_DOWN_EQUIP, text); }
/// Unlocks a cell of the item bag.
inline void CG_OPEN_BAG_ITEM(s16 cell) { send(MessageType::CG_OPEN_BAG_ITEM, cell); }
inline void CG_ITEM_FREEZE(const std::string& text) { send(MessageType::CG_ITEM_FREEZE, text); }
inline void CG_ITEM_CANCEl_FREEZE(const std::string& text) { send(MessageType::CG_ITEM_CANCEl_FREEZE, text); }
/// Forges; the uuid is that of the first record of the forge list.
inline void CG_MEDAL_SYNTHETIC(const std::string& uuid) { send(MessageType::CG_MEDAL_SYNTHETIC, uuid); }
inline void CG_GET_ITEM_ROUTE(s32 templateId) { send(MessageType::CG_GET_ITEM_ROUTE, templateId); }
inline void CG_SYNTHETIC_TIPS(const std::string& scrollUuid) { send(MessageType::CG_SYNTHETIC_TIPS, scrollUuid); }
inline void CG_GET_ITEM_INFO_TIPS(s32 templateId, const std::string& properties) {
    send(MessageType::CG_GET_ITEM_INFO_TIPS, templateId, properties);
}
/// Forges with diamonds.
inline void CG_MEDAL_SYNTHETIC_BY_BOND(const std::string& uuid) { send(MessageType::CG_MEDAL_SYNTHETIC_BY_BOND, uuid); }
/// Mode 1 clears the cool-down by itself, mode 2 enhances to the top level.
inline void CG_LEVEL_UP_EQUIP_ONE_KEY(const std::string& uuid, s32 alwaysZero, s32 mode, s32 cdType, s32 alsoZero) {
    send(MessageType::CG_LEVEL_UP_EQUIP_ONE_KEY, uuid, alwaysZero, mode, cdType, alsoZero);
}

}  // namespace ItemCGMessage
