#pragma once

#include "net/base/Sender.h"

/// The personal dice.
namespace FortuneCGMessage {

inline void CG_OPEN_FORTUNE_PANEL() { send(MessageType::CG_OPEN_FORTUNE_PANEL); }
inline void CG_FORTUNE_ROLL_DICE() { send(MessageType::CG_FORTUNE_ROLL_DICE); }
inline void CG_FORTUNE_CHANGE_LUCK() { send(MessageType::CG_FORTUNE_CHANGE_LUCK); }
inline void CG_FORTUNE_RECEIVE_REWARD() { send(MessageType::CG_FORTUNE_RECEIVE_REWARD); }

}  // namespace FortuneCGMessage
