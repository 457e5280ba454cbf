#include "app/Feature.h"
#include "model/FriendModelLocator.h"
#include "shell/constants/BattleType.h"
#include "view/contracts/IFriendPanel.h"

// The friends' link code; their screens come with their feature.

namespace {

/// At the chat of the oldest unread sender.
void openUnreadChat(const LinkManager::Arguments&) {
    const auto panel = LinkManager::open<IFriendPanel>(PanelType::PANEL_FRIEND);
    const auto sender = FriendModelLocator::getInstance()->takeUnread();
    if (panel && sender) panel->showCertainChatMsg(*sender);
}

constexpr LinkManager::Row links[] = {{33, &openUnreadChat}};

constexpr BattleReturns::Row returns[] = {
    {BattleType::FRIENDPK,
     [] {
         BattleReturns::showFace(FaceType::FACE_SubCompanyMap);
         PanelManager::getInstance()->showPanel(PanelType::PANEL_FRIEND);
     }},
};

const Feature friends{"friends", {.links = links, .battleReturns = returns}};

}  // namespace
