#pragma once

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
    ~RowListBase() override;

    /// Shows rows 0 to `count - 1`: rows made before are filled again by their index, the missing ones are made, and
    /// those beyond the count are taken out of the list and kept for a later fill. While no row has been made, a
    /// paced list shows none and makes one a frame behind its mask, then fills and shows them all in the next frame;
    /// a fill meanwhile only changes the count. `fromTop` scrolls back to the first row; otherwise the list stays
    /// where it is. The filler may move its row.
    void setCount(int count, bool fromTop = true);
    /// The number of rows that show, or will show when a paced fill ends.
    int count() const { return count_; }
    bool building() const { return building_; }
    /// Empty when the rows lie bare.
    Scroller* scroller() const { return scroller_; }
    /// Scrolls by the least that shows the row whole.
    void scrollTo(int index);
    /// Shows no rows and lets go of those made, so that the next fill makes them anew.
    void forget();

protected:
    RowListBase(const RowLook& look, Callback<> filled);
    void build() override;
    virtual Ref<Node> makeRow(int index) = 0;
    virtual void fillRow(Node* row, int index) = 0;
    /// Null outside the shown rows.
    Node* rowAt(int index) const;

private:
    /// The parent of the rows: this list when they lie bare.
    Sprite* holder() { return content_ ? content_.get() : this; }
    /// What a paced fill hides.
    Node* shown() { return scroller_ ? static_cast<Node*>(scroller_) : this; }
    void showRows();
    void place(int index);
    void step();
    void endFill();
    void stopBuilding();

    const RowLook look_;
    const Callback<> filled_;
    std::vector<Ref<Node>> made_;
    Ref<Sprite> content_;  // of the scroller
    Ref<Scroller> scroller_;
    int count_ = 0, placed_ = 0;
    bool building_ = false, fromTop_ = true;
};

/// A list of rows of one kind, made when first needed and reused by index, in a scrolling window that clips them.
///
///     rows_ = add(RowList<QuestRow>::create(look, {.make = {this, &Quests::newRow}, .fill = {this, &Quests::show}}));
///     rows_->setCount(int(quests.size()));  // show(row, i) fills the row with quests[i]
///     rows_->row(0)->setSelected(true);
template <class Row>
class RowList final : public RowListBase {
public:
    struct Source {
        Callback<Ref<Row>(int index)> make;
        Callback<void(Row& row, int index)> fill;
        Callback<> filled;  // every fill ends here, a paced one in the frame of its last row
    };

    static Ref<RowList> create(const RowLook& look, Source source) { return make<RowList>(look, std::move(source)); }
    RowList(const RowLook& look, Source source)
        : RowListBase(look, std::move(source.filled)), make_(std::move(source.make)), fill_(std::move(source.fill)) {}

    /// Null outside the shown rows.
    Row* row(int index) const { return static_cast<Row*>(rowAt(index)); }
    /// The rows that show, in their order.
    std::vector<Ref<Row>> rows() const {
        std::vector<Ref<Row>> shown;
        for (int index = 0; row(index); ++index) shown.emplace_back(row(index));
        return shown;
    }

private:
    Ref<Node> makeRow(int index) override { return make_(index); }
    void fillRow(Node* row, int index) override { fill_(*static_cast<Row*>(row), index); }

    const Callback<Ref<Row>(int)> make_;
    const Callback<void(Row&, int)> fill_;
};
