#pragma once

#include <optional>

#include "components/DeviceLook.h"
#include "components/ItemGridType.h"
#include "model/ItemBag.h"
#include "shell/Long.h"
#include "utils/TextUtils.h"
#include "view/chips/ChipEquip.h"
#include "view/chips/ChipList.h"
#include "view/common/lists/RowList.h"

class ChipItemBase;
class ChipItemGridBase;
class Shape;
class TextField;
class ViewScrollHolder;
namespace gc {
struct GC_CHIP_EQUIP_BAG_ITEMS;
struct GC_SECTERY_CHIP_TIPS;
}  // namespace gc

/// The inlay tab: a secretary (or the equipment that nobody wears), one piece of her equipment of purple or better,
/// its four chip slots, the chip bag and the chips recommended for her. Every gesture is a request; the slots show
/// only what the server answers.
class ChipXiangQianBase : public Sprite {
public:
    struct Look {
        Point secretaryMenu;
        const char *menuHead, *menuEntry;  // null for the common skins
        TextStyle::TextSize menuTextSize;
        Rect menuText;  // the names, as the menu draws them
        std::array<Point, 4> slots;
        ItemGridType slotType;
        Ref<ChipItemBase> (*makeSlotCell)(int slot);
        Ref<ChipItemGridBase> (*makeSlot)(ItemGridType type);
        const char* equipFrame;
        Rect equipBox;
        ChipEquip::Look equip;
        const char* recommendGround;
        Rect recommend;
        Rect recommendText;     // inside the box: where the text starts, and how wide it wraps
        int recommendSize;      // the field's own letters
        int recommendLineSize;  // the letters of the lines that the server's answer makes
        const ChipList::Look& chips;
        Point chipList;
        Point inlayableAt;
        Point introAt;
        Rect rules;
        Label inlayable;               // the caption of the level filter
        Label intro;                   // "Intro:" and the rules
        std::vector<double> dividers;  // heights of the lines across the tab
        double dividerX, dividerWidth;
        const char* divider;
        std::optional<Rect> chosenName, chosenAttributes;  // the bag chip tapped last, where a tap chooses one
        int chosenSize;
        bool belowPurpleKeepsEquipment;  // a lock of such a piece still asks to open a slot
    };

    /// The full refresh, at every show of the tab.
    void showSecretaryInfo();
    /// The chip bag has changed.
    virtual void refresh();
    /// Forgets the selected equipment; the position of its cell stays for the next refresh.
    void clear();
    void refreshEquipChips(const gc::GC_CHIP_EQUIP_BAG_ITEMS& contents);
    void showSecretaryRecommendChip(const gc::GC_SECTERY_CHIP_TIPS& tips);

    ChipList* chipList() const { return list_; }
    DropDownMenu* secretaryMenu() const { return secretaryMenu_; }
    ChipItemBase* slotCell(int slot) const { return slotCells_.at(std::size_t(slot)); }
    ChipItemGridBase* slot(int slot) const { return slots_.at(std::size_t(slot)); }
    ChipEquip* equipImage() const { return equipImage_; }

protected:
    ChipXiangQianBase(Look&&) = delete;
    explicit ChipXiangQianBase(const Look& look) : look_(look) {}
    void build() override;

    /// The owner's equipment without gaps: that of the item bag when there is no owner.
    ConstItemList equipment() const;
    const std::optional<Long>& owner() const { return owner_; }
    /// Shows the owner's equipment from its first page and selects the kept cell, or the first.
    virtual void showEquipList() = 0;
    /// Drops the kept cell: the first is selected next.
    virtual void forgetEquipment() = 0;
    virtual void unmarkEquipment() = 0;
    /// The slots have come: the selected cell and the frame show its piece as the model now holds it.
    virtual void redrawSelectedEquipment() = 0;
    /// A cell shows this piece, or nothing, and has become the selected one.
    void chooseEquipment(const CommonItem* shown);
    /// The piece in the model that a cell shows; null when the model no longer holds it.
    static Ref<const CommonItem> fromModel(const CommonItem& shown, std::optional<Long> owner);
    void showEquipImage(const CommonItem* item);
    void raiseMenus();
    void setNoEquip();

    const Look& look_;

private:
    void chooseOwner(int entry);
    void chipTapped(int cell);
    void blankChosenChip();
    void dropped(ChipItemBase* cell);
    void openSlot(int slot);
    int droppedOn() const;
    bool hasEquipment() const { return equipBagId_ != -1 && equipIndex_ != -1 && equipWearer_; }

    Ref<DropDownMenu> secretaryMenu_;
    std::vector<Long> secretaryIds_;
    std::optional<Long> owner_;
    Ref<ChipEquip> equipImage_;
    std::vector<Ref<ChipItemBase>> slotCells_;
    std::vector<Ref<ChipItemGridBase>> slots_;
    Ref<ChipList> list_;
    Ref<TextField> recommend_, chosenName_, chosenAttributes_;
    int equipBagId_ = -1, equipIndex_ = -1;
    std::optional<Long> equipWearer_;
};

/// The phone's: the equipment as swiped pages of six icons.
class ChipXiangQianSprite final : public ChipXiangQianBase {
public:
    ChipXiangQianSprite();
    void refresh() override;

    ChipEquip* equipCell(int position) const { return cells_.at(std::size_t(position)); }
    ViewScrollHolder* equipPager() const { return pager_; }

private:
    void build() override;
    void showEquipList() override;
    void forgetEquipment() override { kept_.reset(); }
    void unmarkEquipment() override;
    void redrawSelectedEquipment() override;
    void showEquipPage(int page);
    void select(int position);
    Ref<Node> makePage(int page);

    Ref<ViewScrollHolder> pager_;
    Ref<Sprite> cellsHolder_;
    std::vector<Ref<ChipEquip>> cells_;
    int page_ = 0, pagesBuilt_ = -1;
    std::optional<int> kept_;  // the position of the selected cell, which stays on other pages
    bool rebuilding_ = false;
};

/// One row of the tablet's equipment list: the icon, the name and the enhance level.
class ChipEquipRow final : public Sprite, public IComponentTouch {
public:
    void setData(const CommonItem* item, int position);
    void setSelected(bool selected);
    int position() const { return position_; }

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override { tapped(position_); }

    Callback<void(int position)> tapped;

private:
    void build() override;

    Ref<ChipEquip> icon_;
    Ref<TextField> name_, level_;
    Ref<Shape> box_;
    int position_ = 0;
};

/// The tablet's: the equipment as one scrolled list of rows.
class WebChipXiangQianSprite final : public ChipXiangQianBase {
public:
    WebChipXiangQianSprite();

    RowList<ChipEquipRow>* equipRows() const { return rows_; }

private:
    void build() override;
    void showEquipList() override;
    void forgetEquipment() override { kept_.reset(); }
    void unmarkEquipment() override;
    void redrawSelectedEquipment() override;
    void select(int position);
    Ref<ChipEquipRow> makeRow();
    void fillRow(ChipEquipRow& row, int position);

    Ref<RowList<ChipEquipRow>> rows_;
    ConstItemList shown_;
    std::optional<int> kept_, boxed_;
};
