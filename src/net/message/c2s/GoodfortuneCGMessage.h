/*
 * Enters the chamber dice, rolls them, and claims a prize, which the caller picks by its reward
 * type.
 */
#pragma once

#include "net/base/Sender.h"

/// The chamber dice.
struct GoodfortuneCGMessage final : private Sending {
    static void CG_ENTER_GOOD_FORTUNE() { send(MessageType::CG_ENTER_GOOD_FORTUNE); }
    static void CG_GOOD_FORTUNE_ROCK_DICE() { send(MessageType::CG_GOOD_FORTUNE_ROCK_DICE); }
    static void CG_GET_GOOD_FORTUNE_PRIZE(s32 rewardType) { send(MessageType::CG_GET_GOOD_FORTUNE_PRIZE, rewardType); }
};
