#pragma once

#include "shell/Long.h"

/// `PANEL_FRIEND`
class IFriendPanel {
public:
    virtual ~IFriendPanel() = default;
    virtual void showCertainChatMsg(Long friendId) = 0;
    /// Opens the chat with `OperateManager::friendChaterMsg`.
    virtual void showFriendChatPanel() = 0;
};
