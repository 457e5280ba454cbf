#include "view/hud/chat/ChatInput.h"

#include "net/message/c2s/ChatCGMessage.h"
#include "shell/constants/MessageKinds.h"

namespace {

constexpr std::string_view blanks = " \t\r\n\f\v";

/// Other clients show a line as mark-up, and expect only these two to be escaped.
std::string withoutBrackets(std::string_view text) {
    std::string result;
    for (const char c : text) result += c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    return result;
}

/// The scope is a `ChatScrope`; only a whisper names a target. The text is escaped already.
void say(int scope, const std::string& targetName, const std::string& text) {
    ChatCGMessage::CG_CHAT_MSG(scope, targetName, Long(), "", Long(), text, 0);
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
        say(ChatScrope::SILIAO, name, words);
        return writePrefix(name);
    }
    if (scope) say(*scope, "", line);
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
