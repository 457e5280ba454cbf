#pragma once

#include "net/base/Sender.h"

/// The camp war.
struct CampwarCGMessage final : private Sending {
    static void CG_OPEN_CAMPWAR_PANEL() { send(MessageType::CG_OPEN_CAMPWAR_PANEL); }
    static void CG_CAMPWAR_JOIN() { send(MessageType::CG_CAMPWAR_JOIN); }
    static void CG_CAMPWAR_STOP() { send(MessageType::CG_CAMPWAR_STOP); }
    static void CG_CLOSE_CAMPWAR_PANEL() { send(MessageType::CG_CLOSE_CAMPWAR_PANEL); }
    static void CG_CAMPWAR_AUTO_JOIN() { send(MessageType::CG_CAMPWAR_AUTO_JOIN); }
    /// The kind is always 1.
    static void CG_CAMPWAR_ENCOURAGE(s32 kind) { send(MessageType::CG_CAMPWAR_ENCOURAGE, kind); }
    static void CG_CAMPWAR_REPORT_END() { send(MessageType::CG_CAMPWAR_REPORT_END); }
    static void CG_CAMPWAR_ONEKEY_ENCOURAGE() { send(MessageType::CG_CAMPWAR_ONEKEY_ENCOURAGE); }
};
