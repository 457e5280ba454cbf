#pragma once

#include "view/secretary/SecretarySheet.h"

class Designation;
class GameImage;

/// All of the phone's face but the carousel and the bag strip.
class PhoneSecretarySheet final : public SecretarySheet {
public:
    static constexpr int tipWidth = 290;

    PhoneSecretarySheet();
    ~PhoneSecretarySheet() override;

    /// True, with a hint, while the tutorial waits for her to be dressed.
    bool heldBack() const override;
    /// A piece was released on a slot or on a cell of the strip.
    void dropped(int fromBag, int fromIndex, int toBag, int toIndex);
    /// During a slide it is not clear whom a tap on the chief's box would mean.
    void setSliding(bool sliding);

private:
    void build() override;
    Ref<EquipGridBase> makeSlot(int slot) override;
    void showWornTips(SecretaryEquipItem* view, Event& event) override;
    void showFigures(const SecretaryData& secretary) override;
    void layOutButtons() override;
    void setCertificate(const gc::GC_SECRETARY_CERTIFICATE& certificate) override;

    Ref<Designation> badge_;
    Ref<GameImage> certificate_;
};
