#pragma once

#include "components/PageNav.h"

/// The store's arrows and page number, with the arrow pictures of each tree.
class ShopPageNav final : public PageNav {
public:
    using PageNav::PageNav;

protected:
    void build() override;
};
