/*
 * Sends the tutorial requests of the tablet/web tree, where only the guide selection and the
 * lookup by function id carry a value; the others are bare messages.
 */
#pragma once

#include "net/base/Sender.h"

/// The tutorial of the tablet/web tree.
struct GuideCGMessage final : private Sending {
    static void CG_SEL_TOUR_GUIDE(s16 value) { send(MessageType::CG_SEL_TOUR_GUIDE, value); }
    static void CG_SHOW_FIRST_LOGIN_GUIDE() { send(MessageType::CG_SHOW_FIRST_LOGIN_GUIDE); }
    static void CG_OCCUPY_HOME() { send(MessageType::CG_OCCUPY_HOME); }
    static void CG_GET_SHOW_GUIDE(s32 functionId) { send(MessageType::CG_GET_SHOW_GUIDE, functionId); }
    static void CG_SHOW_TOUR_GUIDE() { send(MessageType::CG_SHOW_TOUR_GUIDE); }
};
