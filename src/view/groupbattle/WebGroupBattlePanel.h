#pragma once

#include "view/common/frame/BasePanel.h"

class GroupBattleLobby;

/// The group battle's lobby on the tablet: the teams at the left, the pane of the player's state at the right. Only
/// the server opens it, and only its close button closes it.
class WebGroupBattlePanel final : public BasePanel {
public:
    static inline Weak<WebGroupBattlePanel> ins;
    WebGroupBattlePanel();
    static bool opensNow();

    void clear() override;

    Ref<GroupBattleLobby> lobby;

private:
    void initPanel() override;

    bool wasShown_ = false;  // as the last show began

protected:
    void willShow() override;
    void didShow() override;
    void didClose() override;
};
