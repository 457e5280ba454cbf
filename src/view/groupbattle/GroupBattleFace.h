#pragma once

#include "view/common/frame/BaseFace.h"

class GroupBattleLobby;

/// The group battle's lobby on the phone: the teams above, the pane of the player's state below.
class GroupBattleFace final : public BaseFace {
public:
    static inline Weak<GroupBattleFace> ins;
    GroupBattleFace();
    static bool opensNow();

    /// The face is replaced after this: its successor asks and leaves from now on.
    void clear() override;

    Ref<GroupBattleLobby> lobby;

private:
    void initFace() override;
    void afterShow() override;
    void goBack();

protected:
    void willEnter(bool forward) override;
    void didLeave() override;
};
