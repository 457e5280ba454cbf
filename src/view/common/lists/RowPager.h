#pragma once

#include <optional>

#include "platform/display/Sprite.h"

class PageNav;
class PageSource;
struct PageNavOptions;
class RowListBase;
class ViewScrollHolder;

/// What a phone list that the server pages does with a reply for another page than the one in view, while the page
/// count stays.
enum class StaleReply {
    DropUnlessPageZero,   // it asks for the page in view again; a page of 0 always shows
    DropUnlessNoPages,    // the same, but a count of 0 always shows
    Show,                 // its rows go to its own page
    ShowAndRebuildFirst,  // the same, and a reply for the first page builds the strip anew
    ShowAndTurnTo,        // its rows go to its own page, which the strip shows at once without asking for it
};

/// What a list that the server pages does when a reply brings another page count.
enum class NewPageCount {
    Rebuild,    // the phone's strip is built anew for it and goes back to its first page, which it asks for
    KeepPages,  // the page in view stays, and the strip keeps its pages until it is told to build them anew; a reply
                // without rows takes them away, and the next with rows builds them
    AskFirst,   // the tablet's navigator and the phone's alike (as the strip is rebuilt): the reply shows, and unless
                // the list showed its first page it then asks for the first
};

/// Which page a list held whole shows as it takes another count of records.
enum class ShownPage {
    Kept,   // the page in view, or the last when there are fewer now; the swiped pages go back to the first when they
            // change in number
    First,  // the first
};

/// The pages of a list of rows, one page in view: on the phone a strip that is swiped, with a dot a page, whose clear
/// pages are made as they come near and carry the rows; on the tablet the rows over a page navigator. It tells whoever
/// made it of the page that the player turns to, counted from 0. The rows are one `RowList`, which it places.
///
/// A list comes in one of three ways, and each has its own pager, which is made by its `create`:
/// - held whole by the client, its look's `perPage` records a page: `HeldRowPager`, whose `hold` shows them, and the
///   rows' filler finds its record at `firstOnPage() + i`, as the rebate's tiers do (`DailyRechargeView.cpp`);
/// - held whole, whoever made it filling the rows of the page turned to: `CountedRowPager`, told the pages by
///   `setPages` (`KuaFuArmyListPanel.cpp`);
/// - sent by the server a page at a time, the page turned to asked for: `ServedRowPager`, whose look says what a
///   stale reply and a new page count do (`StaleReply`, `NewPageCount`); each reply goes to `accept` and, when
///   accepted, to `show`, as the chamber's lists do (`CommerceMembersInfo.cpp`). The rows stay on their page until
///   the reply of another page comes.
///
/// What every pager takes is a `RowPager::Look`, and each maker's look holds it as its `pager` beside its own part
/// alone: a held list's its records a page, and the grounds and the empty places of a grid's whole pages; a served
/// list's its answers to the server's replies. A counted list has no part of its own, and takes the pager's look.
class RowPager : public Sprite {
public:
    struct Look {
        Size page;             // swiped: of a page, which takes the swipes over all of it
        double dotsRoom = 0;   // swiped: the window shows this much more below the page, for the dots
        double slipWidth = 0;  // swiped: the drag that turns a page
        double rowStep = 0;    // from one row to the next, for the list that makes the rows
        double barRise = 0;    // swiped: the dots' bar lower by this much
        Point rows;            // the first row: on the navigator's pager, or on a swiped page
        Point nav;             // navigator: the arrows and the page number
        bool swiped = false;   // the phone's strip, else the tablet's navigator
        Color navInk = 0;      // navigator: of the page number, 0 for white on a dark ground
        bool navBold = false;
        double navSpace = 60;  // navigator: half the way from its left arrow to its right
        /// Navigator: one of the list's own arrows, else the common ones.
        Ref<PageNav> (*makeNav)(Callback<void(int page)> turned, const PageNavOptions& options) = nullptr;
        double pageStep = 0;   // swiped: from a page to the next, where it is not the page's width
        double barHeight = 0;  // swiped: of the dots' bar, 0 for its picture's own
        Rect window;  // swiped: what shows of the strip, at the pager's place; empty for a page and the dots' room
        // Cells in a grid rather than rows: the filler places cell `i` at `cellAt(i)` of the list.
        int columns = 1;
        Size pitch;  // from a cell to the next across, and from a row of cells to the next

        constexpr Point cellAt(int i) const { return {pitch.width * (i % columns), pitch.height * (i / columns)}; }
    };

    /// From 0: the page in view; on the tablet, for a list that the server pages, the page of the reply shown.
    virtual int current() const;
    int count() const { return count_; }
    /// Empty on the tablet.
    ViewScrollHolder* strip() const { return strip_; }
    /// Empty on the phone.
    PageNav* nav() const { return nav_; }

protected:
    RowPager(const Look&&, Ref<RowListBase>, Callback<void(int)>) = delete;
    /// `turned` may be empty.
    RowPager(const Look& look, Ref<RowListBase> rows, Callback<void(int page)> turned);

    void build() override;
    /// So many pages; the navigator shows `current`, the strip keeps its page, or goes to the first when `anew` or
    /// when the count changes.
    void place(int count, int current, bool anew);
    /// Another page settles on the strip, or the navigator turns to one.
    virtual void swipedTo(int page) = 0;
    virtual void turnedTo(int page) = 0;
    /// The strip's pages for so many, clear.
    virtual PageSource pages(int count);

    const Look& look_;
    Ref<RowListBase> rows_;
    Callback<void(int)> turned_;
    Ref<ViewScrollHolder> strip_;
    Ref<PageNav> nav_;
    int count_ = 0;
};

/// A list held whole by the client, its look's `perPage` records a page.
class HeldRowPager final : public RowPager {
public:
    struct Look {
        RowPager::Look pager;
        int perPage = 0;                   // records a page
        bool noPageForNone = false;        // swiped: no records make no page, and the strip hides
        const char* cellGround = nullptr;  // swiped: the picture under each place of the grid, on every page
        bool fullPages = false;            // a page shows `perPage` cells, the empty ones too
    };

    static Ref<HeldRowPager> create(const Look& look, Ref<RowListBase> rows, Callback<void(int page)> turned = {});
    static Ref<HeldRowPager> create(const Look&&, Ref<RowListBase>, Callback<void(int)> = {}) = delete;
    HeldRowPager(const Look&&, Ref<RowListBase>, Callback<void(int)>) = delete;
    HeldRowPager(const Look& look, Ref<RowListBase> rows, Callback<void(int)> turned)
        : RowPager(look.pager, std::move(rows), std::move(turned)), held_(look) {}

    /// Shows `records` from the page that `shown` names. Whoever holds knows what shows: neither this nor `holdOn`
    /// reports the page that they bring.
    void hold(int records, ShownPage shown);
    /// Shows `records` on `page`, or on the last page when there are fewer, at once: the strip does not slide to it,
    /// also when it is built anew.
    void holdOn(int records, int page);
    /// Fills the rows of the page in view again.
    void refill();
    /// The index in the whole list of the first row of the page in view.
    int firstOnPage() const { return current() * held_.perPage; }

private:
    void build() override;
    void swipedTo(int page) override;
    void turnedTo(int page) override;
    /// With the grounds of the cells.
    PageSource pages(int count) override;
    int pagesOf(int records) const;
    /// So many pages; the strip hides with none, when the look says so.
    void placeHeld(int count, int current, bool anew);

    const Look& held_;
    int records_ = 0;
    bool quiet_ = false;  // while it holds
};

/// A list held whole by whoever made it, who counts its pages and fills the rows of the page turned to.
class CountedRowPager final : public RowPager {
public:
    static Ref<CountedRowPager> create(const Look& look, Ref<RowListBase> rows, Callback<void(int page)> turned);
    static Ref<CountedRowPager> create(const Look&&, Ref<RowListBase>, Callback<void(int)>) = delete;
    CountedRowPager(const Look& look, Ref<RowListBase> rows, Callback<void(int)> turned)
        : RowPager(look, std::move(rows), std::move(turned)) {}

    /// So many pages, at least one. Swiped: a new count goes back to the first page, which is reported. The
    /// navigator shows `current`.
    void setPages(int count, int current = 0);

private:
    void build() override;
    void swipedTo(int page) override;
    void turnedTo(int page) override;
};

/// A list that the server sends a page at a time; the page turned to is asked for through `turned`.
class ServedRowPager final : public RowPager {
public:
    struct Look {
        RowPager::Look pager;
        StaleReply stale;  // every table names it
        NewPageCount newCount = NewPageCount::Rebuild;
        /// Swiped: a loop that goes back to its first page from another as it starts anew tells of its return twice,
        /// as it settles there and as its dots are drawn again, and the first page is asked for each time.
        bool asksFirstTwice = false;
    };

    static Ref<ServedRowPager> create(const Look& look, Ref<RowListBase> rows, Callback<void(int page)> turned);
    static Ref<ServedRowPager> create(const Look&&, Ref<RowListBase>, Callback<void(int)>) = delete;
    ServedRowPager(const Look&&, Ref<RowListBase>, Callback<void(int)>) = delete;
    ServedRowPager(const Look& look, Ref<RowListBase> rows, Callback<void(int)> turned)
        : RowPager(look.pager, std::move(rows), std::move(turned)),
          stale_(look.stale),
          newCount_(look.newCount),
          asksFirstTwice_(look.asksFirstTwice) {}

    /// Whether a reply of the server, whose pages count from 1, is to be shown. A stale one asks for the page in view
    /// instead, and is not.
    bool accept(int page, int pageCount);
    /// Shows the first `count` rows on the page of the reply accepted last.
    void show(int count);
    /// Takes the rows off.
    void clear();
    /// Brings the phone's strip to the first page without asking for it.
    void toFirstQuietly();
    /// The next reply with rows builds the phone's strip anew, from its first page, whatever its count.
    void anewAtNextReply() { anew_ = true; }

    int current() const override;

private:
    void build() override;
    void swipedTo(int page) override;
    void turnedTo(int page) override;
    /// The strip starts anew with so many pages, on its first.
    void restart(int count);

    const StaleReply stale_;
    const NewPageCount newCount_;
    const bool asksFirstTwice_;
    std::optional<int> serverCount_;
    int replyPage_ = 0;  // from 1: of the reply accepted last
    bool rebuild_ = false, anew_ = false, quiet_ = false;
};
