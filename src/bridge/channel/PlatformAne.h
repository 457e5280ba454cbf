#pragma once

#include "bridge/channel/ChannelBridge.h"

/// The kit of every store but 91.
class PlatformAne final : public ChannelBridge {
public:
    static inline const std::string EXTENSION_ID = "com.tamlogames.platform";

    static PlatformAne* getInstance() { return singleton<PlatformAne>(); }
    PlatformAne() : ChannelBridge(EXTENSION_ID) {}

    void initPlatform(const std::string& appId, const std::string& appKey) { call("initPlatform", {appId, appKey}); }
    void showLogin() { call("showLogin"); }
    /// The user's id, on HTC followed by "|" and a key. It is the login cookie: never log it.
    std::optional<std::string> getloginUin() { return call("getCurrentUID"); }
    void logOut() { call("logOut"); }
    std::optional<std::string> getSceneSize() { return call("getSceneSize"); }
    void reportType(const std::string& action) { call("reportType", {action}); }
};
