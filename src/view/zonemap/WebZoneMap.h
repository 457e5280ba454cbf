#pragma once

#include "view/common/maps/ZoneMap.h"

/// The tablet's district: the whole page of 16 lots at once, lit as the mouse comes over a lot.
class WebZoneMap final : public ZoneMapBase {
public:
    static inline Weak<WebZoneMap> ins;
    WebZoneMap();

    /// A mark at the district's upper left, for the tutorial.
    Shape* area() const { return area_; }
};
