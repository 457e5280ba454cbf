/*
 * Turns the 91 kit's text answers into numbers and keys.
 */
#include "bridge/channel/NDPlatform.h"

#include "bridge/channel/ChannelKeys.h"
#include "platform/Numbers.h"

int NDPlatform::getAppID() {
    // The fallback serves only a missing kit; one that is present but gives no answer yields an
    // empty text.
    return toInt(context() ? call("getNDAppId").value_or("") : ChannelKeys::fallback91().appId);
}

std::string NDPlatform::getAppKey() {
    return context() ? call("getNDAppKey").value_or("") : ChannelKeys::fallback91().appKey;
}

int NDPlatform::getNDCurrentLoginState() {
    const double state = toReal(call("getNDCurrentLoginState").value_or(""));
    // Only whole numbers count: "2" gives 2, while "1.5" gives ND_LOGIN_STATE_NOT_LOGIN.
    return state == toInt(state) ? toInt(state) : ND_LOGIN_STATE_NOT_LOGIN;
}
