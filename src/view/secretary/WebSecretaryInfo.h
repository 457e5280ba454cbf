/*
 * Extends the shared sheet with the tablet's title row and body picture, and tells listeners
 * through a signal when an empty equipment slot is tapped.
 */
#pragma once

#include "view/secretary/SecretarySheet.h"

class Designation;
class GameImage;

/// The tablet's detail page, beside the list.
class WebSecretaryInfo final : public SecretarySheet {
public:
    // Set by the constructor to the newest page, without keeping it alive.
    static inline Weak<WebSecretaryInfo> ins;
    WebSecretaryInfo();
    ~WebSecretaryInfo() override;

    Signal<Long> emptySlotTapped;  // with her id

private:
    void build() override;
    void addTitleRow();
    Ref<EquipGridBase> makeSlot(int slot) override;
    void showWornTips(SecretaryEquipItem* view, Event& event) override;
    void showFigures(const SecretaryData& secretary) override;
    void layOutButtons() override;
    void setCertificate(const gc::GC_SECRETARY_CERTIFICATE& certificate) override;
    // Receives the release of each slot that makeSlot creates, both taps and drops.
    void slotReleased(int fromBag, int fromIndex, int toBag, int toIndex);

    Ref<GameImage> body_, certificate_;
    Ref<Designation> titleRow_;
    Ref<TextField> title_;
};
