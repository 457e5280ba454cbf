#include "view/common/menus/OperateManager.h"

#include "lang/Texts.h"
#include "net/message/c2s/FlowersCGMessage.h"
#include "net/message/c2s/PlayerCGMessage.h"
#include "net/message/c2s/RelationCGMessage.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/ChatManager.h"
#include "view/common/menus/OperateContiner.h"
#include "view/contracts/IFriendPanel.h"

namespace {

using namespace RelationCGMessage;
using FlowersCGMessage::CG_OPEN_FLOWERSPNAL;

constexpr int infoText = 32, befriendText = 133, blacklistText = 110;  // Info, Befriend, Blacklist
constexpr const char* flowerText = "send_Flower";                      // Flower

void openFriendChat() {
    if (const auto panel = PanelManager::getInstance()->getPanelByType<IFriendPanel>(PanelType::PANEL_FRIEND))
        panel->showFriendChatPanel();
}

std::string orBlank(const std::string& text) { return text.empty() ? " " : text; }

}  // namespace

void OperateManager::showChatOperate(ChatPlayer player, Ask ask) {
    chatPlayer_ = std::move(player);
    reported_ = std::move(ask.report);
    wayBack_ = std::move(ask.wayBack);
    const auto whisper = ask.whisper
                             ? ask.whisper
                             : Callback<void(const std::string&)>{ChatManager::getInstance(), &ChatManager::whisperTo};
    const auto byId = [this](auto&& sendById, auto&& sendByText) {
        return Callback<>{this, [this, sendById, sendByText] {
                              if (const Long* id = std::get_if<Long>(&chatPlayer_.id)) return sendById(*id);
                              sendByText(std::get<std::string>(chatPlayer_.id));
                          }};
    };
    std::vector<Row> rows{
        {tr(infoText), byId([this](Long id) { PlayerDetails::ask(id, wayBack_); },
                            [this](const std::string& id) { PlayerDetails::ask(id, wayBack_); })},
        {tr(befriendText), {this, [this] { CG_ADD_FRIEND(chatPlayer_.name); }}},
        {tr(flowerText), byId([](Long id) { CG_OPEN_FLOWERSPNAL(id); },
                              [](const std::string& id) { FlowersCGMessage::CG_OPEN_FLOWERSPNAL_ROLEUUID_STR(id); })},
        {tr(blacklistText), {this, [this] { CG_ADD_BLACKLIST(chatPlayer_.name); }}},
        {tr(266), {this, [this, whisper] { whisper(chatPlayer_.name); }}},  // Set as Private Chat
    };
    if (reported_) rows.push_back({tr(157), {this, &OperateManager::reportChatPlayer}});  // Expose
    show(ask.at, std::move(rows));
}

void OperateManager::showFriendOperate(Point at, bool isFriend, PlayerDetails::WayBack wayBack) {
    wayBack_ = std::move(wayBack);
    const auto unfriend = onFriend([](auto& player) { CG_REMOVE_FRIEND(player.charId); });
    const auto pardon = onFriend([](auto& player) { CG_REMOVE_BLACKLIST(player.charId); });
    show(at, {
                 {tr(104), {this, &openFriendChat}, isFriend},  // Chat
                 {tr(infoText),
                  {this,
                   [this] {
                       if (friendMsg) PlayerDetails::ask(friendMsg->charId, wayBack_);
                   }}},
                 {tr(befriendText), onFriend([](auto& player) { CG_ADD_FRIEND(player.charName); }), !isFriend},
                 {tr(flowerText), onFriend([](auto& player) { CG_OPEN_FLOWERSPNAL(player.charId); }), isFriend},
                 {tr(blacklistText), onFriend([](auto& player) { CG_ADD_BLACKLIST(player.charName); }), isFriend},
                 {tr(44), isFriend ? unfriend : pardon},  // Delete from list
             });
}

void OperateManager::showRankOperate(Point at, PlayerDetails::WayBack wayBack) {
    wayBack_ = std::move(wayBack);
    show(at, {
                 {tr(infoText),
                  {this,
                   [this] {
                       if (rankPlayerId) PlayerDetails::ask(*rankPlayerId, wayBack_);
                   }}},
                 {tr(befriendText), {this, [this] { CG_ADD_FRIEND(rankPlayerName); }}},
                 {tr(flowerText), onRankedPlayer(&CG_OPEN_FLOWERSPNAL)},
             });
}

void OperateManager::show(Point at, std::vector<Row> rows) {
    std::vector<std::string> labels;
    std::vector<bool> enabled;
    for (const Row& row : rows) {
        labels.push_back(row.label);
        enabled.push_back(row.enabled);
    }
    OperateContiner::getInstance()->show(at, labels, {this, [rows](int row) { rows.at(row).action(); }}, enabled);
}

Callback<> OperateManager::onFriend(void (*operation)(const RelationInfoData&)) {
    return {this, [this, operation] {
                if (friendMsg) operation(*friendMsg);
            }};
}

Callback<> OperateManager::onRankedPlayer(void (*operation)(Long)) {
    return {this, [this, operation] {
                if (rankPlayerId) operation(*rankPlayerId);
            }};
}

void OperateManager::reportChatPlayer() {
    if (!reported_) return;
    const Long* id = std::get_if<Long>(&chatPlayer_.id);
    PlayerCGMessage::CG_REPORT_PLAYER(reported_->scope,
                                      id ? *id : Long::fromString(std::get<std::string>(chatPlayer_.id)),
                                      chatPlayer_.name, orBlank(reported_->text), orBlank(reported_->flag));
}
