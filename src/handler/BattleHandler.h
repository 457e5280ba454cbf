#pragma once

#include "net/message/s2c/BattleGCMessage.h"

/// Battle reports go to the playback through the bus.
struct BattleHandler {
    static void GC_PLAY_BATTLE_REPORT(const gc::GC_PLAY_BATTLE_REPORT& message);
    /// A stream that is no zlib stream, or that inflates beyond `ByteArrayUtil::largestInflated`, is logged and
    /// dropped.
    static void GC_PLAY_BATTLE_REPORT_COMPRESS(const gc::GC_PLAY_BATTLE_REPORT_COMPRESS& message);
};
