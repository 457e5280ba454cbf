#pragma once

#include "net/base/Sender.h"

/// Passing one secretary's trained attributes on to another.
namespace HeritageCGMessage {

inline void CG_HERITAGE_BUTTON() { send(MessageType::CG_HERITAGE_BUTTON); }
inline void CG_HERITAGE_SECRETARY_LIST(Long secretaryId) { send(MessageType::CG_HERITAGE_SECRETARY_LIST, secretaryId); }
inline void CG_HERITAGE_SECRETARY_CALCULATE(Long passingId, Long receivingId, s32 withDiamonds) {
    send(MessageType::CG_HERITAGE_SECRETARY_CALCULATE, passingId, receivingId, withDiamonds);
}
inline void CG_HERITAGE_SECRETARY(Long passingId, Long receivingId, s32 withDiamonds) {
    send(MessageType::CG_HERITAGE_SECRETARY, passingId, receivingId, withDiamonds);
}

}  // namespace HeritageCGMessage
