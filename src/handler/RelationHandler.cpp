/*
 * Keeps the friend model in step with the server and tells the listeners. A handler that has a
 * signal changes the model first and emits afterwards, so that a slot reading the model sees the
 * new state. Queries about another player go to the friend check window instead, and four messages
 * are accepted without any effect.
 */
#include "handler/RelationHandler.h"

#include "model/FriendModelLocator.h"
#include "model/ModelWriter.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/contracts/IFriendCheckPanel.h"

namespace {

// Dereferences the pointer at once, so edit must never return null here.
FriendModelLocator& model() { return *FriendModelLocator::edit(ModelWriter()); }

}  // namespace

void RelationHandler::GC_FRIEND_SEARCH_RESULT_LIST(const gc::GC_FRIEND_SEARCH_RESULT_LIST&) {}

void RelationHandler::GC_RELATION_LIST(const gc::GC_RELATION_LIST& message) {
    model().saveAllFriendsMsg(message.relations);
    // The braces build the signal's argument from the range, so slots get a copy of the relations
    // and not the message's own list.
    model().relationsListed.emit({message.relations.begin(), message.relations.end()});
}

void RelationHandler::GC_ADD_RELATION(const gc::GC_ADD_RELATION& message) {
    model().addOneFriend(message.relation);
    model().relationAdded.emit(message.relation);
}

void RelationHandler::GC_REMOVE_RELATION(const gc::GC_REMOVE_RELATION& message) {
    model().deleteOneFriend(message.roleId);
    // Type first, then id; relationOffline takes the two the other way round.
    model().relationRemoved.emit(message.relationType, message.roleId);
}

void RelationHandler::GC_UPDATE_RELATION(const gc::GC_UPDATE_RELATION& message) {
    // Changes the model without emitting one of the signals used here, unlike the login message,
    // which makes the same change and then emits relationOnline.
    model().changeOneFriend(message.relation);
}

void RelationHandler::GC_QUERY_FRIEND_INFO(const gc::GC_QUERY_FRIEND_INFO& message) {
    if (const auto window = Doors::shown<IFriendCheckPanel>(PanelType::PANEL_FRIEND_CHECK)) window->setData(message);
}

void RelationHandler::GC_FRIEND_CHAT(const gc::GC_FRIEND_CHAT& message) {
    model().lineCame(message.senderId, message.text, message.senderName, message.senderLevel);
}

void RelationHandler::GC_RELATION_PLAYER_LOGIN(const gc::GC_RELATION_PLAYER_LOGIN& message) {
    model().changeOneFriend(message.relation);
    model().relationOnline.emit(message.relation);
}

void RelationHandler::GC_RELATION_PLAYER_LOGOUT(const gc::GC_RELATION_PLAYER_LOGOUT& message) {
    model().friendOutLine(message.roleId, message.relationType);
    // The id comes first here, the reverse of relationRemoved.
    model().relationOffline.emit(message.roleId, message.relationType);
}

void RelationHandler::GC_SHOW_APPLY_PANEL(const gc::GC_SHOW_APPLY_PANEL&) {}

void RelationHandler::GC_FRIENDSHIP_UPDATE(const gc::GC_FRIENDSHIP_UPDATE&) {}

void RelationHandler::GC_RELATION_FUNC_UPDATE(const gc::GC_RELATION_FUNC_UPDATE&) {}

void RelationHandler::GC_QUERY_FRIEND_INFO_SINGLE_SECRETARY(const gc::GC_QUERY_FRIEND_INFO_SINGLE_SECRETARY& message) {
    // Shares its window with GC_QUERY_FRIEND_INFO; setData is called with another message type.
    if (const auto window = Doors::shown<IFriendCheckPanel>(PanelType::PANEL_FRIEND_CHECK)) window->setData(message);
}

void RelationHandler::GC_FRIEND_CHAT_TIME(const gc::GC_FRIEND_CHAT_TIME& message) {
    // Overwrites the time before, so only the latest one is kept.
    model().messageTime = message.time;
}
