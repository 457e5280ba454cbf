#pragma once

#include "net/base/Sender.h"

/// The month card.
namespace MonthcardCGMessage {

inline void CG_GET_MONTH_CARD() { send(MessageType::CG_GET_MONTH_CARD); }
inline void CG_GET_MONTH_CARD_PRIZE() { send(MessageType::CG_GET_MONTH_CARD_PRIZE); }
inline void CG_OPEN_MONTH_CARD_PANEL() { send(MessageType::CG_OPEN_MONTH_CARD_PANEL); }

}  // namespace MonthcardCGMessage
