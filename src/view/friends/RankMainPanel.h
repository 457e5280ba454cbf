#pragma once

#include "net/message/data/RankingData.h"
#include "view/common/frame/BasePanel.h"
#include "view/common/lists/RowList.h"
#include "view/common/lists/RowPager.h"
#include "view/friends/IRankMain.h"

class DropDownMenu;
class RankRow;
class TapBar;
class TextField;

/// The kinds of ranking, numbered as the request numbers them.
namespace RankType {
inline constexpr int WIN_CONTINUE = 1, HONER_RANK = 2, INCOME_RANK = 3, FLOWER_RANK = 4;
}

/// The four rankings of players, a page at a time from the server, and the player's own place. It keeps nothing but
/// the page shown: each choice of a ranking or a page asks the server, and what is shown stays until the answer.
class RankMainBase : public BasePanel, public IRankMain {
public:
    struct Entry {
        int kind;
        int chooserId, wordId, phoneValueId, tabletValueId;
    };
    static constexpr int entryCount = 4;
    static const Entry entries[entryCount];

    struct Look {
        const char *background, *ground;  // the window's picture, the dark ground of its texts
        Rect groundBox;
        Rect method, note, noRank, ownPlace;
        RowLook rows;
        ServedRowPager::Look pages;  // the phone's strip, the tablet's navigator
        Point pagesAt, chooser;
        int textSize;
    };

    void showHonerList(const RankingPage& page) override;
    void setTabbarIndex(int entry) override;
    /// The player's own place and the pages, asked for as the window is built.
    bool keepsTheRolesOwn() const override { return true; }

    int kind() const { return entries[entry_].kind; }
    int entry() const { return entry_; }
    RowList<RankRow>* rows() const { return rows_; }
    /// Empty on the tablet.
    ViewScrollHolder* strip() const { return pages_->strip(); }
    /// Empty on the phone.
    PageNav* nav() const { return pages_->nav(); }

protected:
    explicit RankMainBase(const Look& look) : BasePanel(PanelType::PANEL_RANK, false), look_(look) {}
    explicit RankMainBase(Look&&) = delete;

    /// The chooser and anything else of the tree's own.
    virtual void addParts() = 0;
    /// Shows entry `entry_` in the chooser and the column titles.
    virtual void showEntry() = 0;
    /// The player's own place, before the rows of the page are shown.
    virtual void showPage(const RankingPage& page) = 0;
    virtual void showEmpty() = 0;
    /// Picking an entry from the chooser: the current one asks for nothing.
    void choose(int entry);
    void ask(int pageIndex) const;

    const Look& look_;
    Ref<RowList<RankRow>> rows_;
    Ref<ServedRowPager> pages_;
    Ref<TextField> method_, note_, noRank_, ownPlace_;
    std::vector<SortData> shown_;

private:
    void initPanel() final;
    void setEntry(int entry);

    int entry_ = 0;
};

/// A drop-down chooser and a looping strip of pages whose holders are made as they come near.
class RankMainPanel final : public RankMainBase {
public:
    RankMainPanel();
    DropDownMenu* chooser() const { return chooser_; }

private:
    void addParts() override;
    void showEntry() override;
    void showPage(const RankingPage& page) override;
    void showEmpty() override;

    Ref<DropDownMenu> chooser_;

protected:
    void didClose() override;
};

/// Four tabs, column titles and a page navigator.
class WebRankMainPanel final : public RankMainBase {
public:
    WebRankMainPanel();
    TapBar* tabs() const { return tabs_; }

private:
    void addParts() override;
    void showEntry() override;
    void showPage(const RankingPage& page) override;
    void showEmpty() override;

    Ref<TapBar> tabs_;
    Ref<TextField> valueTitle_;
};
