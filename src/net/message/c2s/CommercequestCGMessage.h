#pragma once

#include "net/base/Sender.h"

/// The chamber's daily quest, and help with refreshing it.
namespace CommercequestCGMessage {

inline void CG_COMMORCE_QUEST(s32 wantedState) { send(MessageType::CG_COMMORCE_QUEST, wantedState); }
/// Asks for the members who can be asked for a refresh.
inline void CG_REQUEST_REFRASH() { send(MessageType::CG_REQUEST_REFRASH); }
/// Asks for the members who can be helped.
inline void CG_HELP_REFRASH() { send(MessageType::CG_HELP_REFRASH); }
inline void CG_MODIFY_STAR() { send(MessageType::CG_MODIFY_STAR); }
inline void CG_REFRASH_QUEST() { send(MessageType::CG_REFRASH_QUEST); }
inline void CG_REQUEST_REFRASH_QUEST(Long memberId) { send(MessageType::CG_REQUEST_REFRASH_QUEST, memberId); }
inline void CG_HELP_REFRASH_QUEST(Long memberId) { send(MessageType::CG_HELP_REFRASH_QUEST, memberId); }
inline void CG_COMEBACK_QUEST() { send(MessageType::CG_COMEBACK_QUEST); }

}  // namespace CommercequestCGMessage
