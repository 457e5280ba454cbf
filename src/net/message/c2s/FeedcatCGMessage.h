#pragma once

#include "net/base/Sender.h"

/// The fortune cat.
namespace FeedcatCGMessage {

inline void CG_FEED_CAT_PANNEL_CONTENT() { send(MessageType::CG_FEED_CAT_PANNEL_CONTENT); }
inline void CG_FEED_ACTION(s32 foodType) { send(MessageType::CG_FEED_ACTION, foodType); }

}  // namespace FeedcatCGMessage
