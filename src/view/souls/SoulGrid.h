#pragma once

#include <array>

#include "components/ItemGridType.h"
#include "platform/display/Sprite.h"
#include "shell/Long.h"
#include "view/souls/MingGeItemGrid.h"

class Item;
class ItemPage;
class ViewScrollHolder;

/// The working part of the soul screen in both trees: the six slots of the secretary shown and the soul bag in pages.
/// A gesture only sends its request; the cells follow the model, which the server's answers change.
class SoulGrid final : public Sprite {
public:
    static constexpr int bagCells = 24;

    struct Look {
        std::array<Point, MingGeItemGridBase::slots> slots;
        Ref<MingGeItemGridBase> (*newCell)(ItemGridType kind);
        Ref<Item> (*newItem)();
        int perPage, columns;
        Point firstCell;
        Size pitch, page;
        Point pages;  // where the bag's pages stand
        double pageWidth, slipWidth, dotsOffset;
        int tipWidth;           // of the tooltip that a selected soul shows; 0 for none, as the item shows it
        bool (*scrollsBack)();  // whether the merge brings the bag back to its first page
    };

    explicit SoulGrid(const Look& look) : look_(look) {}
    SoulGrid(Look&&) = delete;

    /// None shows six locked slots.
    void setSecretary(std::optional<Long> secretaryId);
    const std::optional<Long>& secretary() const { return secretaryId_; }
    void refreshAllEquipItems();
    void updateOneEquipItem(int slot);
    void refreshAllBagItems();
    void updateOneBagItem(int cell);
    void scrollFirstPage();
    /// Asks first; OK merges every soul of the bag and brings the bag back to its first page.
    void askMergeAll();
    int currentPage() const { return current_; }
    int pageCount() const { return (bagCells + look_.perPage - 1) / look_.perPage; }

    ViewScrollHolder* pager() const { return pager_; }
    MingGeItemGridBase* slot(int slot) const { return slots_.at(std::size_t(slot)); }
    /// Made now if need be; null beyond the bag.
    MingGeItemGridBase* bagCell(int cell) const;

private:
    void build() override;
    Ref<Node> newPage(int page);
    void changeScene(int page);
    void fillCell(MingGeItemGridBase& cell, int index);
    void selectItemGrid(int bag, int index, bool enabled);
    void mouseUpHander(int fromBag, int fromIndex, int toBag, int toIndex);
    void use(Item* soul);

    const Look& look_;
    std::optional<Long> secretaryId_;
    std::array<Ref<MingGeItemGridBase>, MingGeItemGridBase::slots> slots_;
    Ref<ViewScrollHolder> pager_;
    int current_ = 0;
};
