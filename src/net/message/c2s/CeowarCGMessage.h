#pragma once

#include "net/base/Sender.h"

/// The CEO contest. War type 1 is the heaven bracket, 2 the earth bracket. A stage is named by the players left in it,
/// and its nodes count from 0, the left half first.
namespace CeowarCGMessage {

inline void CG_CLICK_CEOWAR_BTN() { send(MessageType::CG_CLICK_CEOWAR_BTN); }
inline void CG_JOIN_CEOWAR() { send(MessageType::CG_JOIN_CEOWAR); }
inline void CG_CEOWAR_MY_REPORT_STAGE2() { send(MessageType::CG_CEOWAR_MY_REPORT_STAGE2); }
inline void CG_OPEN_CEOWAR_PANEL(s32 warType) { send(MessageType::CG_OPEN_CEOWAR_PANEL, warType); }
inline void CG_CEOWAR_USER_TIPS(Long playerId) { send(MessageType::CG_CEOWAR_USER_TIPS, playerId); }
inline void CG_CEOWAR_GET_REPORT_LIST(s32 warType, s32 stage, s32 nodeIndex) {
    send(MessageType::CG_CEOWAR_GET_REPORT_LIST, warType, stage, nodeIndex);
}
inline void CG_CEOWAR_READ_REPORT(Long reportId, s32 alwaysZero) {
    send(MessageType::CG_CEOWAR_READ_REPORT, reportId, alwaysZero);
}
inline void CG_CEOWAR_GET_BET_PANEL(s32 warType, s32 stage, s32 nodeIndex) {
    send(MessageType::CG_CEOWAR_GET_BET_PANEL, warType, stage, nodeIndex);
}
inline void CG_CEOWAR_BET(Long playerId, s32 amountIndex) { send(MessageType::CG_CEOWAR_BET, playerId, amountIndex); }
inline void CG_CEOWAR_MY_BET() { send(MessageType::CG_CEOWAR_MY_BET); }
inline void CG_CEOWAR_PRICE_RANK() { send(MessageType::CG_CEOWAR_PRICE_RANK); }
inline void CG_CEOWAR_RULE_DETAIL() { send(MessageType::CG_CEOWAR_RULE_DETAIL); }
inline void CG_CEOWAR_RANK_REWARD() { send(MessageType::CG_CEOWAR_RANK_REWARD); }
inline void CG_CEOWAR_WORLD_RANK_REWARD() { send(MessageType::CG_CEOWAR_WORLD_RANK_REWARD); }

}  // namespace CeowarCGMessage
