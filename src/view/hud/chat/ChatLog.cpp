/*
 * Sorts each formatted line into the lists of the channels that show it and drops the oldest once
 * a list is full.
 */
#include "view/hud/chat/ChatLog.h"

#include "shell/constants/MessageKinds.h"

int scopeOf(ChatChannel channel) {
    // Indexed by ChatChannel, so the order must follow World, Whisper, Chamber.
    constexpr std::array scopes{ChatScrope::WORLD, ChatScrope::SILIAO, ChatScrope::SHANGHUI};
    return scopes.at(std::size_t(channel));
}

void ChatLog::add(int scope, const std::string& line) {
    append(ChatChannel::World, line);
    if (scope == ChatScrope::SILIAO) append(ChatChannel::Whisper, line);
    if (scope == ChatScrope::SHANGHUI || scope == ChatScrope::COMMERCE_NOTICE) append(ChatChannel::Chamber, line);
}

void ChatLog::append(ChatChannel channel, const std::string& line) {
    auto& kept = list(channel);
    // At 21 lines the first goes before the new one is added, so a list never grows past
    // mostLines.
    if (kept.size() == mostLines) kept.erase(kept.begin());
    kept.push_back(line);
}

std::string ChatLog::newest(ChatChannel channel) const { return lines(channel).empty() ? "" : lines(channel).back(); }

std::string ChatLog::joined(ChatChannel channel) const {
    std::string markup;
    for (const auto& line : lines(channel)) markup += line + "<br/>";
    return markup;
}
