#pragma once

#include "view/home/CityLot.h"

struct BranchModel;

/// One branch site of the city map, in both trees: an empty lot until it is given a branch.
class SubCompanyItem final : public CityLot {
public:
    void setData(const BranchModel* branch);
    /// Shows the level one higher, until the next record arrives.
    void upLevel() { drawLevel(1); }
    /// Makes room for the one-key bubble, and shows it beside a shown arrow.
    void showUpGradeAtOnce();
    void tapItem(Event& event) override;

    bool canUpLevel() const;
    bool needsEmployee() const;

    bool canUpgradeAtOnce = false;
    Ref<const BranchModel> branchData;
    Ref<PopUpDownEffect> upgradeBtn, upgradeAtOnceBtn;
    Ref<PopUpDownEffect> sendInBtn;  // made when a seat is first free

private:
    void build() override;
    void placePicture() override;
    bool isOccupied() const override { return branchData; }

    void drawLevel(int ahead);
    void redrawLevel() { drawLevel(0); }
    void placeBubbles();
    void switchUpgradeBtn();
    void guideChanged(int kind);
    void showUpgradeHint(bool offer);

    void askForBranch();
    void upgrade();
    void upgradeAtOnce();
    void sendIn();

    double bubbleLine_ = -60;
};
