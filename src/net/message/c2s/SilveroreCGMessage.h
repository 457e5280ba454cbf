#pragma once

#include "net/base/Sender.h"

/// The trade map. Pages count from 1, trade points from 1 to 16.
struct SilveroreCGMessage final : private Sending {
    /// 0 leaves the scene or the page to the server.
    static void CG_SHOW_SILVERORE_LIST(s32 sceneId, s32 page) {
        send(MessageType::CG_SHOW_SILVERORE_LIST, sceneId, page);
    }
    static void CG_SHOW_SILVERORE_DLG(s32 sceneId, s16 page, s16 point) {
        send(MessageType::CG_SHOW_SILVERORE_DLG, sceneId, page, point);
    }
    static void CG_SILVERORE_OCCUPY(s16 page, s16 point) { send(MessageType::CG_SILVERORE_OCCUPY, page, point); }
    static void CG_SILVERORE_GIVE_UP(s16 page, s16 point) { send(MessageType::CG_SILVERORE_GIVE_UP, page, point); }
    static void CG_SILVERORE_RUSH_HARVEST(s16 page, s16 point) {
        send(MessageType::CG_SILVERORE_RUSH_HARVEST, page, point);
    }
};
