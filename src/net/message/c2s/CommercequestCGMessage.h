#pragma once

#include "net/base/Sender.h"

/// The chamber's daily quest, and help with refreshing it.
struct CommercequestCGMessage final : private Sending {
    static void CG_COMMORCE_QUEST(s32 wantedState) { send(MessageType::CG_COMMORCE_QUEST, wantedState); }
    /// Asks for the members who can be asked for a refresh.
    static void CG_REQUEST_REFRASH() { send(MessageType::CG_REQUEST_REFRASH); }
    /// Asks for the members who can be helped.
    static void CG_HELP_REFRASH() { send(MessageType::CG_HELP_REFRASH); }
    static void CG_MODIFY_STAR() { send(MessageType::CG_MODIFY_STAR); }
    static void CG_REFRASH_QUEST() { send(MessageType::CG_REFRASH_QUEST); }
    static void CG_REQUEST_REFRASH_QUEST(Long memberId) { send(MessageType::CG_REQUEST_REFRASH_QUEST, memberId); }
    static void CG_HELP_REFRASH_QUEST(Long memberId) { send(MessageType::CG_HELP_REFRASH_QUEST, memberId); }
    static void CG_COMEBACK_QUEST() { send(MessageType::CG_COMEBACK_QUEST); }
};
