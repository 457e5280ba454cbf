#pragma once

#include <string>

/// `PANEL_COMMERCE_TREASURES_PRIZE_TULE`
class ITreasurePrizeRulePanel {
public:
    virtual ~ITreasurePrizeRulePanel() = default;
    virtual void setData(const std::string& rule) = 0;
    /// The phone's window only: the tablet's prompt has no title.
    virtual void setCurrentTitle(const std::string& /*title*/) {}
};
