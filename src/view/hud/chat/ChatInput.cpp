#include "view/hud/chat/ChatInput.h"

#include "shell/constants/MessageKinds.h"
#include "view/common/links/ChatManager.h"

namespace {

constexpr std::string_view blanks = " \t\r\n\f\v";

/// Other clients show a line as mark-up, and expect only these two to be escaped.
std::string withoutBrackets(std::string_view text) {
    std::string result;
    for (const char c : text) result += c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    return result;
}

}  // namespace

ChatInput::ChatInput(Size box, int textSize, int mostCharacters) : InputText(box.width, box.height, "") {
    setDefaultFormat({.size = double(textSize), .color = 0xFFFFFF});
    maxChars = mostCharacters;
}

void ChatInput::send(std::optional<int> scope) {
    const std::string line = withoutBrackets(text());
    if (line.find_first_not_of(blanks) == line.npos) return;

    const std::size_t nameEnd = line.find_first_of(blanks);
    if (line.starts_with('/') && nameEnd != line.npos) {
        const std::string name = line.substr(1, nameEnd - 1), words = line.substr(nameEnd + 1);
        if (name.empty() || words.empty()) return;
        ChatManager::getInstance()->sendMessage(ChatScrope::SILIAO, name, {}, words);
        return writePrefix(name);
    }
    if (scope) ChatManager::getInstance()->sendMessage(*scope, "", {}, line);
    setText("");
}

void ChatInput::beginWhisper(const std::string& name) {
    takeFocus();
    writePrefix(name);
}

void ChatInput::writePrefix(const std::string& name) {
    setText("/" + name + " ");
    setSelection(length(), length());
}
