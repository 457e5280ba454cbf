#pragma once

#include "net/message/data/ChamberData.h"
#include "platform/display/Sprite.h"

class AppliteItem;
class ServedRowPager;
template <class Row>
class RowList;
namespace gc {
struct GC_COMMERCE_APPLICANT_LIST;
}

/// The players who have applied to the own chamber, a page of the server's at a time, and a control that turns them
/// all away.
class CommerceApplicationInfo final : public Sprite {
public:
    void setData(const gc::GC_COMMERCE_APPLICANT_LIST& reply);
    void clear();
    /// Asks for the first page, or for the page shown last.
    void applyMsg(bool firstPage);

private:
    void build() override;
    void fillRow(AppliteItem& row, int index);

    Ref<ServedRowPager> pages_;
    Ref<RowList<AppliteItem>> rows_;
    std::vector<CommerceApplyInfoData> applicants_;  // of the page shown
};
