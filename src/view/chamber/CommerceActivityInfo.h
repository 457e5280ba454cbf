#pragma once

#include "net/message/data/ChamberData.h"
#include "platform/display/Sprite.h"

class ActivityItem;
class HeldRowPager;
class ProgressBar;
class TextField;
template <class Row>
class RowList;
namespace gc {
struct GC_SHOW_SELF_COMMERCE_ACTIVITY_PANEL;
}

/// The own chamber's level and its activities: four a page on the phone, which turns its pages itself, and all of
/// them on the tablet.
class CommerceActivityInfo final : public Sprite {
public:
    void setData(const gc::GC_SHOW_SELF_COMMERCE_ACTIVITY_PANEL& reply);
    void clear();

private:
    void build() override;
    void fillItem(ActivityItem& item, int index);

    Ref<TextField> level_, message_;
    Ref<ProgressBar> exp_;
    Ref<HeldRowPager> pages_;  // phone
    std::vector<CommerceActivityInfoData> activities_;
    int chamberLevel_ = 0;
    Ref<RowList<ActivityItem>> items_;
};
