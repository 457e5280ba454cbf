#pragma once

#include <deque>
#include <map>
#include <optional>

#include "model/IModel.h"
#include "net/message/data/RelationData.h"
#include "platform/Held.h"
#include "platform/Signal.h"

/// Friends, blacklisted players and private chats.
class FriendModelLocator final : public Model<FriendModelLocator> {
public:
    /// A line of a private chat, as the server sent it; the chat draws it.
    struct ChatLine {
        std::string text;
        std::string senderName;  // unused for the player's own line
        std::string time;
        bool own = false;
    };
    using ChatLines = std::deque<ChatLine>;  // oldest first
    static constexpr int online = 1, offline = 2;
    static constexpr std::size_t messageItemNum = 10000;  // lines kept of each partner

    /// Merges: a player who is held but not listed stays.
    void saveAllFriendsMsg(const std::vector<Ref<RelationInfoData>>& relations);
    void addOneFriend(RelationInfoData* relation) { relations_[relation->charId] = relation; }
    void changeOneFriend(RelationInfoData* relation) { addOneFriend(relation); }
    void deleteOneFriend(Long id) { relations_.erase(id); }
    void friendOutLine(Long id, int relationType);
    /// What the friend list follows, each after the records above have changed.
    Signal<const std::vector<Ref<const RelationInfoData>>&> relationsListed;
    Signal<const RelationInfoData*> relationAdded, relationOnline;
    Signal<int, Long> relationRemoved;  // relation type, player
    Signal<Long, int> relationOffline;  // player, relation type
    const std::map<Long, Held<RelationInfoData>>& getAllFriendsMsg() const { return relations_; }
    Ref<const RelationInfoData> getOneFriendMsgById(Long id) const;

    void saveMsgById(Long partnerId, ChatLine line, std::string partnerName, int partnerLevel);
    /// Files a line that came in, stamped with `messageTime`, under the partner whose chat it belongs to: the
    /// sender's, or for the player's own line (the zero id) the one that `chooseChatPartner` named. Before any chat was
    /// opened every line goes under its sender. Answers the partner.
    Long fileIncomingLine(Long senderId, std::string text, std::string senderName, int senderLevel);
    Signal<Long> lineFiled;  // the partner
    /// A line from the server: raises `lineComing` with its sender, who then waits in `friendArr` and makes the friend
    /// button glow unless the friends window on view took the line as read (`readOnView`); then it is filed.
    void lineCame(Long senderId, std::string text, std::string senderName, int senderLevel);
    Signal<Long> lineComing;  // the sender of the line that comes, before it is filed
    /// The friends window's answer to `lineComing` while it is on view: the player has the line before them, so it
    /// waits for nobody.
    void readOnView() { comingRead_ = true; }
    const ChatLines& getMsgById(Long partnerId) const;
    const std::map<Long, ChatLines>& msgRecord() const { return chats_; }
    /// The partner as of the last saved line, who may be in no relation list.
    std::optional<RelationPanelInfo> getFriendMsgById(Long partnerId) const;

    /// Queues the partner in `friendArr()`, once.
    void addOneNewMessage(Long partnerId);
    /// The player's tap on the friend button: takes the partner who has waited longest, and ends the glow when
    /// nobody is left.
    std::optional<Long> takeUnread();
    /// The HUD's friend button glows from a line that comes to wait, until nobody waits: true as it starts, false as
    /// it ends.
    Signal<bool> unreadGlows;

    /// Drops the relations, the chats, the unread queue and the rankings' first entry, so that they do not pass to the
    /// next role or account. For the login to call: `clear()` keeps them.
    void forgetRole();

    Signal<> forgotten;  // after `forgetRole`

    const std::deque<Long>& friendArr() const { return waiting_; }  // partners whose messages wait, by first arrival
    void wait(std::deque<Long> partners) { waiting_ = std::move(partners); }
    std::string messageTime;  // of the lines that come next
    int rankIndex = 0;        // the entry that the rankings open on: 0 revenue, 1 reputation, 2 wins, 3 flowers

    /// The player's choice of whose chat is open, under whom the player's own lines are filed.
    void chooseChatPartner(Long partner) { chatPartner_ = partner; }

    /// What the friends' screens keep here: the lines that the player reads as they come, and whose chat is open. The
    /// friends define it beside those screens (`view/friends/FriendChoices.h`).
    class Choices;

private:
    std::deque<Long> waiting_;         // through the player's `takeUnread`
    std::optional<Long> chatPartner_;  // whose chat is open or was open last: the player's
    bool comingRead_ = false;          // of the line that comes, through `readOnView`
    std::map<Long, Held<RelationInfoData>> relations_;
    std::map<Long, ChatLines> chats_;
    std::map<Long, RelationPanelInfo> partners_;
};
