#pragma once

#include "platform/display/Sprite.h"

class CommonPageNav;
class RowListBase;
class ViewScrollHolder;

/// What a phone list does with a reply for another page than the one in view, while the page count stays.
enum class StaleReply {
    DropUnlessPageZero,   // it asks for the page in view again; a page of 0 always shows
    DropUnlessNoPages,    // the same, but a count of 0 always shows
    Show,                 // its rows go to its own page
    ShowAndRebuildFirst,  // the same, and a reply for the first page builds the strip anew
};

/// The pages of a server's list of rows, one page at a time: on the phone a strip that is swiped, whose pages are
/// made as they come near; on the tablet the rows of the page shown over a page navigator. Both ask through `ask`
/// with a page index counted from 0, and take replies whose pages count from 1. The rows are one `RowList`, which
/// goes to the page of the reply that it shows.
class ChamberPages final : public Sprite {
public:
    struct Look {
        Size view;             // phone: the window of the strip; tablet: unused
        double slipWidth = 0;  // phone: the drag that turns a page
        double rowStep = 0;    // from one row to the next
        double barRise = 0;    // phone: the dots' bar, lower by this much
        Point rows;            // tablet: the first row
        Point nav;             // tablet: the page navigator
        bool swiped = false;   // the phone's strip, else the tablet's navigator
        Color navInk = 0;      // tablet: of the page number, 0 for white on a dark ground
    };

    ChamberPages(const Look& look, StaleReply stale, Callback<void(int pageIndex)> ask, Ref<RowListBase> rows);

    /// Whether the reply is to be shown. A stale one asks for the page in view instead, and is not.
    bool accept(int page, int pageCount);
    /// Shows the first `count` rows on the page of the reply accepted last.
    void show(int count);
    /// Takes the rows off.
    void clear();
    /// Brings the phone's strip to the first page without asking for it.
    void toFirstQuietly();
    /// From 0: the page in view.
    int pageIndex() const;

private:
    void build() override;
    Ref<Node> makePage(int index);
    void turned(int index);

    const Look look_;
    const StaleReply stale_;
    Callback<void(int)> ask_;
    Ref<RowListBase> rows_;
    Ref<ViewScrollHolder> strip_;
    Ref<CommonPageNav> nav_;
    std::optional<int> serverCount_;
    int page_ = 0;  // from 1: of the reply accepted last
    bool rebuild_ = false, quiet_ = false;
};
