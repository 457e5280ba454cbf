#pragma once

#include <vector>

#include "platform/Geometry.h"
#include "platform/Ref.h"
#include "view/contracts/ICDQueueModule.h"

class CDItemBase;
class CoolDownSlot;
class Scroller;
class Sprite;

/// The rows of a cool-down queue, one for each slot of `CoolDownModel`: revenue, training, equipment, buildings. The
/// arena and the escort have rows too, which are not shown. It is mixed into the node that shows them.
class CDQueueBase : public ICDQueueModule {
public:
    ~CDQueueBase() override;

    const CoolDownSlot* companyTakeGoldCD() const override;
    const CoolDownSlot* secretaryTufeiCD() const override;
    const CoolDownSlot* jingjichangTiaoZhanCD() const override;
    const CoolDownSlot* huhangLanJieCD() const override;
    const CoolDownSlot* getLatestEquipUpgradeCDItem() const override;
    const CoolDownSlot* getLatestSubCompanyUpgradeCDItem() const override;
    int getFastIndex() const override;
    void getAllIncome(bool usedUp) override;

protected:
    CDQueueBase();

    /// Puts the list on `host`, which is this object itself, fills it from the model and follows it.
    void addRows(Sprite* host, const Rect& view, double pitch);
    virtual Ref<CDItemBase> makeRow() const = 0;
    virtual void updated() {}

private:
    using Rows = std::vector<Ref<CDItemBase>>;

    void readModel();
    void update(int kind);
    void changeRole();
    void setSingle(Ref<CDItemBase>& row, int kind);
    void setSlots(Rows& rows, int kind);
    void stackRows();

    Ref<Sprite> list_;
    Ref<Scroller> scroller_;
    double pitch_ = 0;
    Ref<CDItemBase> revenue_, training_, arena_, escort_;
    Rows equipment_, buildings_;  // in the order in which their slots were first seen
};
