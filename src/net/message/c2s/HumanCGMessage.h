#pragma once

#include "net/base/Sender.h"

/// The player character: cool-downs, gifts, VIP and stamina.
struct HumanCGMessage final : private Sending {
    static void CG_ENTER_HOME() { send(MessageType::CG_ENTER_HOME); }
    static void CG_QUERY_HUMAN_INFO() { send(MessageType::CG_QUERY_HUMAN_INFO); }
    /// Ends a running cool-down.
    static void CG_KILL_CD_TIME(s32 cdType, s32 slot) { send(MessageType::CG_KILL_CD_TIME, cdType, slot); }
    /// Opens a closed slot of the cool-down queue.
    static void CG_ADD_CD(s16 cdType, s16 slot) { send(MessageType::CG_ADD_CD, cdType, slot); }
    static void CG_GIFT_OPEN() { send(MessageType::CG_GIFT_OPEN); }
    static void CG_VIP_INFO() { send(MessageType::CG_VIP_INFO); }
    static void CG_SHOW_CHARGE_PANEL() { send(MessageType::CG_SHOW_CHARGE_PANEL); }
    /// Buys stamina.
    static void CG_BUY_POWER_TIME() { send(MessageType::CG_BUY_POWER_TIME); }
    static void CG_VIP_EVENT() { send(MessageType::CG_VIP_EVENT); }
    static void CG_BOOKMARK_GIFT() { send(MessageType::CG_BOOKMARK_GIFT); }
    static void CG_BOOKMARK_GIFT_GET() { send(MessageType::CG_BOOKMARK_GIFT_GET); }
};
