#pragma once

#include "utils/DisplayUtils.h"

/// A transparent page of a paged list, which holds that page's slots.
class ItemPage : public Sprite {
public:
    explicit ItemPage(double width = 549, double height = 298);

    /// Takes the previous list off the page and puts this one on; the nodes keep their positions.
    void setListData(const DisplayUtils::Items& nodes);

    std::vector<Ref<Node>> itemArr;  // the list that was set last
};
