/*
 * Sends the same five tutorial requests as `GuideCGMessage`, but under message types of their own,
 * so the two sets are not interchangeable. These are free functions, marked inline so that several
 * sources can include the header.
 */
#pragma once

#include "net/base/Sender.h"

/// The tutorial of the phone tree.
namespace GuidenewCGMessage {

inline void CG_GUIDE_NEW_SEL_TOUR_GUIDE(s16 value) { send(MessageType::CG_GUIDE_NEW_SEL_TOUR_GUIDE, value); }
inline void CG_GUIDE_NEW_SHOW_FIRST_LOGIN_GUIDE() { send(MessageType::CG_GUIDE_NEW_SHOW_FIRST_LOGIN_GUIDE); }
inline void CG_GUIDE_NEW_OCCUPY_HOME() { send(MessageType::CG_GUIDE_NEW_OCCUPY_HOME); }
inline void CG_GUIDE_NEW_GET_SHOW_GUIDE(s32 functionId) { send(MessageType::CG_GUIDE_NEW_GET_SHOW_GUIDE, functionId); }
inline void CG_GUIDE_NEW_SHOW_TOUR_GUIDE() { send(MessageType::CG_GUIDE_NEW_SHOW_TOUR_GUIDE); }

}  // namespace GuidenewCGMessage
