#pragma once

#include <vector>

#include "platform/Geometry.h"
#include "view/contracts/ICDQueueModule.h"

class CDItemBase;
class Scroller;
class Sprite;
struct CdQueueInfoData;

/// The rows of a cool-down queue, kept current from the bus: revenue, training, equipment, buildings. The arena and
/// the escort have rows too, which count unseen. It is mixed into the node that shows them.
class CDQueueBase : public ICDQueueModule {
public:
    ~CDQueueBase() override;

    ICDQueueItem* companyTakeGoldCD() const override;
    ICDQueueItem* secretaryTufeiCD() const override;
    ICDQueueItem* jingjichangTiaoZhanCD() const override;
    ICDQueueItem* huhangLanJieCD() const override;
    ICDQueueItem* getLatestEquipUpgradeCDItem() override;
    ICDQueueItem* getLatestSubCompanyUpgradeCDItem() override;
    int getFastIndex() const override;

protected:
    CDQueueBase();

    /// Puts the list on `host`, which is this object itself, fills it from the model and starts listening.
    void addRows(Sprite* host, const Rect& view, double pitch);
    virtual Ref<CDItemBase> makeRow() const = 0;
    virtual void updated() {}

private:
    using Records = std::vector<Ref<CdQueueInfoData>>;
    using Rows = std::vector<Ref<CDItemBase>>;

    void readModel();
    void update(int kind, const Records& records);
    void changeRole();
    void setSingle(Ref<CDItemBase>& row, CdQueueInfoData* record);
    void setSlots(Rows& rows, const Records& records);
    void stackRows();

    Ref<Sprite> list_;
    Ref<Scroller> scroller_;
    double pitch_ = 0;
    Ref<CDItemBase> revenue_, training_, arena_, escort_;
    Rows equipment_, buildings_;  // in the order in which their slots were first seen
};
