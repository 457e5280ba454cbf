#pragma once

#include "net/message/data/ChamberData.h"
#include "platform/display/Sprite.h"

class ServedRowPager;
class DialyItem;
template <class Row>
class RowList;
namespace gc {
struct GC_SHOW_SELF_COMMERCE_LOG_PANEL;
}

/// The own chamber's contribution log, a page of the server's at a time. Every reply is shown, on its own page.
class CommerceDialyInfo final : public Sprite {
public:
    void setData(const gc::GC_SHOW_SELF_COMMERCE_LOG_PANEL& reply);
    void clear();
    /// Asks for the first page, or for the page shown last.
    void applyMsg(bool firstPage);

private:
    void build() override;
    void fillRow(DialyItem& row, int index);

    Ref<ServedRowPager> pages_;
    Ref<RowList<DialyItem>> rows_;
    std::vector<CommerceLogInfoData> lines_;  // of the page shown
};
