#pragma once

#include "platform/Callback.h"

/// One slot of the cool-down queue, as screens see it.
class ICDQueueItem {
public:
    virtual ~ICDQueueItem() = default;
    /// In milliseconds.
    virtual int getCurrentLeftTime() const = 0;
    /// The slot's number within its kind, for the request that ends its wait.
    virtual int cdIndex() const = 0;
    /// For the revenue slot: the day's collections are used up, or no longer are.
    virtual void getAllIncome(bool usedUp) = 0;

    /// Given the milliseconds left after each step, and 0 or less at the end.
    Callback<void(int)> listener;
};

/// The HUD's cool-down queue, `CDManager::cdQueneModule`. "web" has none, and so no cool-downs.
class ICDQueueModule {
public:
    virtual ~ICDQueueModule() = default;
    virtual ICDQueueItem* companyTakeGoldCD() const = 0;
    // Training, arena challenges and intercepts. Each is null until the server has reported it.
    virtual ICDQueueItem* secretaryTufeiCD() const = 0;
    virtual ICDQueueItem* jingjichangTiaoZhanCD() const = 0;
    virtual ICDQueueItem* huhangLanJieCD() const = 0;

    /// As for branches below, but it always takes the listeners off all equipment slots first.
    virtual ICDQueueItem* getLatestEquipUpgradeCDItem() = 0;
    /// The branch-upgrade slot with the least time left; null while an opened slot is idle or none counts.
    virtual ICDQueueItem* getLatestSubCompanyUpgradeCDItem() = 0;
    /// The index of that slot; -1 while an opened slot is idle.
    virtual int getFastIndex() const = 0;
};
