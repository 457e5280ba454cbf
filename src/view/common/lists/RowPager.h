#pragma once

#include <optional>

#include "platform/display/Sprite.h"

class PageNav;
class RowListBase;
class ViewScrollHolder;

/// What a phone list that the server pages does with a reply for another page than the one in view, while the page
/// count stays.
enum class StaleReply {
    DropUnlessPageZero,   // it asks for the page in view again; a page of 0 always shows
    DropUnlessNoPages,    // the same, but a count of 0 always shows
    Show,                 // its rows go to its own page
    ShowAndRebuildFirst,  // the same, and a reply for the first page builds the strip anew
};

/// The pages of a list of rows, one page in view: on the phone a strip that is swiped, with a dot a page, whose clear
/// pages are made as they come near and carry the rows; on the tablet the rows over a page navigator. It tells whoever
/// made it of the page that the player turns to, counted from 0. The rows are one `RowList`, which it places.
///
/// A list comes in one of three ways:
/// - held whole by the client, `perPage` records a page: `hold` shows them, and the rows' filler finds its record at
///   `firstOnPage() + i`, as the rebate's tiers do (`DailyRechargeView.cpp`);
/// - held whole, whoever made it filling the rows of the page turned to: `setPages` (`KuaFuBattleReportPanel.cpp`);
/// - sent by the server a page at a time, the page turned to asked for: made with a `StaleReply`, each reply goes to
///   `accept` and, when accepted, to `show`, as the chamber's lists do (`CommerceMembersInfo.cpp`). The rows stay on
///   their page until the reply of another page comes.
class RowPager final : public Sprite {
public:
    struct Look {
        Size page;             // swiped: of a page, which takes the swipes over all of it
        double dotsRoom = 0;   // swiped: the window shows this much more below the page, for the dots
        double slipWidth = 0;  // swiped: the drag that turns a page
        double rowStep = 0;    // from one row to the next, for the list that makes the rows
        double barRise = 0;    // swiped: the dots' bar lower by this much
        Point rows;            // navigator: the first row
        Point nav;             // navigator: the arrows and the page number
        bool swiped = false;   // the phone's strip, else the tablet's navigator
        Color navInk = 0;      // navigator: of the page number, 0 for white on a dark ground
        bool navBold = false;
        int perPage = 0;  // records a page of a list that `hold` shows
    };

    RowPager(const Look&&, Ref<RowListBase>, Callback<void(int)>, std::optional<StaleReply> = {}) = delete;
    /// `turned` may be empty. A list that the server pages names what its phone does with a stale reply.
    RowPager(const Look& look, Ref<RowListBase> rows, Callback<void(int page)> turned,
             std::optional<StaleReply> stale = {});

    /// Shows `records` of a list held whole. From the first page when `toFirst`, or when the swiped pages change in
    /// number; else the page in view stays, or the last page when there are fewer now.
    void hold(int records, bool toFirst);
    /// Fills the rows of the page in view again.
    void refill();
    /// The index in the whole list of the first row of the page in view.
    int firstOnPage() const { return current() * look_.perPage; }

    /// So many pages, at least one. Swiped: a new count goes back to the first page, which is reported. The
    /// navigator shows `current`.
    void setPages(int count, int current = 0);

    /// Whether a reply of the server, whose pages count from 1, is to be shown. A stale one asks for the page in view
    /// instead, and is not.
    bool accept(int page, int pageCount);
    /// Shows the first `count` rows on the page of the reply accepted last.
    void show(int count);
    /// Takes the rows off.
    void clear();
    /// Brings the phone's strip to the first page without asking for it.
    void toFirstQuietly();

    /// From 0: the page in view; on the tablet, for a list that the server pages, the page of the reply shown.
    int current() const;
    int count() const { return count_; }
    /// Empty on the tablet.
    ViewScrollHolder* strip() const { return strip_; }
    /// Empty on the phone.
    PageNav* nav() const { return nav_; }

private:
    void build() override;
    void place(int count, int current, bool anew);
    void swipedTo(int page);
    void turnedTo(int page);

    const Look& look_;
    Ref<RowListBase> rows_;
    Callback<void(int)> turned_;
    const std::optional<StaleReply> stale_;
    Ref<ViewScrollHolder> strip_;
    Ref<PageNav> nav_;
    int count_ = 0, records_ = 0;
    std::optional<int> serverCount_;
    int replyPage_ = 0;  // from 1: of the reply accepted last
    bool rebuild_ = false, quiet_ = false;
};
