#pragma once

#include "net/message/s2c/SkyscraperGCMessage.h"

/// The tower, its medal exchange and the adding of gold stars to equipment. The same screens serve both trees.
struct SkyscraperHandler {
    static void GC_SKYSCRAPER_PANNEL(const gc::GC_SKYSCRAPER_PANNEL& message);
    static void GC_SKYSCRAPER_BUY_GOLD_STAR_PANNEL(const gc::GC_SKYSCRAPER_BUY_GOLD_STAR_PANNEL& message);
    static void GC_SKYSCRAPER_EQUIP_UPDATE_GOLD_STAR_INFO(const gc::GC_SKYSCRAPER_EQUIP_UPDATE_GOLD_STAR_INFO& message);
    static void GC_SKYSCRAPER_NOTICE_CROSS_FLOOR(const gc::GC_SKYSCRAPER_NOTICE_CROSS_FLOOR& message);
};
