#pragma once

#include <string>
#include <vector>

#include "view/common/lists/RowList.h"

class TextField;

/// A row of a cross-server rank: a text a column, the last one centred, over a thin line across the list.
class KuaFuRankRow final : public Sprite {
public:
    struct Look {
        std::vector<Rect> columns;  // in a row
        double height;              // from a row to the next
        int textSize;
        bool centresLast = false;  // the last column's text stands in its middle
    };

    KuaFuRankRow(Look&&, double) = delete;
    KuaFuRankRow(const Look& look, double width) : look_(look), width_(width) {}

    /// The list of such rows in `place` of `owner`, which `fill` fills.
    static Ref<RowList<KuaFuRankRow>> addList(Sprite* owner, const Look& look, Rect place,
                                              Callback<void(KuaFuRankRow& row, int index)> fill);

    /// The texts of the columns, from the first.
    void setTexts(const std::vector<std::string>& texts);
    /// The columns' headings, one bold line in `header`, a text id each over its column, in letters of `size`.
    static void addHeadings(Sprite* parent, const Look& look, const Rect& header, const std::vector<int>& headings,
                            int size);

    std::vector<Ref<TextField>> columns;

private:
    void build() override;

    const Look& look_;
    double width_;
};
