/*
 * Writes the link behind a player's name and acts on a link tapped in chat. ofLine() joins five
 * fields with the separator; activate() splits them again and lets the first field decide. A known
 * flag asks for an item tip, shows a player menu or sends a request, and anything else is read as
 * a player's hex id. Free text goes through packed() and back through unpacked(), so a dash typed
 * by a player cannot shift the fields.
 */
#include "view/hud/chat/ChatLink.h"

#include <fmt/format.h>
#include <optional>

#include "model/PlayerDataLocator.h"
#include "net/MessageType.h"
#include "net/message/c2s/CommercemeetingCGMessage.h"
#include "net/message/c2s/FirstrechargeCGMessage.h"
#include "net/message/c2s/ItemCGMessage.h"
#include "net/message/c2s/MonthcardCGMessage.h"
#include "platform/display/Stage.h"
#include "shell/constants/ConstantType.h"
#include "utils/StringUtil.h"
#include "view/common/menus/OperateManager.h"
#include "view/common/tips/AskedTips.h"

namespace {

using WhisperTo = Callback<void(const std::string&)>;

// Within a field a separator is written as the escape and a letter, and the escape is doubled. The server's own links
// hold no control characters, so they read as they stand.
constexpr char separator = '-', escape = '\x1B', escapedSeparator = 'd';

// The name "a-b" becomes a, escape, d, b: no separator is left for the split to cut at.
std::string packed(std::string_view field) {
    std::string result;
    for (const char c : field) {
        if (c == separator || c == escape) result += escape;
        result += c == separator ? escapedSeparator : c;
    }
    return result;
}

// An escape before d gives the separator, one before another character gives that character, and
// one at the very end stays as it is.
std::string unpacked(std::string_view field) {
    std::string result;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const bool escaped = field[i] == escape && i + 1 < field.size();
        if (escaped) ++i;
        result += escaped && field[i] == escapedSeparator ? separator : field[i];
    }
    return result;
}

// False while there is no player data, so an id then counts as someone else's.
bool isOwnId(const std::string& text) {
    const auto& player = PlayerDataLocator::getInstance()->humanInfo;
    return player && text == player->UUID.get().toHex();
}

void askItemTip(int templateId, const std::string& properties, const Node* from) {
    if (templateId == 0) return;
    AskedTips::ask(MessageType::GC_GET_ITEM_INFO_TIPS, from, Stage::instance()->pointer());
    ItemCGMessage::CG_GET_ITEM_INFO_TIPS(templateId, properties);
}

void showMenu(OperateManager::ChatPlayer player, WhisperTo whisperTo,
              std::optional<OperateManager::ReportedLine> report = {}) {
    OperateManager::getInstance()->showChatOperate(
        std::move(player),
        {.at = Stage::instance()->pointerPosition(), .whisper = std::move(whisperTo), .report = std::move(report)});
}

}  // namespace

std::string ChatLink::ofLine(Long playerId, std::string_view name, std::string_view text, std::string_view reportFlag,
                             int scope) {
    // The id and the scope go in unpacked; activate() reads them as fields 0 and 4.
    return fmt::format("{}-{}-{}-{}-{}", playerId.toHex(), packed(name), packed(text), packed(reportFlag), scope);
}

void ChatLink::activate(const std::string& link, const Node* from, WhisperTo whisperTo) {
    const std::vector<std::string> fields = StringUtil::split(link, separator);
    // A field that the link lacks reads as an empty string instead of running past the end.
    const auto field = [&](std::size_t index) { return index < fields.size() ? fields[index] : std::string(); };
    const std::string& first = fields.front();

    if (first == ConstantType::CHAT_EVENT_FLAG_10000) {
        if (fields.size() > 2) askItemTip(toInt(field(1)), field(2), from);
    } else if (first == ConstantType::CHAT_EVENT_FLAG_20000) {
        // If the link cannot be read as a player link, the second field serves as the id and the
        // name stays empty.
        const auto player = StringUtil::readPlayerLink(link).value_or(StringUtil::PlayerLink{field(1), ""});
        showMenu({player.id, player.name}, std::move(whisperTo));
    } else if (first == ConstantType::CHAT_EVENT_FLAG_40000) {
        CommercemeetingCGMessage::CG_OPEN_COMMERCEMEETING();
    } else if (first == ConstantType::CHAT_EVENT_FLAG_50000) {
        FirstrechargeCGMessage::CG_FIRST_RECHARGE();
    } else if (first == ConstantType::CHAT_EVENT_FLAG_60000) {
        // A tap on one's own name does nothing. Only this branch unpacks its fields and offers a
        // report.
        MonthcardCGMessage::CG_OPEN_MONTH_CARD_PANEL();
    } else if (!isOwnId(first)) {
        showMenu({Long::hexToLong(first), unpacked(field(1))}, std::move(whisperTo),
                 OperateManager::ReportedLine{unpacked(field(2)), unpacked(field(3)), toInt(field(4))});
    }
}
