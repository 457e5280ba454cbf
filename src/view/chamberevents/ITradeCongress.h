/*
 * Abstract entry point that passes a panel its members and two numbers together.
 */
#pragma once

#include <vector>

struct CommerceMeetingMemberData;

/// `PANEL_TRADECONGRESS`
class ITradeCongress {
public:
    virtual ~ITradeCongress() = default;
    virtual void setData(const std::vector<CommerceMeetingMemberData>& members, int needed, int joinValue) = 0;
};
