#pragma once

#include "view/common/battle/BattleArmy.h"

/// A side of a 3v3 fight, which the web places by its own table.
class Battle3v3Army final : public BattleArmy {
public:
    explicit Battle3v3Army(int direction) : BattleArmy(direction) {}

protected:
    std::optional<GridTables> resetPos() override;
};
