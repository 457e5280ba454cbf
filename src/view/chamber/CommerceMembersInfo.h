#pragma once

#include "net/message/data/ChamberData.h"
#include "platform/display/Sprite.h"

class ServedRowPager;
class CommerceMemberItem;
template <class Row>
class RowList;
namespace gc {
struct GC_SHOW_SELF_COMMERCE_MEMBER_PANEL;
}

/// The own chamber's members, a page of the server's at a time.
class CommerceMembersInfo final : public Sprite {
public:
    void setData(const gc::GC_SHOW_SELF_COMMERCE_MEMBER_PANEL& reply);
    /// The rows leave their page.
    void clear();
    /// Asks for the first page, or for the page shown last.
    void applyMsg(bool firstPage);

private:
    void build() override;
    void fillRow(CommerceMemberItem& row, int index);

    Ref<ServedRowPager> pages_;
    Ref<RowList<CommerceMemberItem>> rows_;
    std::vector<CommerceMemberInfoData> members_;  // of the page shown
};
