#pragma once

#include "net/message/s2c/CommercequestGCMessage.h"

/// The chamber's daily quest, the members who refresh it for each other, and the chamber events that hold a reward.
struct CommercequestHandler {
    static void GC_COMMORCE_QUEST(const gc::GC_COMMORCE_QUEST& message);
    static void GC_REQUEST_REFRASH(const gc::GC_REQUEST_REFRASH& message);
    static void GC_RESPONDS_REFRASH(const gc::GC_RESPONDS_REFRASH& message);
    static void GC_HELP_REFRASH(const gc::GC_HELP_REFRASH& message);
    static void GC_HELP_REFRASH_QUEST(const gc::GC_HELP_REFRASH_QUEST& message);
    static void GC_COMMERCE_MEMBER_HAS_PRIZE(const gc::GC_COMMERCE_MEMBER_HAS_PRIZE& message);
};
