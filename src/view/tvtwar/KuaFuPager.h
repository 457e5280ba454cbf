#pragma once

#include "platform/display/Sprite.h"

class CommonPageNav;
class ViewScrollHolder;

/// The pages of a list of the cross-server face: on the phone swiped pages with a dot each, made as they come near,
/// which carry the rows; on the tablet arrows around the page number, over rows that stay where they are.
class KuaFuPager final : public Sprite {
public:
    struct Look {
        bool swiped;
        Size page;  // of a swiped page, dots beneath it
        Point nav;  // of the arrows, under the rows
        double slipWidth;
    };
    KuaFuPager(const Look&&, Node*, Callback<void(int)>) = delete;
    /// Hears of a page that the player turned to, counted from 0.
    KuaFuPager(const Look& look, Node* rows, Callback<void(int)> turned)
        : look_(look), rows_(rows), turned_(std::move(turned)) {}

    /// So many pages, at least one; a new count goes back to the first page. The tablet shows `current`.
    void setPages(int count, int current = 0);
    /// The page shown, from 0.
    int current() const;
    int count() const { return count_; }

    Ref<ViewScrollHolder> strip;
    Ref<CommonPageNav> nav;

private:
    void build() override;
    void turned(int page);

    const Look& look_;
    Ref<Node> rows_;
    Callback<void(int)> turned_;
    int count_ = 0;
};
