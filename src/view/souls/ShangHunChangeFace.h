#pragma once

#include "net/message/s2c/ShopGCMessage.h"
#include "view/common/frame/BaseFace.h"
#include "view/common/lists/RowList.h"

class MoneyItem;
class ServedRowPager;
class ShangHunItem;
class ViewScrollHolder;

/// The soul exchange on the phones: pages of offers that are swiped, made as they come near, and the fragments.
class ShangHunChangeFace final : public BaseFace {
public:
    ShangHunChangeFace() : BaseFace(FaceType::FACE_SHANG_HUN_CHANGE) {}

    RowList<ShangHunItem>* rows() const { return rows_; }
    ViewScrollHolder* pager() const;
    int pageShown() const { return page_.page; }

private:
    void initFace() override;
    void afterShow() override;
    void showPage(const gc::GC_SHOP_ITEM_LIST_HUNT& page);
    void paged(int index);
    Ref<ShangHunItem> newRow();
    void fillRow(ShangHunItem& row, int index);
    void buy(int offerId);
    void setPieces(const s32& pieces);
    void goBack();

    gc::GC_SHOP_ITEM_LIST_HUNT page_;  // the page last received, counted from 1
    Ref<ServedRowPager> pager_;
    Ref<RowList<ShangHunItem>> rows_;
    Ref<MoneyItem> pieces_;
};
