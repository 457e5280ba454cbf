/*
 * Hands the list of activities to the panel through an abstract type.
 */
#pragma once

#include <vector>

struct AllActivityInfoList;

/// `PANEL_RECHARGE_ACTIVITY`
class IRechargeActivityMainPanel {
public:
    virtual ~IRechargeActivityMainPanel() = default;
    virtual void setData(const std::vector<AllActivityInfoList>& events) = 0;
};
