/*
 * Passes the sign-in rules and days to the sign-in panel when Doors::shown returns one; otherwise
 * the message has no effect.
 */
#include "handler/SigninHandler.h"

#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/mall/ISignInPanel.h"

void SigninHandler::GC_SIGNIN_PANNEL(const gc::GC_SIGNIN_PANNEL& message) {
    if (const auto window = Doors::shown<ISignInPanel>(PanelType::PANEL_SIGN_IN))
        window->setData(message.rules, message.days);
}
