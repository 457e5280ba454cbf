#pragma once

#include "net/base/Sender.h"

/// The chamber dice.
namespace GoodfortuneCGMessage {

inline void CG_ENTER_GOOD_FORTUNE() { send(MessageType::CG_ENTER_GOOD_FORTUNE); }
inline void CG_GOOD_FORTUNE_ROCK_DICE() { send(MessageType::CG_GOOD_FORTUNE_ROCK_DICE); }
inline void CG_GET_GOOD_FORTUNE_PRIZE(s32 rewardType) { send(MessageType::CG_GET_GOOD_FORTUNE_PRIZE, rewardType); }

}  // namespace GoodfortuneCGMessage
