#pragma once

#include "platform/Callback.h"
#include "platform/display/Node.h"
#include "shell/Long.h"

/// The links in chat lines: fields joined by "-". The first is a player's id, or a flag that only the server writes.
namespace ChatLink {

/// The link on the name in a line, which gives a report the line's own scope and report flag back.
std::string ofLine(Long playerId, std::string_view name, std::string_view text, std::string_view reportFlag, int scope);
/// Acts on a link that has just been tapped in `from`. A player's menu calls `whisperTo` for its private-chat entry.
void activate(const std::string& link, const Node* from, Callback<void(const std::string& name)> whisperTo);

}  // namespace ChatLink
