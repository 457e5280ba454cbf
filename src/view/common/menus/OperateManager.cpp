#include "view/common/menus/OperateManager.h"

#include "lang/Texts.h"
#include "model/FriendModelLocator.h"
#include "net/message/c2s/FlowersCGMessage.h"
#include "net/message/c2s/PlayerCGMessage.h"
#include "net/message/c2s/RelationCGMessage.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/menus/OperateContiner.h"
#include "view/contracts/IFriendPanel.h"

namespace {

using namespace RelationCGMessage;
using FlowersCGMessage::CG_OPEN_FLOWERSPNAL;

constexpr int infoText = 32, befriendText = 133, blacklistText = 110;  // Info, Befriend, Blacklist
constexpr const char* flowerText = "send_Flower";                      // Flower

/// The details window comes with the answer, and shows the panel again when it closes.
void askInfo(Long id, PanelType backTo) {
    CG_QUERY_FRIEND_INFO(id);
    FriendModelLocator::getInstance()->checkPanelName = int(backTo);
}

void openFriendChat() {
    if (const auto panel = PanelManager::getInstance()->getPanelByType<IFriendPanel>(PanelType::PANEL_FRIEND))
        panel->showFriendChatPanel();
}

std::string orBlank(const std::string& text) { return text.empty() ? " " : text; }

}  // namespace

void OperateManager::setChatPlayer(Long id, std::string name) {
    chakWithId_ = true;
    chatPlayerId_ = id;
    chatPlayerName_ = std::move(name);
}

void OperateManager::setChatPlayer(std::string idText, std::string name) {
    chakWithId_ = false;
    chatPlayerIdText_ = std::move(idText);
    chatPlayerName_ = std::move(name);
}

void OperateManager::showChatOperate(Point at, bool withReport, Callback<void(const std::string&)> onPrivateChat) {
    std::vector<Row> rows{
        {tr(infoText), {this, &OperateManager::askChatPlayerInfo}},
        {tr(befriendText), {this, [this] { CG_ADD_FRIEND(chatPlayerName_); }}},
        {tr(flowerText), {this, &OperateManager::offerChatPlayerFlowers}},
        {tr(blacklistText), {this, [this] { CG_ADD_BLACKLIST(chatPlayerName_); }}},
        {tr(266), {this, [this, onPrivateChat] { onPrivateChat(chatPlayerName_); }}},  // Set as Private Chat
    };
    if (withReport) rows.push_back({tr(157), {this, &OperateManager::reportChatPlayer}});  // Expose
    show(at, std::move(rows));
}

void OperateManager::showFriendOperate(Point at, bool isFriend) {
    const auto unfriend = onFriend([](auto& player) { CG_REMOVE_FRIEND(player.charId); });
    const auto pardon = onFriend([](auto& player) { CG_REMOVE_BLACKLIST(player.charId); });
    show(at, {
                 {tr(104), {this, &openFriendChat}, isFriend},  // Chat
                 {tr(infoText), onFriend([](auto& player) { askInfo(player.charId, PanelType::PANEL_FRIEND); })},
                 {tr(befriendText), onFriend([](auto& player) { CG_ADD_FRIEND(player.charName); }), !isFriend},
                 {tr(flowerText), onFriend([](auto& player) { CG_OPEN_FLOWERSPNAL(player.charId); }), isFriend},
                 {tr(blacklistText), onFriend([](auto& player) { CG_ADD_BLACKLIST(player.charName); }), isFriend},
                 {tr(44), isFriend ? unfriend : pardon},  // Delete from list
             });
}

void OperateManager::showRankOperate(Point at) {
    show(at, {
                 {tr(infoText), onRankedPlayer([](Long id) { askInfo(id, PanelType::PANEL_RANK); })},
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

void OperateManager::askChatPlayerInfo() {
    chakWithId_ ? CG_QUERY_FRIEND_INFO(chatPlayerId_) : CG_QUERY_FRIEND_INFO_BY_STR_ID(chatPlayerIdText_);
}

void OperateManager::offerChatPlayerFlowers() {
    chakWithId_ ? CG_OPEN_FLOWERSPNAL(chatPlayerId_)
                : FlowersCGMessage::CG_OPEN_FLOWERSPNAL_ROLEUUID_STR(chatPlayerIdText_);
}

void OperateManager::reportChatPlayer() {
    const Long id = chakWithId_ ? chatPlayerId_ : Long::fromString(chatPlayerIdText_);
    PlayerCGMessage::CG_REPORT_PLAYER(chatPlayerChatScope, id, chatPlayerName_, orBlank(chatPlayerChatMsg),
                                      orBlank(chatPlayerJuBaoFlag));
}
