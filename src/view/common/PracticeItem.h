#pragma once

#include "components/MoneyItem.h"

/// The player's practice points, in full and always up to date.
class PracticeItem final : public MoneyItem {
public:
    explicit PracticeItem(const MoneyLook& look);

private:
    void build() override;
    void showPoints(int points);
};
