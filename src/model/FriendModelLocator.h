#pragma once

#include <deque>
#include <map>
#include <optional>

#include "model/IModel.h"
#include "net/message/data/RelationData.h"
#include "platform/Signal.h"

class Node;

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
    Signal<const std::vector<Ref<RelationInfoData>>&> relationsListed;
    Signal<RelationInfoData*> relationAdded, relationOnline;
    Signal<int, Long> relationRemoved;  // relation type, player
    Signal<Long, int> relationOffline;  // player, relation type
    const std::map<Long, Ref<RelationInfoData>>& getAllFriendsMsg() const { return relations_; }
    Ref<RelationInfoData> getOneFriendMsgById(Long id) const;

    void saveMsgById(Long partnerId, ChatLine line, std::string partnerName, int partnerLevel);
    /// Files a line that came in, stamped with `messageTime`, under the partner whose chat it belongs to: the
    /// sender's, or for the player's own line (the zero id) the one that `chatPartner` names. Before any chat was
    /// opened every line goes under its sender. Answers the partner.
    Long fileIncomingLine(Long senderId, std::string text, std::string senderName, int senderLevel);
    Signal<Long> lineFiled;  // the partner
    /// A line from the server: its sender waits in `friendArr`, and the friend button glows, unless a screen that has
    /// the line on view answers `lineRead`; then it is filed.
    void lineCame(Long senderId, std::string text, std::string senderName, int senderLevel);
    /// Asked of the screens as a line comes: the one that shows it sets the flag, and the line waits for nobody.
    Signal<bool&> lineRead;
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

    Signal<> forgotten;  // after `forgetRole`

    std::deque<Long> friendArr;       // partners whose messages wait, by first arrival
    std::string messageTime;          // of the lines that come next
    std::optional<Long> chatPartner;  // whose chat is open or was open last
    int rankIndex = 0;                // the entry that the rankings open on: 0 revenue, 1 reputation, 2 wins, 3 flowers
    Weak<Node> friendBtn;             // on the HUD

private:
    void stopGlow();

    std::map<Long, Ref<RelationInfoData>> relations_;
    std::map<Long, ChatLines> chats_;
    std::map<Long, RelationPanelInfo> partners_;
};
