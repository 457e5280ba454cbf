#pragma once

#include <map>
#include <optional>

#include "components/Scroller.h"
#include "shell/events/MaskKey.h"

/// Where the rows of a `RowList` lie, and how the first fill is made.
struct RowLook {
    Point step;                   // from one row to the next: {0, 98} goes down, {203, 0} across
    Size view;                    // the window that scrolls over the rows; an empty one shows them bare
    Point first;                  // the place of row 0
    bool paced = false;           // while no row has been made, a fill makes one row a frame
    std::optional<MaskKey> mask;  // behind which a paced fill runs
};

/// What a `RowList` does apart from its rows' type.
class RowListBase : public Sprite {
public:
    /// The rows made beyond each end of the window, so that a short scroll shows rows that are ready.
    static constexpr int margin = 3;
    /// A row of another kind that goes first, before row 0, from the next fill on: it takes one step of the list, is
    /// never filled nor moved to an index, and goes with `forget`. The rows follow it a step further on.
    void setLead(Ref<Node> lead);
    Node* lead() const { return lead_; }

    ~RowListBase() override;

    /// Shows rows 0 to `count - 1`. A bare list makes them all; a window makes only those that it shows, and
    /// `margin` more at each end, and as it scrolls it moves the rows that leave it to the indices that come into it.
    /// The rows made before are filled again by their index (a row goes back to the index it last showed where it
    /// can), the missing ones are made, and those beyond are taken out of the list and kept for a later fill. So any
    /// row may be filled for any index: the maker is given none, and every row that it makes is alike. While no
    /// row has been made, a paced list shows none and makes one a frame behind its mask, then fills and shows them all
    /// in the next frame; a fill meanwhile only changes the count. `fromTop` scrolls back to the first row; otherwise
    /// the list stays where it is. The filler may move its row.
    void setCount(int count, bool fromTop = true);
    /// The number of rows that show, or will show when a paced fill ends.
    int count() const { return count_; }
    bool building() const { return building_; }
    /// Empty when the rows lie bare.
    Scroller* scroller() const { return scroller_; }
    /// Scrolls by the least that shows the row whole, and makes it if it was not.
    void scrollTo(int index);
    /// Shows no rows and lets go of those made, so that the next fill makes them anew.
    void forget();
    /// The indices of the rows made: from `firstShown()` to before `endShown()`.
    int firstShown() const { return shown_.empty() ? 0 : shown_.begin()->first; }
    int endShown() const { return shown_.empty() ? 0 : shown_.rbegin()->first + 1; }
    /// How many rows have been made since the list began or forgot them, shown or kept.
    int made() const { return int(shown_.size() + kept_.size()); }

protected:
    RowListBase(const RowLook& look, Callback<> filled);
    void build() override;
    virtual Ref<Node> makeRow() = 0;
    virtual void fillRow(Node* row, int index) = 0;
    /// Null outside the rows made.
    Node* rowAt(int index) const;

private:
    /// The parent of the rows: this list when they lie bare.
    Sprite* holder() { return content_ ? content_.get() : this; }
    /// What a paced fill hides.
    Node* hidden() { return scroller_ ? static_cast<Node*>(scroller_) : this; }
    /// The place of row 0: a step on from the first place when a lead row goes first.
    Point origin() const;
    /// The indices that a window scrolled this far along shows, with the margin: all of them for a bare list.
    std::pair<int, int> window(double along) const;
    double along() const;
    void showRows();
    /// Makes the rows of [first, end) and lets go of the others; fills all of them, or only those that are new.
    void showWindow(int first, int end, bool fillAll);
    void stretch();
    /// Follows the scroller each frame while some rows are not made and the list is on the stage.
    void followWhileShown(bool wanted);
    void follow();
    void handleEvent(Event& event) override;
    void step();
    void endFill();
    void stopBuilding();

    const RowLook look_;
    const Callback<> filled_;
    std::map<int, Ref<Node>> shown_, kept_;  // by the index that each shows or last showed
    Ref<Node> lead_;
    Ref<Sprite> content_;  // of the scroller, whose own area spans the rows not made, so that it scrolls over them
    Ref<Scroller> scroller_;
    int count_ = 0;
    bool building_ = false, fromTop_ = true, following_ = false;
};

/// A list of rows of one kind, made when first needed and reused by index, in a scrolling window that clips them and
/// makes only the rows that it shows, so that no count makes more objects than a window holds. A scrolling list hands
/// a row to another index as it scrolls, so the maker takes no index: each row is made alike, and all that differs by
/// the index (the record, the look of a place, the index that a tap reports) is the filler's, at each fill. A row of
/// another kind that stays first is the list's lead (`setLead`), never a row of the maker's.
///
///     rows_ = add(RowList<QuestRow>::create(look, {.make = {this, &Quests::newRow}, .fill = {this, &Quests::show}}));
///     rows_->setCount(int(quests.size()));  // show(row, i) fills the row with quests[i]
///     rows_->row(0)->setSelected(true);
template <class Row>
class RowList final : public RowListBase {
public:
    struct Source {
        Callback<Ref<Row>()> make;  // a row like every other: the list fills it for whichever index it shows
        Callback<void(Row& row, int index)> fill;
        Callback<> filled;  // every fill ends here, a paced one in the frame of its last row
    };

    static Ref<RowList> create(const RowLook& look, Source source) { return make<RowList>(look, std::move(source)); }
    RowList(const RowLook& look, Source source)
        : RowListBase(look, std::move(source.filled)), make_(std::move(source.make)), fill_(std::move(source.fill)) {}

    /// Null outside the rows made.
    Row* row(int index) const { return static_cast<Row*>(rowAt(index)); }
    /// The rows made, in the order of their indices, from `firstShown()`.
    std::vector<Ref<Row>> rows() const {
        std::vector<Ref<Row>> shown;
        for (int index = firstShown(); index < endShown(); ++index) shown.emplace_back(row(index));
        return shown;
    }

private:
    Ref<Node> makeRow() override { return make_(); }
    void fillRow(Node* row, int index) override { fill_(*static_cast<Row*>(row), index); }

    const Callback<Ref<Row>()> make_;
    const Callback<void(Row&, int)> fill_;
};
