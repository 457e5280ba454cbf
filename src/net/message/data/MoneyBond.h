#pragma once

#include "net/base/Wire.h"

/// An amount of one currency.
struct MoneyBond {
    s32 currencyMoneyType = 0;  // a `ConstantType::MONEY_TYPE_...`
    s32 num = 0;
    void wire(Wire& io) { io(currencyMoneyType, num); }
};
