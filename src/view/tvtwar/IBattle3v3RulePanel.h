/*
 * Lets a caller hand over rule mark-up without knowing the panel's class.
 */
#pragma once

#include <string>

/// `PANEL_3V3_RULE`
class IBattle3v3RulePanel {
public:
    virtual ~IBattle3v3RulePanel() = default;
    virtual void setRule(const std::string& markup) = 0;
};
