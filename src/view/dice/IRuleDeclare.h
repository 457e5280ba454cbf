/*
 * Lets a caller hand over rules text without knowing the window's class.
 */
#pragma once

#include <string>

/// `PANEL_CHUANG_GUAN_RULE`
class IRuleDeclare {
public:
    virtual ~IRuleDeclare() = default;
    virtual void showRoles(const std::string& rules) = 0;
};
