#pragma once

#include "net/message/data/ChamberData.h"
#include "platform/display/Sprite.h"

class ActivityItem;
class ProgressBar;
class TextField;
class ViewScrollHolder;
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
    Ref<Node> makePage(int page);
    void showPage(int page);
    void fillItem(ActivityItem& item, int index);

    Ref<TextField> level_, message_;
    Ref<ProgressBar> exp_;
    Ref<ViewScrollHolder> pages_;  // phone
    std::vector<CommerceActivityInfoData> activities_;
    int chamberLevel_ = 0;
    int firstShown_ = 0;  // phone: the activity of the first item on the page shown
    Ref<RowList<ActivityItem>> items_;
};
