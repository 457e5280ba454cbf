#pragma once

#include "net/message/s2c/MultimissionGCMessage.h"

/// The teams of the group battle. Its lobby is a face on the phones and a window on the tablets.
struct MultimissionHandler {
    /// Opens the lobby, unless a group battle plays.
    static void GC_TEAM_PANNEL(const gc::GC_TEAM_PANNEL& message);
    // These only fill a lobby that is up.
    static void GC_CREATE_TEAM_PANNEL(const gc::GC_CREATE_TEAM_PANNEL& message);
    static void GC_NO_MISSION_PANNEL(const gc::GC_NO_MISSION_PANNEL& message);
    static void GC_IN_TEAM_PANNEL(const gc::GC_IN_TEAM_PANNEL& message);
};
