#pragma once

#include <deque>
#include <map>
#include <optional>

#include "model/IModel.h"
#include "net/message/data/RelationData.h"

class Node;

/// Friends, blacklisted players and private chats.
class FriendModelLocator final : public Model<FriendModelLocator> {
public:
    using ChatLines = std::deque<std::string>;  // mark-up, oldest first
    static constexpr int online = 1, offline = 2;
    static constexpr std::size_t messageItemNum = 10000;  // lines kept of each partner
    static constexpr int noPanel = -1;

    /// Merges: a player who is held but not listed stays.
    void saveAllFriendsMsg(const std::vector<Ref<RelationInfoData>>& relations);
    void addOneFriend(RelationInfoData* relation) { relations_[relation->charId] = relation; }
    void changeOneFriend(RelationInfoData* relation) { addOneFriend(relation); }
    void deleteOneFriend(Long id) { relations_.erase(id); }
    void friendOutLine(Long id, int relationType);
    const std::map<Long, Ref<RelationInfoData>>& getAllFriendsMsg() const { return relations_; }
    Ref<RelationInfoData> getOneFriendMsgById(Long id) const;

    void saveMsgById(Long partnerId, std::string line, std::string partnerName, int partnerLevel);
    const ChatLines& getMsgById(Long partnerId) const;
    const std::map<Long, ChatLines>& msgRecord() const { return chats_; }
    /// The partner as of the last saved line, who may be in no relation list.
    std::optional<RelationPanelInfo> getFriendMsgById(Long partnerId) const;

    /// Queues the partner in `friendArr`, once.
    void addOneNewMessage(Long partnerId);
    /// Starts the glow of `friendBtn`.
    void start();
    /// What a tap on the friend button does: takes the partner who has waited longest, and stops the glow when
    /// nobody is left.
    std::optional<Long> takeUnread();

    /// Drops the relations, the chats and the unread queue, so that they do not pass to the next role or account.
    /// For the login to call: `clear()` keeps them.
    void forgetRole();

    std::deque<Long> friendArr;  // partners whose messages wait, by first arrival
    Weak<Node> friendBtn;        // on the HUD
    int checkPanelName = 0;      // the `PanelType` that the player-details window reopens, or `noPanel`

private:
    void stopGlow();

    std::map<Long, Ref<RelationInfoData>> relations_;
    std::map<Long, ChatLines> chats_;
    std::map<Long, RelationPanelInfo> partners_;
};
