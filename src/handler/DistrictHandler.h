#pragma once

#include "net/message/s2c/DistrictGCMessage.h"

/// The business districts: a page of lots, the window of one and the district's log. The district face follows the
/// bus, also while it is hidden.
struct DistrictHandler {
    static void GC_SHOW_DISTRICT(const gc::GC_SHOW_DISTRICT& message);
    static void GC_SHOW_CITY_DLG(const gc::GC_SHOW_CITY_DLG& message);
    static void GC_DISTRICT_UPDATE_LOG(const gc::GC_DISTRICT_UPDATE_LOG& message);
};
