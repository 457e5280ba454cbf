#pragma once

#include "net/base/Sender.h"

/// The recharge rebate and its safe.
namespace RewardCGMessage {

inline void CG_DAY_CHONG_REWARD() { send(MessageType::CG_DAY_CHONG_REWARD); }
inline void CG_GET_REWARD_TODAY(s32 rewardId) { send(MessageType::CG_GET_REWARD_TODAY, rewardId); }
inline void CG_DAY_CHONG_REWARD_CASE() { send(MessageType::CG_DAY_CHONG_REWARD_CASE); }
inline void CG_GET_REWARD_IN_CASE(const std::string& uuid) { send(MessageType::CG_GET_REWARD_IN_CASE, uuid); }

}  // namespace RewardCGMessage
