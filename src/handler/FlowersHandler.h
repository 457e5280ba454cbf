/*
 * Declares the entry points for giving flowers and for the records, both without state of their
 * own.
 */
#pragma once

#include "net/message/s2c/FlowersGCMessage.h"

/// Giving flowers, and the log of those received.
struct FlowersHandler {
    static void GC_OPEN_FLOWERSPNAL(const gc::GC_OPEN_FLOWERSPNAL& message);
    // Carries the gifts, whereas GC_OPEN_FLOWERSPNAL_INFO brings the bunches.
    static void GC_OPEN_FLOWERSPNAL_DATA(const gc::GC_OPEN_FLOWERSPNAL_DATA& message);
    static void GC_OPEN_FLOWERSPNAL_INFO(const gc::GC_OPEN_FLOWERSPNAL_INFO& message);
    static void GC_OPEN_FLOWERSLOGPANAL(const gc::GC_OPEN_FLOWERSLOGPANAL& message);
    static void GC_FLOWERS_LOGPAGES(const gc::GC_FLOWERS_LOGPAGES& message);
    static void GC_FLOWERSPNAL_UPDATE(const gc::GC_FLOWERSPNAL_UPDATE& message);
};
