#pragma once

#include "net/message/s2c/CampwarGCMessage.h"

/// The camp war: the face of the phones, the window of the other trees.
struct CampwarHandler {
    static void GC_OPEN_CAMPWAR_PANEL(const gc::GC_OPEN_CAMPWAR_PANEL& message);
    static void GC_CAMPWAR_AUTO_JOIN(const gc::GC_CAMPWAR_AUTO_JOIN& message);
    static void GC_CAMPWAR_ENCOURAGE(const gc::GC_CAMPWAR_ENCOURAGE& message);
    static void GC_CAMPWAR_USER_LIST(const gc::GC_CAMPWAR_USER_LIST& message);
    static void GC_CAMPWAR_CONWIN_USER_LIST(const gc::GC_CAMPWAR_CONWIN_USER_LIST& message);
    static void GC_CAMPWAR_FIGHT_RESULT(const gc::GC_CAMPWAR_FIGHT_RESULT& message);
    static void GC_CLOSE_CAMWAR_PANAL(const gc::GC_CLOSE_CAMWAR_PANAL& message);
};
