/*
 * Declares one static handler for each car message; the struct has no fields, so what must last
 * lives in the screens and listeners.
 */
#pragma once

#include "net/message/s2c/MycarGCMessage.h"

/// The car: its training, looks, conversion and skills. The phone shows them on faces, the other trees in windows.
struct MycarHandler {
    static void GC_CAR_INFO(const gc::GC_CAR_INFO& message);
    static void GC_CAR_CHANGE_PANAL(const gc::GC_CAR_CHANGE_PANAL& message);
    // Dispatched without opening a screen.
    static void GC_CAR_TRAIN_CRIT(const gc::GC_CAR_TRAIN_CRIT& message);
    static void GC_CAR_UPDATE_STAGE(const gc::GC_CAR_UPDATE_STAGE& message);
    static void GC_CAR_MODIFY_PANAL(const gc::GC_CAR_MODIFY_PANAL& message);
    // Fills a prompt directly, unlike GC_CAR_MODIFY_PANAL, which opens a screen and sends an
    // event.
    static void GC_CAR_MODIFY_ONEKEY_PANAL(const gc::GC_CAR_MODIFY_ONEKEY_PANAL& message);
    static void GC_CAR_INFO_SKILL_PANAL(const gc::GC_CAR_INFO_SKILL_PANAL& message);
    static void GC_CAR_SKILL_PANAL(const gc::GC_CAR_SKILL_PANAL& message);
    // Opens the same screen as the two rarity handlers, with a different event.
    static void GC_CAR_SKILL_LEVEL_PANAL(const gc::GC_CAR_SKILL_LEVEL_PANAL& message);
    static void GC_CAR_SKILL_RARITY_PANAL(const gc::GC_CAR_SKILL_RARITY_PANAL& message);
    // Answers a tip request; no bus event is sent.
    static void GC_CAR_SKILL_TIPS(const gc::GC_CAR_SKILL_TIPS& message);
    static void GC_CAR_SHELL_TIPS(const gc::GC_CAR_SHELL_TIPS& message);
    static void GC_CAR_SKILL_RARITY_TIPS(const gc::GC_CAR_SKILL_RARITY_TIPS& message);
    // Reaches the swap window through setData and is dropped if there is none.
    static void GC_CAR_SKILL_ITEM_PANAL(const gc::GC_CAR_SKILL_ITEM_PANAL& message);
    static void GC_CAR_SKILL_ITEM_USE(const gc::GC_CAR_SKILL_ITEM_USE& message);
};
