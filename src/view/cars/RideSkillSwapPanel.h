/*
 * A window that offers rows of car skills for an item, filled from the server message handed to
 * setData. Nearly all of the behaviour is declared in the base class; the two final classes add
 * nothing but a constructor.
 */
#pragma once

#include "net/message/s2c/MycarGCMessage.h"
#include "view/cars/IRideSkillSwapPanel.h"
#include "view/cars/RideSkillRow.h"
#include "view/common/frame/BasePanel.h"
#include "view/common/lists/RowList.h"

/// Chooses the car skill that one item is used on. A result of 1 from the server closes it.
class RideSkillSwapPanelBase : public BasePanel, public IRideSkillSwapPanel {
public:
    static constexpr int ROWS = 3;

    struct Look {
        const char *background, *area;
        Rect areaBox;
        Point firstRow;
        double pitch;
        const RideSkillRow::Look* row;
    };

    void setData(const gc::GC_CAR_SKILL_ITEM_PANAL& message) override;
    void clear() override;

    Ref<RowList<RideSkillRow>> rows;

protected:
    // look_ is a reference, so a temporary Look would be gone while the panel still reads it.
    // Deleting this overload turns that mistake into a compile error.
    explicit RideSkillSwapPanelBase(Look&&) = delete;
    explicit RideSkillSwapPanelBase(const Look& look)
        : BasePanel(PanelType::PANEL_RIDE_SKILL_SWAP, false), look_(look) {}

private:
    void initPanel() override;
    void willShow() override;
    Ref<RideSkillRow> newRow();
    void fill(RideSkillRow& row, int index);
    void use(RideSkillRow* row);
    void itemUsed(const gc::GC_CAR_SKILL_ITEM_USE& answer);

    const Look& look_;
    gc::GC_CAR_SKILL_ITEM_PANAL message_;
};

class RideSkillSwapPanel final : public RideSkillSwapPanelBase {
public:
    RideSkillSwapPanel();
};

class WebRideSkillSwapPanel final : public RideSkillSwapPanelBase {
public:
    WebRideSkillSwapPanel();
};
