/*
 * Declares one static receiver for each ranking's list, each with a message type of its own; the
 * struct keeps no state.
 */
#pragma once

#include "net/message/s2c/SortGCMessage.h"

/// The four rankings.
struct SortHandler {
    static void GC_ARENALEVEL_SORT_LIST(const gc::GC_ARENALEVEL_SORT_LIST& message);
    static void GC_HONER_SORT_LIST(const gc::GC_HONER_SORT_LIST& message);
    static void GC_COMPANYINCOMELEVEL_SORT_LIST(const gc::GC_COMPANYINCOMELEVEL_SORT_LIST& message);
    static void GC_FLOWERSNUMLEVEL_SORT_LIST(const gc::GC_FLOWERSNUMLEVEL_SORT_LIST& message);
};
