#pragma once

#include "shell/Long.h"
#include "view/common/frame/BaseFace.h"
#include "view/contracts/SecretaryScreens.h"

class ArrowViewScrollHolder;
class EquipGridBase;
class ItemPage;
class PhoneSecretarySheet;

/// The phone's page about one secretary, with a carousel of all of them and a strip of the equipment in the bag.
class SecretaryInfoFace final : public BaseFace, public ISecretaryScreen {
public:
    static inline Weak<SecretaryInfoFace> ins;
    SecretaryInfoFace();
    ~SecretaryInfoFace() override;

    void setData(const SecretaryData& secretary) override;

    // For the tutorial.
    Button* trainBtn() const;
    const std::vector<Ref<EquipGridBase>>& equipItemGrids() const;
    /// The pages of the strip, whose children are their cells.
    const std::vector<Ref<ItemPage>>& bagItemGrids() const;

private:
    class BagStrip;

    void initFace() override;
    void afterShow() override;
    void buildCarousel(Long first);
    void dropCarousel();
    void settled(int page);
    void followStaff();
    void goBack();

    Ref<PhoneSecretarySheet> sheet_;
    Ref<BagStrip> strip_;
    Ref<Sprite> stand_;
    Ref<ArrowViewScrollHolder> carousel_;
    std::vector<Long> pictured_;  // by page; a re-sort of the model leaves it as it is
};
