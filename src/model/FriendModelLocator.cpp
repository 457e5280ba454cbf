/*
 * Holds relations, private chats and the queue of partners with unread lines. A line from the
 * server enters through `lineCame`, which asks its listeners whether it is already being read,
 * queues the sender if not, and passes it to `fileIncomingLine`, which picks the partner and
 * stores it through `saveMsgById`. `messageTime` must be set beforehand, because the stored line
 * copies it.
 */
#include "model/FriendModelLocator.h"

#include <algorithm>
#include <utility>

#include "model/Lookup.h"

void FriendModelLocator::saveAllFriendsMsg(const std::vector<Ref<RelationInfoData>>& relations) {
    for (const auto& relation : relations) addOneFriend(relation);
}

void FriendModelLocator::friendOutLine(Long id, int /*relationType*/) {
    if (auto* relation = pointerAt(relations_, id); relation && *relation) (*relation)->isOnline = offline;
}

Ref<const RelationInfoData> FriendModelLocator::getOneFriendMsgById(Long id) const {
    const auto* relation = pointerAt(relations_, id);
    return relation ? Ref<const RelationInfoData>(*relation) : nullptr;
}

void FriendModelLocator::saveMsgById(Long partnerId, ChatLine line, std::string partnerName, int partnerLevel) {
    ChatLines& lines = chats_[partnerId];
    // The oldest line goes before the new one is added, so a chat holds 10000 lines at most.
    if (lines.size() >= messageItemNum) lines.pop_front();
    lines.push_back(std::move(line));
    partners_[partnerId] = {partnerId, std::move(partnerName), partnerLevel};
}

Long FriendModelLocator::fileIncomingLine(Long senderId, std::string text, std::string senderName, int senderLevel) {
    const bool own = chatPartner_ && senderId == Long();
    const Long partner = own ? *chatPartner_ : senderId;
    saveMsgById(partner, {std::move(text), senderName, messageTime, own}, senderName, senderLevel);
    lineFiled.emit(partner);
    return partner;
}

void FriendModelLocator::lineCame(Long senderId, std::string text, std::string senderName, int senderLevel) {
    // An answer through `readOnView` counts only if it is given during the emit: the flag is
    // cleared before it, then read and cleared again right after, so an earlier answer cannot mark
    // this line as read.
    comingRead_ = false;
    lineComing.emit(senderId);
    if (!std::exchange(comingRead_, false) && senderId != Long()) {
        addOneNewMessage(senderId);
        unreadGlows.emit(true);
    }
    fileIncomingLine(senderId, std::move(text), std::move(senderName), senderLevel);
}

const FriendModelLocator::ChatLines& FriendModelLocator::getMsgById(Long partnerId) const {
    // Static, so that the reference returned for an unknown partner stays valid.
    static const ChatLines none;
    const ChatLines* lines = pointerAt(chats_, partnerId);
    return lines ? *lines : none;
}

std::optional<RelationPanelInfo> FriendModelLocator::getFriendMsgById(Long partnerId) const {
    return optionalAt(partners_, partnerId);
}

void FriendModelLocator::addOneNewMessage(Long partnerId) {
    if (partnerId == Long()) return;  // the player's own line waits for nobody
    if (std::find(waiting_.begin(), waiting_.end(), partnerId) == waiting_.end()) waiting_.push_back(partnerId);
}

std::optional<Long> FriendModelLocator::takeUnread() {
    std::optional<Long> partner;
    if (!waiting_.empty()) {
        partner = waiting_.front();
        waiting_.pop_front();
    }
    // With 7 and 9 waiting, the first call answers 7 and the glow stays; the second answers 9 and
    // ends it.
    if (waiting_.empty()) unreadGlows.emit(false);
    return partner;
}

void FriendModelLocator::forgetRole() {
    relations_.clear();
    chats_.clear();
    partners_.clear();
    waiting_.clear();
    chatPartner_.reset();
    rankIndex = 0;  // the rankings are built anew for the next role, on the entry of a first opening
    unreadGlows.emit(false);
    // Raised last, so that listeners find the state already emptied.
    forgotten.emit();
}
