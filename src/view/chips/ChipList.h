#pragma once

#include <vector>

#include "components/DeviceLook.h"
#include "utils/TextStyle.h"
#include "view/common/lists/RowList.h"
#include "view/common/lists/RowPager.h"

class ChipItemBase;
class ChipItemGridBase;
class DropDownMenu;
struct CommonItem;

/// The chips of the chip bag at one level, a page at a time, with the level menu above them. The same cells serve
/// every page. The tab hears of every tap on a cell and of every page shown, and chooses what that selects.
class ChipList : public Sprite {
public:
    /// The most levels that the menu offers, whatever the server's highest level says; real chips have far fewer.
    static constexpr int maxChipLevels = 99;

    struct Look {
        HeldRowPager::Look pages;  // a grid of `perPage` cells a page, empty ones too: swiped, or turned by a navigator
        Point pagesAt;
        // The cells.
        Ref<ChipItemBase> (*makeCell)(int gridIndex);
        Ref<ChipItemGridBase> (*makeSlot)();
        bool showsCount, tapRings, draggable;  // a list whose taps choose nothing does not ring
        bool countChangeRewinds;  // a change of the page count goes back to the first page, else the page is kept
        // The level menu.
        Point menu;
        const char *menuHead, *menuEntry;  // null for the common skins
        TextStyle::TextSize menuTextSize;
        int allText, levelText;
    };

    ChipList(Look&&) = delete;
    explicit ChipList(const Look& look) : look_(look) {}

    /// The entries "All" and one a level up to the server's highest, with "All" chosen.
    void rebuildLevels();
    /// Shows the first page of a level; the menu shows it too.
    void setLevel(int level);
    /// After a change of the chip bag: counts the pages again and shows the current page, or the last one.
    void refresh();
    /// Turns to a page, or to the last.
    void showPage(int page);

    DropDownMenu* levelMenu() const { return menu_; }
    int level() const { return level_; }
    int page() const { return pager_->current(); }
    int pageCount() const;
    /// The chip of a cell of the page shown, or null.
    const CommonItem* chipAt(int cell) const;
    ChipItemBase* cell(int index) const;
    /// The cells of the page shown, from the first.
    std::vector<ChipItemBase*> cells() const;
    /// The cell whose chip has that uuid, else the first cell when it holds a chip, else -1.
    int cellToSelect(const std::string& uuid) const;
    /// Moves the ring to a cell; -1 only takes it off.
    void ring(int cell);
    int ringed() const { return ringed_; }

    /// A tap on a cell, with its index.
    Callback<void(int cell)> tapped;
    /// A page is shown, after the level menu, a refresh or a turn.
    Callback<> pageShown;
    /// The player chose another level; it is applied right after.
    Callback<void(int)> levelChosen;
    /// At the end of every drag of a cell.
    Callback<void(ChipItemBase*)> dragEnded;

private:
    void build() override;
    Ref<ChipItemGridBase> makeCell();
    void fillCell(ChipItemGridBase& slot, int index);
    /// The chips of the level, in the order of the bag.
    void countChips();
    /// Once a page is shown: the ring comes off and the tab hears of it.
    void shown();
    void pick(int level);

    const Look& look_;
    Ref<DropDownMenu> menu_;
    Ref<RowList<ChipItemGridBase>> cells_;  // each in its slot, on the page shown
    Ref<HeldRowPager> pager_;
    std::vector<int> chips_;  // of the level
    int level_ = 0, ringed_ = -1;
};
