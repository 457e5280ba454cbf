/*
 * Declares the handlers for bags, worn things, crafting and item tips. They hold no state: items
 * live in the bag, soul and gem models, and the bag id in a message decides which one is changed.
 */
#pragma once

#include "net/message/s2c/ItemGCMessage.h"

struct ItemHandler {
    /* Replaces the contents of a bag as a whole; the next three work on single items. */
    static void GC_BAG_UPDATE(const gc::GC_BAG_UPDATE& message);
    static void GC_ITEM_UPDATE(const gc::GC_ITEM_UPDATE& message);
    static void GC_REMOVE_ITEM(const gc::GC_REMOVE_ITEM& message);
    static void GC_SWAP_ITEM(const gc::GC_SWAP_ITEM& message);
    static void GC_RESET_CAPACITY(const gc::GC_RESET_CAPACITY& message);
    /* This message and the next are accepted and have no effect. */
    static void GC_ITEM_START_CD(const gc::GC_ITEM_START_CD&) {}
    static void GC_RES_ITEM_INFO(const gc::GC_RES_ITEM_INFO&) {}
    static void GC_SHOW_EQUIP_ENHANCE_PANEL(const gc::GC_SHOW_EQUIP_ENHANCE_PANEL& message);
    static void GC_EQUIP_ENHANCE_INFO(const gc::GC_EQUIP_ENHANCE_INFO& message);
    static void GC_LEVEL_UP_EQUIP(const gc::GC_LEVEL_UP_EQUIP& message);
    static void GC_SYNTHESIS_ITEM_INFO(const gc::GC_SYNTHESIS_ITEM_INFO& message);
    /* Opens the bag, whatever the message holds. */
    static void GC_SYNTHESIS_SUCCESS(const gc::GC_SYNTHESIS_SUCCESS& message);
    static void GC_SYNTHETIC_TIPS(const gc::GC_SYNTHETIC_TIPS& message);
    static void GC_GET_ITEM_INFO_TIPS(const gc::GC_GET_ITEM_INFO_TIPS& message);
    static void GC_MEDAL_SYNTHETIC_BY_BOND(const gc::GC_MEDAL_SYNTHETIC_BY_BOND& message);
    static void GC_MATERIA_SYNTHESIS_ITEM_INFO(const gc::GC_MATERIA_SYNTHESIS_ITEM_INFO& message);
};
