#pragma once

#include <vector>

struct AnnouncementInfoData;
struct ConsumeConfirmData;
struct SettingsInfo;

/// `PANEL_SYSTEM_SET`
class ISystemSetPanel {
public:
    virtual ~ISystemSetPanel() = default;
    virtual void setData(const std::vector<SettingsInfo>& rows) = 0;
};

/// `PANEL_GAME_NOTICE_SET`: which spendings ask first.
class INoticeSetPanel {
public:
    virtual ~INoticeSetPanel() = default;
    virtual void setData(const std::vector<ConsumeConfirmData>& settings) = 0;
};

/// `PANEL_GAME_ANNOUN`
class IAnnouncementPanel {
public:
    virtual ~IAnnouncementPanel() = default;
    virtual void setData(const std::vector<AnnouncementInfoData>& notices) = 0;
};
