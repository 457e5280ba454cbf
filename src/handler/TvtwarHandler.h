#pragma once

#include "net/message/s2c/TvtwarGCMessage.h"

/// The local 3v3 war: the lobby, the deployment, the secretary choice, matching, the points rank and the reward.
struct TvtwarHandler {
    static void GC_SHOW_TEAM_LIST_PANEL(const gc::GC_SHOW_TEAM_LIST_PANEL& message);
    static void GC_SHOW_MY_TEAM_PANEL(const gc::GC_SHOW_MY_TEAM_PANEL& message);
    static void GC_TEAM_ARRAY_PANNEL(const gc::GC_TEAM_ARRAY_PANNEL& message);
    static void GC_TVT_SCORE_RANK(const gc::GC_TVT_SCORE_RANK& message);
    static void GC_TVT_MATCH_DIALOG(const gc::GC_TVT_MATCH_DIALOG& message);
    static void GC_SEC_PANNEL(const gc::GC_SEC_PANNEL& message);
    static void GC_TVT_PRIZE(const gc::GC_TVT_PRIZE& message);
    static void GC_LEAVE_TEAM_NOTICE(const gc::GC_LEAVE_TEAM_NOTICE& message);
};
