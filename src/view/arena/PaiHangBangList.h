#pragma once

#include "view/common/lists/RowList.h"

class PaiHangBar;

/// The top of the ladder, in the server's order, each with the reward of its rank. It takes no touches.
class PaiHangBangListBase : public Sprite {
public:
    struct Look {
        Point step;
        Size view;
        const char* ground;     // behind each row; none draws nothing
        const char* divider;    // under each row; none draws nothing
        const char* namePlate;  // under the name, which it centres; none draws none
        int rankSize, textSize, rewardSize;
        Color ink, rankInk;
        Rect rank, name, level, reward;  // a level of no width is not shown
        bool twoLines;                   // the reward under its caption, with the units after the amounts
    };

    /// Rebuilds the rows from the model.
    void setData();

protected:
    PaiHangBangListBase(Look&&) = delete;
    explicit PaiHangBangListBase(const Look& look) : look_(look) {}

private:
    void build() override;
    Ref<PaiHangBar> makeRow();
    void fillRow(PaiHangBar& row, int index);

    const Look& look_;
    Ref<RowList<PaiHangBar>> rows_;
};

class PaiHangBangList final : public PaiHangBangListBase {
public:
    PaiHangBangList();
};

class WebPaiHangBangList final : public PaiHangBangListBase {
public:
    WebPaiHangBangList();
};
