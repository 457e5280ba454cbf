#pragma once

#include "bridge/channel/ChannelBridge.h"

/// The kit of the 91 store.
class NDPlatform final : public ChannelBridge {
public:
    static inline const std::string EXTENSION_ID = "com.tamlogames.91platform";

    static NDPlatform* getInstance() { return singleton<NDPlatform>(); }
    NDPlatform() : ChannelBridge(EXTENSION_ID) {}

    // Without the kit these give `ChannelKeys::fallback91`.
    int getAppID();
    std::string getAppKey();

    void init91Platform(int appId, const std::string& appKey) { call("init91Platform", {appId, appKey}); }
    void set91DebugMode(int flag = 0) { call("set91DebugMode", {flag}); }
    void printLog(const std::string& line) { call("printLog", {line}); }

    void login91(int flag = 0) { call("login91", {flag}); }
    void logout91(int flag = 0) { call("logout91", {flag}); }
    /// An `ND_LOGIN_STATE_...`.
    int getNDCurrentLoginState();
    std::optional<std::string> getNDnickName() { return call("getNDnickName"); }
    // The user's id is the login cookie. Never log it, nor the session id.
    std::optional<std::string> getNDloginUin() { return call("getNDloginUin"); }
    std::optional<std::string> getNDsessionId() { return call("getNDsessionId"); }

    /// The store's community.
    void enter91Platform(int flag = 0) { call("enter91Platform", {flag}); }
    /// The store's score wall.
    void enterIncentiveWall() { call("enterIncentiveWall"); }
    void add91Score(const std::string& ruleId, const std::string& ruleName = "") {
        call("add91Score", {ruleId, ruleName});
    }
};
