/*
 * Sends the requests that list, click and enter cities, holding no current city or page itself.
 */
#pragma once

#include "net/base/Sender.h"

/// The cities of the world map.
struct SceneCGMessage final : private Sending {
    static void CG_SHOW_SCENE_LIST() { send(MessageType::CG_SHOW_SCENE_LIST); }
    static void CG_ENTRY_SCENE(s32 value) { send(MessageType::CG_ENTRY_SCENE, value); }
    static void CG_CLICK_SCENE(s32 sceneId) { send(MessageType::CG_CLICK_SCENE, sceneId); }
    // `functionType` is 16 bits wide, so a larger number is cut before it is sent: 65537 would
    // become 1.
    static void CG_CLICK_SCENE_FUNC(s32 sceneId, s16 functionType) {
        send(MessageType::CG_CLICK_SCENE_FUNC, sceneId, functionType);
    }
    /// Pages count from 1.
    static void CG_SHOW_SCENE_LIST_PAGEING(s32 pageNumber) {
        send(MessageType::CG_SHOW_SCENE_LIST_PAGEING, pageNumber);
    }
};
