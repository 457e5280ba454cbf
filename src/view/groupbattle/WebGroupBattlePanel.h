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

protected:
    void show(const Staging& staging) override;
    void close(const Staging& staging) override;
    using BasePanel::close;
};
