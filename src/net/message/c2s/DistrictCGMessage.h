#pragma once

#include "net/base/Sender.h"

/// The business districts. Pages count from 1, lots from 1 to 16.
struct DistrictCGMessage final : private Sending {
    /// 0 leaves the scene or the page to the server.
    static void CG_SHOW_DISTRICT(s32 sceneId, s32 page) { send(MessageType::CG_SHOW_DISTRICT, sceneId, page); }
    static void CG_SHOW_DISTRICT_CITY(s32 sceneId, s32 page, s32 lot) {
        send(MessageType::CG_SHOW_DISTRICT_CITY, sceneId, page, lot);
    }
    static void CG_CLICK_DISTRICT_FUNC(s32 sceneId, s32 page, s32 lot, s16 functionType) {
        send(MessageType::CG_CLICK_DISTRICT_FUNC, sceneId, page, lot, functionType);
    }
    static void CG_CHANGE_LEAVE_WORD(const std::string& leaveWord) {
        send(MessageType::CG_CHANGE_LEAVE_WORD, leaveWord);
    }
};
