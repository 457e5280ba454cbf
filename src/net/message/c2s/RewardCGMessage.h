/*
 * Sends the rebate requests. A reward of the day is claimed by its s32 id, one in the safe by its
 * uuid string.
 */
#pragma once

#include "net/base/Sender.h"

/// The recharge rebate and its safe.
struct RewardCGMessage final : private Sending {
    static void CG_DAY_CHONG_REWARD() { send(MessageType::CG_DAY_CHONG_REWARD); }
    static void CG_GET_REWARD_TODAY(s32 rewardId) { send(MessageType::CG_GET_REWARD_TODAY, rewardId); }
    static void CG_DAY_CHONG_REWARD_CASE() { send(MessageType::CG_DAY_CHONG_REWARD_CASE); }
    static void CG_GET_REWARD_IN_CASE(const std::string& uuid) { send(MessageType::CG_GET_REWARD_IN_CASE, uuid); }
};
