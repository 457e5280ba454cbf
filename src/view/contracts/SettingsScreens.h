/*
 * Hands the settings window its rows through one abstract call.
 */
#pragma once

#include <vector>

struct SettingsInfo;

/// `PANEL_SYSTEM_SET`
class ISystemSetPanel {
public:
    virtual ~ISystemSetPanel() = default;
    virtual void setData(const std::vector<SettingsInfo>& rows) = 0;
};
