/*
 * An abstract interface through which a caller hands over a title and discount offers.
 */
#pragma once

#include <string>
#include <vector>

struct DiscountRateInfo;

/// `PANEL_1111_ACTIVITY`
class IActivity1111Panel {
public:
    virtual ~IActivity1111Panel() = default;
    virtual void setData(const std::string& title, const std::vector<DiscountRateInfo>& offers) = 0;
};
