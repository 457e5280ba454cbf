#pragma once

#include "net/message/s2c/ChatGCMessage.h"

/// Turns a chat message into one line of mark-up.
namespace ChatContentFormatter {

/// Empty for an unknown scope. The text stays mark-up: its sender has escaped it, and the server may add links.
std::string formatChatContent(const gc::GC_CHAT_MSG_TWO& message);
std::string formatCommerceNoticeMessage(const std::string& markup);
/// A notice as a message of the scope `NOTICE` or `COMMERCE_NOTICE`.
gc::GC_CHAT_MSG_TWO notice(int scope, const std::string& markup);

}  // namespace ChatContentFormatter
