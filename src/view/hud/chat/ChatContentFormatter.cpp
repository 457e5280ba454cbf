/*
 * Builds a line by putting coloured pieces side by side: a channel head, a linked name where a
 * player speaks, then the text. formatChatContent() picks the colours and pieces by the message's
 * channel, and whisper() also by who is reading. notice() wraps bare markup in a message, so that
 * notices can take the same route as chat lines.
 */
#include "view/hud/chat/ChatContentFormatter.h"

#include "components/Pick.h"
#include "lang/Texts.h"
#include "model/PlayerDataLocator.h"
#include "platform/text/Markup.h"
#include "shell/GameConfig.h"
#include "shell/constants/MessageKinds.h"
#include "view/common/Labels.h"
#include "view/hud/chat/ChatLink.h"

namespace ChatContentFormatter {
namespace {

using Message = gc::GC_CHAT_MSG_TWO;

struct Look {
    int textSize;
};
constexpr Look phoneLook{.textSize = 28};
constexpr Look tabletLook{.textSize = 12};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

constexpr Color white = 0xFFFFFF, orange = 0xFF6500, green = 0x33FF00, blue = 0x00B6FE, pink = 0xFF00FF,
                yellow = 0xFFF100;
constexpr int worldText = 289, chamberText = 549, whisperText = 302, noticeText = 87;

std::string inked(std::string_view markup, Color color) { return colored(markup, color, {.size = look().textSize}); }

std::string head(int textId) { return "[" + tr(textId) + "] "; }

// The link and the name are escaped here because they go into markup as plain values. The link
// also carries the message's text, tag and channel, which ChatLink later hands to the player menu
// for a report.
std::string nameLink(Long id, const std::string& name, const Message& message, Color color) {
    const std::string link = ChatLink::ofLine(id, name, message.text, message.tag, message.channel);
    return linked(escapeMarkup(link), inked(escapeMarkup(name), color));
}

std::string senderLink(const Message& message, Color color) {
    return nameLink(message.senderId, message.senderName, message, color);
}

std::string whisper(const Message& message) {
    const auto& player = PlayerDataLocator::getInstance()->humanInfo;
    // The player's own whisper links the target's name; one from someone else links the sender's.
    // Without player data it counts as the latter.
    if (player && player->UUID.get() == message.senderId) {
        return inked(head(whisperText) + tr(6), pink) +  // You said to
               nameLink(message.targetId, message.targetName, message, pink) +
               inked(tr(5811) + "  " + message.text, pink);  // said:
    }
    return inked(head(whisperText), pink) + senderLink(message, pink) +
           inked(tr(5) + "  " + message.text, pink);  // said to you:
}

}  // namespace

std::string formatChatContent(const Message& message) {
    switch (message.channel) {
        case ChatScrope::WORLD:
            return inked(head(worldText), orange) + senderLink(message, green) + inked(":  " + message.text, white);
        case ChatScrope::SHANGHUI:
            return inked(head(chamberText), blue) + senderLink(message, blue) + inked(":  " + message.text, blue);
        case ChatScrope::SILIAO: return whisper(message);
        case ChatScrope::NOTICE: return inked(head(noticeText), yellow) + inked(message.text, white);
        case ChatScrope::COMMERCE_NOTICE: return formatCommerceNoticeMessage(message.text);
        default: return {};
    }
}

// Shares the chamber's head but prints it in yellow, which sets a notice apart from a member's
// blue line.
std::string formatCommerceNoticeMessage(const std::string& markup) {
    return inked(head(chamberText), yellow) + inked(markup, white);
}

Message notice(int scope, const std::string& markup) {
    Message message;
    message.channel = scope;
    message.text = markup;
    return message;
}

}  // namespace ChatContentFormatter
