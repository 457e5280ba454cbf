#pragma once

#include <array>
#include <optional>

#include "view/bag/BagItem.h"

class ViewScrollHolder;

/// Six swiped pages of cells over one bag of the model. It keeps no items: every draw reads them anew.
class BagGrid : public Sprite {
public:
    ~BagGrid() override;

    /// Draws the shown page.
    void refresh();
    /// Does nothing for a slot whose page has never been shown.
    void updateBagItemIndex(int slot);
    void clearColorRing();
    /// Forgets the selected cell, and leaves its ring.
    void clear() { selected_ = nullptr; }
    void toFirstLockedItem();

    const std::vector<Ref<BagItem>>& firstPageItems() const { return cells_.front(); }
    /// Of the first page. Without one, it tells the player where to get equipment.
    Ref<BagItem> firstEquip() const;

protected:
    struct Look {
        int columns;
        Point firstCell, cellStep;
        Rect view;
        Size page;         // what a page takes, with its cells
        double pageWidth;  // from a page to the next
        double slipWidth, barHeight, barRise;
        std::optional<Rect> frame;  // drawn behind the pages, with the sort button
        std::optional<Point> sortButton, pageNav;
        bool tapAgainKeepsRing;  // tapping the selected cell again leaves its ring
        bool pastLastPage;       // the first locked cell may lie beyond the last page

        int cellsPerPage() const { return columns * 3; }

        static const Look phone, tablet;  // a bag and the chips' bag look alike
    };

    BagGrid(int bagId, const Look& look);
    BagGrid(int bagId, Look&&) = delete;
    void build() override;

private:
    static constexpr int pageCount = 6;

    void changeScene(int page);
    void fill(BagItem* cell) const;
    int openCells() const;
    void clickItemHandler(BagItem* cell);

    const int bagId_;
    const Look& look_;
    Ref<ViewScrollHolder> pager_;
    std::array<std::vector<Ref<BagItem>>, pageCount> cells_;  // a page gets its cells when it is first shown
    Weak<BagItem> selected_;
};

class BagInfo final : public BagGrid {
public:
    static inline Weak<BagInfo> ins;
    BagInfo();
};

class WebBagInfo final : public BagGrid {
public:
    static inline Weak<WebBagInfo> ins;
    WebBagInfo();
};

class ChipBagInfo final : public BagGrid {
public:
    ChipBagInfo();
};

class WebChipBagInfo final : public BagGrid {
public:
    WebChipBagInfo();

private:
    void build() override;
};
