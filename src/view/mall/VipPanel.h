#pragma once

#include "components/DeviceLook.h"
#include "platform/display/Sprite.h"
#include "utils/TextStyle.h"
#include "utils/TextUtils.h"

class MoneyItem;
class ProgressBar;
class Scroller;
class TextField;
namespace gc {
struct GC_SHOW_CHARGE_PANEL;
}

/// The VIP page of the mall: the level, the progress of the top-ups toward the next level and the privileges of the
/// level that the heading names. The mall hands it every VIP record; it asks for nothing itself.
class VipPanelBase : public Sprite {
public:
    struct Look {
        Rect levelLine, bar, heading, list;
        double descriptionX;  // from the list's left, after the bullets
        TextStyle::TextSize textSize;
        bool barLabel;
        bool plainHeads;  // the level line, the heading and the list stand as plain fields, where their bands hold one
    };

    void setData(const gc::GC_SHOW_CHARGE_PANEL& info);
    /// Empty before the first record.
    TextField* levelLine() const { return levelLine_; }
    TextField* privileges() const { return descriptions_; }
    TextField* bullets() const { return bullets_; }
    TextField* heading() const { return heading_; }

protected:
    VipPanelBase(Look&&) = delete;
    explicit VipPanelBase(const Look& look) : look_(look) {}
    virtual void initContent() {}
    /// What one tree shows beside the common lines.
    virtual void showRecord(const gc::GC_SHOW_CHARGE_PANEL& info) = 0;
    const Look& look_;

private:
    void build() final;
    void showVIPFunction(int entry);

    Ref<TextField> levelLine_, heading_, bullets_, descriptions_;
    Ref<ProgressBar> bar_;
    Ref<Sprite> listContent_;
    Ref<Scroller> scroller_;
};

/// With the player's diamonds, a badge of the level, the progress in figures and the month card's notice.
class VipPanel final : public VipPanelBase {
public:
    VipPanel();
    /// "Lv." and the level, beside the badge.
    TextField* badgeLevel() const { return badgeLevel_; }

private:
    void initContent() override;
    void showRecord(const gc::GC_SHOW_CHARGE_PANEL& info) override;

    Ref<TextField> badgeLevel_, progress_;
    Ref<MoneyItem> diamonds_;
};

/// With the amount still missing to the next level.
class WebVipPanel final : public VipPanelBase {
public:
    WebVipPanel();

private:
    void initContent() override;
    void showRecord(const gc::GC_SHOW_CHARGE_PANEL& info) override;

    Ref<TextField> missing_;
};
