#pragma once

struct BattleResult;

/// `GROUP_BATTLE_RESULT`
class IGroupBattleResult {
public:
    virtual ~IGroupBattleResult() = default;
    virtual void setData(const BattleResult& result) = 0;
    /// Closes the window without going back to where the battle was opened from.
    virtual void hideWithoutReturn() = 0;
};
