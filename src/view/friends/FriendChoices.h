#pragma once

#include "model/FriendModelLocator.h"

/// What the friends window and the chat keep in the friends' model: the lines that the player reads as they come, and
/// whose chat is open.
class FriendModelLocator::Choices {
public:
    void readOnView() { instance()->readOnView(); }
    void chooseChatPartner(Long partner) { instance()->chooseChatPartner(partner); }

private:
    friend class FriendPanelBase;
    friend class FriendChatBase;
    Choices() = default;
};
