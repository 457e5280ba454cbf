/*
 * Lets a caller hand one chamber's data to whichever panel shows it.
 */
#pragma once

struct SimpleCommerceInfoData;

/// `PANEL_COMMERCE_CHECK_OTHER_COMMERCE`
class ICheckOtherCommerce {
public:
    virtual ~ICheckOtherCommerce() = default;
    virtual void setData(const SimpleCommerceInfoData& info) = 0;
};
