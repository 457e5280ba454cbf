#pragma once

#include <array>
#include <optional>
#include <vector>

#include "net/message/data/TeamBattleData.h"
#include "view/common/frame/BasePanel.h"
#include "view/common/items/ItemGrid.h"
#include "view/tvtwar/IBuZhenPanel.h"

/// The secretary of one place of the team's grid; its head is dragged to another place.
class GridItem final : public Item, public ITips {
public:
    explicit GridItem(double side) : side_(side) {}

    void setItemData(const TvtSecInfoData& secretary);
    const std::optional<TvtSecInfoData>& secretary() const { return mSecData; }
    void showTips(Event& event) override;

    int posIndex = 0;

private:
    void build() override;

    double side_;
    std::optional<TvtSecInfoData> mSecData;
};

/// One place of the grid, by its place on the screen and its slot in the formation; a head dropped on it asks to
/// move there.
class Grid final : public ItemGrid {
public:
    /// Hears a drop with the slot dragged from and this one.
    explicit Grid(Callback<void(int, int)> moved) : ItemGrid(ItemGridType::BUZHEN_ZHENXING), moved_(std::move(moved)) {}

    void setGridData(const TvtSecInfoData& secretary);
    void setPosIndex(int slot);
    int posIndex() const { return mItem->posIndex; }
    GridItem* item() const { return mItem; }
    void touchUp(Event& event) override;

    int index = 0;  // on the screen, in reading order

protected:
    void build() override;
    /// The head covers the cell's frame.
    Point inset() const override { return {}; }

private:
    Callback<void(int, int)> moved_;
    Ref<GridItem> mItem;
};

/// The deployment of a 3v3 team: its secretaries on a 3 x 3 grid, with their owners in the tooltips. The server owns
/// the arrangement: a drop only asks, and the grid changes with the next arrangement.
class BuZhenPanelBase : public BasePanel, public IBuZhenPanel {
public:
    /// The slot of each place of the screen, row by row from the top left.
    static constexpr std::array<int, 9> INDEXS{6, 3, 0, 7, 4, 1, 8, 5, 2};

    struct Look {
        const char *background, *gridGround;
        Rect grid;    // of the ground behind the cells
        double cell;  // from one cell to the next
        Point firstCell;
        bool cellGround;  // the cell's own ground shows
        Rect firstStrike;
        int strikeSize;  // of the first-strike line
        int textSize, tipWidth;
    };

    void setPanelData(int firstStrike, const std::vector<TvtSecInfoData>& cells) override;
    /// The cell of a slot.
    Grid* cell(int slot) const { return mGrids.at(std::size_t(slot)); }

    Ref<TextField> mXianGongTxt;

protected:
    BuZhenPanelBase(PanelType key, Look&&) = delete;
    BuZhenPanelBase(PanelType key, const Look& look) : BasePanel(key, false), look_(look) {}
    /// Asks to move the secretary of one slot to another.
    virtual void move(int fromSlot, int toSlot) = 0;
    /// Whether it shows the first strike.
    virtual bool showsFirstStrike() const = 0;

private:
    void initPanel() final;

    const Look& look_;
    std::array<Ref<Grid>, 9> mGrids;  // by slot
};

/// `PANEL_3V3_BU_ZHEN`, filled by the team's arrangement.
class Battle3v3BuZhenPanelBase : public BuZhenPanelBase {
protected:
    using BuZhenPanelBase::BuZhenPanelBase;
    void move(int fromSlot, int toSlot) override;
    bool showsFirstStrike() const override { return true; }
};

class Battle3v3BuZhenPanel final : public Battle3v3BuZhenPanelBase {
public:
    Battle3v3BuZhenPanel();
};

class WebBattle3v3BuZhenPanel final : public Battle3v3BuZhenPanelBase {
public:
    WebBattle3v3BuZhenPanel();
};

/// `PANEL_KUA_FU_3V3_BU_ZHEN`, the cross-server team's deployment, which shows no first strike.
class KuaFu3v3BuZhenPanelBase : public BuZhenPanelBase {
protected:
    using BuZhenPanelBase::BuZhenPanelBase;
    void move(int fromSlot, int toSlot) override;
    bool showsFirstStrike() const override { return false; }
};

class KuaFu3v3BuZhenPanel final : public KuaFu3v3BuZhenPanelBase {
public:
    KuaFu3v3BuZhenPanel();
};

class WebKuaFu3v3BuZhenPanel final : public KuaFu3v3BuZhenPanelBase {
public:
    WebKuaFu3v3BuZhenPanel();
};
