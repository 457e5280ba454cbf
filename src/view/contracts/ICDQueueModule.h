#pragma once

class CoolDownSlot;

/// The HUD's cool-down queue, `CDManager::cdQueneModule`, which shows the slots of `CoolDownModel`. Screens find the
/// slot that they follow through it, so that on "web", which has no queue, they show no cool-downs.
class ICDQueueModule {
public:
    virtual ~ICDQueueModule() = default;
    // Revenue, training, arena challenges and intercepts. Each is null until the server has reported it.
    virtual const CoolDownSlot* companyTakeGoldCD() const = 0;
    virtual const CoolDownSlot* secretaryTufeiCD() const = 0;
    virtual const CoolDownSlot* jingjichangTiaoZhanCD() const = 0;
    virtual const CoolDownSlot* huhangLanJieCD() const = 0;

    /// As for branches below.
    virtual const CoolDownSlot* getLatestEquipUpgradeCDItem() const = 0;
    /// The branch-upgrade slot with the least time left; null while an opened slot is idle or none counts.
    virtual const CoolDownSlot* getLatestSubCompanyUpgradeCDItem() const = 0;
    /// The index of that slot; -1 while an opened slot is idle.
    virtual int getFastIndex() const = 0;
    /// The day's collections are used up, or no longer are: the revenue row says so, and its wait stands still.
    virtual void getAllIncome(bool usedUp) = 0;
};
