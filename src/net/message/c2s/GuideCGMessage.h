#pragma once

#include "net/base/Sender.h"

/// The tutorial of the tablet/web tree.
namespace GuideCGMessage {

inline void CG_SEL_TOUR_GUIDE(s16 value) { send(MessageType::CG_SEL_TOUR_GUIDE, value); }
inline void CG_SHOW_FIRST_LOGIN_GUIDE() { send(MessageType::CG_SHOW_FIRST_LOGIN_GUIDE); }
inline void CG_OCCUPY_HOME() { send(MessageType::CG_OCCUPY_HOME); }
inline void CG_GET_SHOW_GUIDE(s32 functionId) { send(MessageType::CG_GET_SHOW_GUIDE, functionId); }
inline void CG_SHOW_TOUR_GUIDE() { send(MessageType::CG_SHOW_TOUR_GUIDE); }

}  // namespace GuideCGMessage
