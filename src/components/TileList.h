#pragma once

#include "utils/DisplayUtils.h"

/// Shows one entry of a list.
template <class Entry>
class IListItemRenderer {
public:
    virtual ~IListItemRenderer() = default;
    virtual const Entry& data() const = 0;
    virtual void setData(const Entry& entry) = 0;
};

/// Lays items of one size out row by row.
class TileList : public Sprite {
public:
    TileList() { setTouchable(false); }

    void init(int cols, int rows, double horizontalGap = 0, double verticalGap = 0, double x = 0, double y = 0);
    // Fewer than 1 throws `std::invalid_argument`. The rows put no limit on the layout.
    int cols() const { return cols_; }
    int rows() const { return rows_; }
    void setCols(int cols);
    void setRows(int rows);
    double hGap = 0, vGap = 0, offsetX = 0, offsetY = 0;  // for the next fill

    const std::vector<Ref<Node>>& dataProvider() const { return items_; }
    /// Replaces the items; a null one leaves its cell empty.
    void setDataProvider(const DisplayUtils::Items& items);
    /// Replaces them by a new `IListItemRenderer` for each entry, and gives those back.
    template <class Renderer, class Entry>
    std::vector<Ref<Renderer>> setDataProvider(const std::vector<Entry>& entries) {
        std::vector<Ref<Renderer>> renderers;
        for (const Entry& entry : entries) renderers.emplace_back(make<Renderer>())->setData(entry);
        setDataProvider(renderers);
        return renderers;
    }
    /// Puts an item in the cell after the last of the fill.
    void addItem(Node* item);

    /// From the list's origin to the end of the last row that was laid out.
    double height() const override { return contentHeight_ + offsetY; }

protected:
    virtual void layout(Node* item, int index);

private:
    int cols_ = 1, rows_ = 1;
    int count_ = 0, itemHeight_ = 0, contentHeight_ = 0;
    std::vector<Ref<Node>> items_;
};
