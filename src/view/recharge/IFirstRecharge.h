#pragma once

#include <vector>

#include "platform/Ref.h"

struct CommonItem;

/// `FIRST_RECHARGE` on the phone and `PANEL_FIRST_RECHARGE` on the tablet, which the server's answer opens.
class IFirstRecharge {
public:
    virtual ~IFirstRecharge() = default;
    /// The state: 0 nothing topped up yet, 1 the gift waits to be collected.
    virtual void setItemData(int state, const std::vector<Ref<CommonItem>>& items) = 0;
};
