#pragma once

#include "view/common/lists/ViewScrollHolder.h"

class ItemPage;
struct CommonItem;

/// The equipment in the item bag, on pages that are swiped. It follows the bag model.
class EquipmentPages : public Sprite {
public:
    ~EquipmentPages() override;

    /// Recounts, and redraws the shown page; a new number of pages goes back to the first.
    virtual void refreshBagItems();
    const std::vector<Ref<ItemPage>>& pages() const { return pages_; }

    struct Look {
        Size page;
        Rect window;  // the part of a page that shows
        double slipWidth;
        int cellsAPage;
    };

protected:
    explicit EquipmentPages(const Look& look);
    void build() override;
    /// Asked for once for every cell, in order.
    virtual Ref<Node> makeCell(int positionOnPage) = 0;
    /// The position counts through all pages; the piece is null past the last one.
    virtual void fillCell(int position, const CommonItem* piece) = 0;

    Ref<ViewScrollHolder> pager_;

private:
    void fillPage(int page);

    const Look look_;
    std::vector<Ref<ItemPage>> pages_;
};
