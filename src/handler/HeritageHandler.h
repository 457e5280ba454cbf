/*
 * Declares the stateless handlers of the heritage messages; each takes its message by const
 * reference, so whatever has to be reordered is copied first.
 */
#pragma once

#include "net/message/s2c/HeritageGCMessage.h"

struct HeritageHandler {
    static void GC_HERITAGE_BUTTON(const gc::GC_HERITAGE_BUTTON& message);
    static void GC_HERITAGE_SECRETARY_LIST(const gc::GC_HERITAGE_SECRETARY_LIST& message);
    /// No screen shows these details.
    static void GC_HERITAGE_SECRETARY_DETAIL(const gc::GC_HERITAGE_SECRETARY_DETAIL&) {}
    static void GC_HERITAGE_SECRETARY_MONEY(const gc::GC_HERITAGE_SECRETARY_MONEY& message);
    static void GC_HERITAGE_SECRETARY_SUCCESS(const gc::GC_HERITAGE_SECRETARY_SUCCESS&);
};
