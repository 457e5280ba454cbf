#pragma once

#include "net/message/s2c/ShopGCMessage.h"
#include "view/common/frame/BasePanel.h"
#include "view/common/lists/RowList.h"

class MoneyItem;
class PageNav;
class ServedRowPager;
class ShangHunItem;

/// The soul exchange on the tablet and the web: ten offers a page, turned by arrows; its close leads to the hunt.
class WebShangHunChange final : public BasePanel {
public:
    WebShangHunChange() : BasePanel(PanelType::PANEL_SHANG_HUN_CHANGE, false) {}

    void clear() override;
    RowList<ShangHunItem>* rows() const { return rows_; }
    PageNav* pageNav() const;

private:
    void initPanel() override;
    void showPage(const gc::GC_SHOP_ITEM_LIST_HUNT& page);
    void turned(int index);
    Ref<ShangHunItem> newRow();
    void fillRow(ShangHunItem& row, int index);
    void buy(int offerId);
    void setPieces(const s32& pieces);

    gc::GC_SHOP_ITEM_LIST_HUNT page_;
    Ref<RowList<ShangHunItem>> rows_;
    Ref<ServedRowPager> pages_;
    Ref<MoneyItem> pieces_;

protected:
    void willShow() override;
};
