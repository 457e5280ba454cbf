#pragma once

#include "components/TapItem.h"
#include "net/message/data/CommonItem.h"
#include "net/message/data/ShopData.h"
#include "view/common/frame/BasePanel.h"
#include "view/common/lists/RowList.h"
#include "view/mall/IShopPanel.h"
#include "view/mall/ShopItem.h"

class Button;
class GameImage;
class MoneyItem;
class TapBar;
class TextField;
class ViewScrollHolder;

/// The store: a page of goods that the server sends, the detail of the chosen goods and Buy. The goods lie on looping
/// pages that are swiped, with a dot for each page; the pages are asked for one at a time, the first as the window is
/// made and then each that a swipe or a dot settles on, and the window keeps the last page between its showings.
class ShopPanelBase : public BasePanel, public IShopPanel {
public:
    struct Look {
        const char* background;
        int titleId, headingId;  // 0 for none
        Rect heading;
        TabOptions tabs;
        Point tabsPlace;
        const char *selectedTab, *unselectedTab;
        int fixedCells;    // a page of that many cells, empty ones too; 0: a cell for each goods
        Rect pages;        // where the pages lie, and the size of one: the window in which they turn, dots and all
        double slipWidth;  // a longer drag turns the page
        Point firstCell;   // on its page, with room around for the ring of the chosen cell
        int columns;
        Point pitch;  // from one cell to the next
        Rect detailFrame;
        const char* detailGround;
        Point picture;
        Rect name, quality, description, price, hint;
        Point buy;
        int textSize, smallSize;
        Color detailInk;
        /// The price line: a currency's icon and the cost, or a text.
        void (*showPrice)(ShopPanelBase& panel, int moneyType, int cost);
    };

    void showShopGoodsList(int page, int pageCount, const std::vector<ShopInfoData>& goods,
                           const std::vector<Ref<CommonItem>>& items) override;
    /// Shows the goods in the detail area.
    void setData(const ShopInfoData& goods, const CommonItem& item);

    /// The pages, the first asked for as the window is built.
    bool keepsTheRolesOwn() const override { return true; }
    /// The cell for the tutorial: the phone's second, the tablet's eighth. Empty while it does not show.
    Ref<ShopItem> secondItem() const;
    Ref<Button> buyBtn;
    int selectedIndex() const { return selected_; }
    /// The cells that lie on a page.
    std::vector<Ref<ShopItem>> cells() const;

    /// The chosen goods' price, in the goods' look.
    const MoneyItem* costLine() const { return cost_; }

    static void showCoin(ShopPanelBase& panel, int moneyType, int cost);
    static void writePrice(ShopPanelBase& panel, int moneyType, int cost);

protected:
    ShopPanelBase(Look&&, int) = delete;
    ShopPanelBase(const Look& look, int secondCell)
        : BasePanel(PanelType::PANEL_SHOP_INFO, false), look_(look), secondCell_(secondCell) {}
    virtual void initContent() {}
    const Look& look_;

private:
    void initPanel() final;
    void tapTab(int index);
    void ask(int page);
    /// Makes the pages anew for another count; from another page than the first the list goes back to it, which
    /// asks for it again.
    void rebuildPages(int count);
    Ref<ShopItem> makeCell();
    void fillCell(ShopItem& cell, int position);
    void select(int position);
    void clearDetail();
    void buy();
    const CommonItem* itemAt(int position) const;

    const int secondCell_;
    Ref<TapBar> tabs_;
    Ref<RowList<ShopItem>> cells_;  // one page's cells, on the page of the goods that came last
    Ref<ViewScrollHolder> pages_;
    Ref<GameImage> picture_;
    Ref<TextField> name_, quality_, description_, price_, hint_;
    Ref<MoneyItem> cost_;
    std::vector<ShopInfoData> goods_;
    std::vector<Ref<CommonItem>> items_;
    int shopType_ = 0, selected_ = 0;
    bool placed_ = false;  // whether the last page lies within the count
    bool rebuild_ = true;  // whether the next page makes the pages anew
    Weak<ShopItem> ringed_;
};

/// Ten cells a page, and the player's gold and diamonds above them.
class ShopPanel final : public ShopPanelBase {
public:
    static inline Weak<ShopPanel> ins;
    ShopPanel();
    void setBuyBtn(Ref<Button> button) { buyBtn = std::move(button); }

private:
    void initContent() override;

    Ref<MoneyItem> gold_, diamonds_;
};

/// A cell for each goods of the page, four to a row.
class WebShopPanel final : public ShopPanelBase {
public:
    static inline Weak<WebShopPanel> ins;
    WebShopPanel();
};
