#pragma once

#include "components/DeviceLook.h"
#include "platform/display/Sprite.h"
#include "shell/Long.h"
#include "utils/TextStyle.h"

class Button;
class CDButton;
class CoolDownSlot;
class HeadImage;
class TextField;
struct BranchModel;
namespace gc {
struct GC_BRANCH_CAN_EXPANSION;
}

/// The Branch tab: scale, stars, seats and revenue. While every upgrade slot is busy, Upgrade speeds one up instead.
class SubCompanyInfoBase : public Sprite {
public:
    static constexpr int mostSeats = 12;

    void setData(const BranchModel& branch);
    void showDimensionInfo(const gc::GC_BRANCH_CAN_EXPANSION& state);
    void tufeiLeftTime(int milliseconds);
    /// Null when every seat is taken.
    Ref<HeadImage> firstEmptyPlace() const;

    struct Look {
        int staffCaption, revenueCaption;  // text ids, written after by their ends
        const char *staffEnd, *revenueEnd, *beforeBonus;
        const char *star, *coin, *buttonSkin;
        TextStyle::TextSize textSize;
        Rect scaleRow;
        double starsY, staffY, seatsY, revenueY;
        double starSide;                          // drawn square beside the level
        std::vector<std::vector<double>> seatXs;  // for one, two and three seats
        Point expand, upgrade;
        bool upgradeClosesWindow;
    };

protected:
    explicit SubCompanyInfoBase(Look look);
    void build() override;

private:
    Ref<TextField> addRow(const std::string& caption, double y, const char* picture = nullptr);
    std::string bonus(int percent) const;
    void fillSeats(const BranchModel& branch);
    void askUpgrade();

    Look look_;
    Long branchId_;
    bool atTopLevel_ = false;
    Ref<TextField> scale_, level_, staff_, revenue_;
    Ref<Node> star_;
    Ref<Sprite> seatRow_;
    std::vector<Ref<HeadImage>> seats_;
    Ref<Button> expand_;
    Ref<CDButton> upgrade_;
    Weak<const CoolDownSlot> upgradeWait_;  // the slot that the button counts down
};

class SubCompanyInfo final : public SubCompanyInfoBase {
public:
    static inline Weak<SubCompanyInfo> ins;
    SubCompanyInfo();
};

class WebSubCompanyInfo final : public SubCompanyInfoBase {
public:
    WebSubCompanyInfo();
};
