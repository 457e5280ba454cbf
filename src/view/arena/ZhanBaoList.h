#pragma once

#include "view/common/lists/RowList.h"

class ZhanBaoBar;

/// The player's past arena fights, as the server words them; each row replays its fight and comes back here.
class ZhanBaoListBase : public Sprite {
public:
    struct Look {
        Point step;
        Size view;
        const char* ground;   // behind each row; none draws nothing
        const char* divider;  // under each row; none draws nothing
        Rect desc;
        int textSize;
        const char* replaySkin;  // a button labelled "Check"; none offers the link of the text instead
        Point replay;
    };

    /// Rebuilds the rows from the model.
    void setData();

protected:
    ZhanBaoListBase(Look&&) = delete;
    explicit ZhanBaoListBase(const Look& look) : look_(look) {}

private:
    void build() override;
    Ref<ZhanBaoBar> makeRow();
    void fillRow(ZhanBaoBar& row, int index);

    const Look& look_;
    Ref<RowList<ZhanBaoBar>> rows_;
};

class ZhanBaoList final : public ZhanBaoListBase {
public:
    ZhanBaoList();
};

class WebZhanBaoList final : public ZhanBaoListBase {
public:
    WebZhanBaoList();
};
