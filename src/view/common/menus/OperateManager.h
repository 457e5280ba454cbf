#pragma once

#include <optional>

#include "net/message/data/RelationData.h"
#include "platform/Callback.h"
#include "platform/Geometry.h"

/// The three menus of operations on another player. A screen names the player and then opens a menu at a stage point;
/// the fields are read when a row is tapped, and keep their values from menu to menu.
///
///     auto* menu = OperateManager::getInstance();
///     menu->setChatPlayer(id, name);
///     menu->showChatOperate(point, false, {ChatManager::getInstance(), &ChatManager::whisperTo});
class OperateManager final : public Object {
public:
    static OperateManager* getInstance() { return singleton<OperateManager>(); }

    /// Some links carry the id as a text; the server is then asked by that text.
    void setChatPlayer(Long id, std::string name);
    void setChatPlayer(std::string idText, std::string name);
    void showChatOperate(Point at, bool withReport = true, Callback<void(const std::string& name)> onPrivateChat = {});
    /// For `friendMsg`, who is on the friend list or else on the blacklist.
    void showFriendOperate(Point at, bool isFriend = true);
    void showRankOperate(Point at);

    // What a report says.
    std::string chatPlayerChatMsg, chatPlayerJuBaoFlag;
    int chatPlayerChatScope = 0;

    Ref<RelationInfoData> friendMsg;
    RelationPanelInfo friendChaterMsg;  // the partner of the friend chat

    std::optional<Long> rankPlayerId;
    std::string rankPlayerName;

private:
    struct Row {
        std::string label;
        Callback<> action;
        bool enabled = true;
    };

    void show(Point at, std::vector<Row> rows);
    void askChatPlayerInfo();
    void offerChatPlayerFlowers();
    void reportChatPlayer();
    Callback<> onFriend(void (*operation)(const RelationInfoData&));
    Callback<> onRankedPlayer(void (*operation)(Long id));

    bool chakWithId_ = true;
    Long chatPlayerId_;
    std::string chatPlayerIdText_, chatPlayerName_;
};
