#pragma once

#include <vector>

#include "platform/Ref.h"

struct CommonItem;
struct ShopInfoData;

/// `PANEL_SHOP_INFO`
class IShopPanel {
public:
    virtual ~IShopPanel() = default;
    /// A page of the server: `page` counts from 1; the lists are paired place by place.
    virtual void showShopGoodsList(int page, int pageCount, const std::vector<ShopInfoData>& goods,
                                   const std::vector<Ref<CommonItem>>& items) = 0;
};
