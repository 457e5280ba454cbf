#pragma once

#include <array>
#include <string>
#include <vector>

/// What a player can read and write to, in the order in which the views offer them.
enum class ChatChannel { World, Whisper, Chamber };

/// The `ChatScrope` of a channel.
int scopeOf(ChatChannel channel);

/// The latest lines of each channel, oldest first. The world channel has every line.
class ChatLog {
public:
    static constexpr std::size_t mostLines = 21;

    void add(int scope, const std::string& line);
    void clear(ChatChannel channel) { list(channel).clear(); }

    const std::vector<std::string>& lines(ChatChannel channel) const { return lists_.at(std::size_t(channel)); }
    /// Empty without lines.
    std::string newest(ChatChannel channel) const;
    /// Each line followed by a break.
    std::string joined(ChatChannel channel) const;

private:
    std::vector<std::string>& list(ChatChannel channel) { return lists_.at(std::size_t(channel)); }
    void append(ChatChannel channel, const std::string& line);

    std::array<std::vector<std::string>, 3> lists_;
};
