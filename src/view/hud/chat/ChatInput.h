#pragma once

#include "components/InputText.h"

/// The field in which a line is typed. A line that begins "/name " is a whisper to that player.
class ChatInput final : public InputText {
public:
    ChatInput(Size box, int textSize, int mostCharacters);

    /// A line that is no whisper goes to `scope`, a `ChatScrope`; without one it is thrown away.
    void send(std::optional<int> scope);
    /// Writes the whisper prefix and takes the focus.
    void beginWhisper(const std::string& name);

private:
    void writePrefix(const std::string& name);
};
