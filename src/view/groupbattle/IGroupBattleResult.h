#pragma once

/// `GROUP_BATTLE_RESULT`
class IGroupBattleResult {
public:
    virtual ~IGroupBattleResult() = default;
    /// Closes the window without going back to where the battle was opened from.
    virtual void hideWithoutReturn() = 0;
};
