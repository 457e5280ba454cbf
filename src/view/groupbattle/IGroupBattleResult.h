#pragma once

struct BattleResult;

/// `GROUP_BATTLE_RESULT`
class IGroupBattleResult {
public:
    virtual ~IGroupBattleResult() = default;
    virtual void setData(const BattleResult& result) = 0;
};
