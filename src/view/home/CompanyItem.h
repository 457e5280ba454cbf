#pragma once

#include "view/home/CityLot.h"

struct CompanyModel;
class TakeGoldEffect;

/// The company building on the city map, in both trees.
class CompanyItem final : public CityLot {
public:
    void setData(const CompanyModel& company);
    void tapItem(Event& event) override;

    Ref<PopUpDownEffect> upgradeBtn;
    Ref<TakeGoldEffect> takeGoldEffect;  // made when revenue is first offered

private:
    void build() override;
    void upgrade();
    void offerCollection();
    void showSparkle();
    void withdrawCollection();
    void coolDownStarted(int type);
    void coolDownEnded(int type);
    void guideChanged(int kind);
    void showCollectHint(bool offer);

    bool canTake_ = false;
};
