#pragma once

#include "bridge/ExtensionBridge.h"

/// What the kits of the stores share. Neither keeps who is logged in: the kit is asked each time.
class ChannelBridge : public ExtensionBridge {
public:
    static constexpr int ND_LOGIN_STATE_NOT_LOGIN = 0, ND_LOGIN_STATE_GUEST_LOGIN = 1, ND_LOGIN_STATE_NORMAL_LOGIN = 2;
    static inline const std::string NDPLATFORM_LOGIN_RESULT_NOTIFICATION = "NDPLATFORM_LOGIN_RESULT_NOTIFICATION";

    /// On 91 the answer is a login result; the other stores open their user centre.
    void switchAccount() { call("switchAccount"); }

    /// Every status of the kit: its code and its text.
    Signal<const std::string&, const std::string&> notified;
    /// The text of each `NDPLATFORM_LOGIN_RESULT_NOTIFICATION`.
    Signal<const std::string&> loginResult;

protected:
    using ExtensionBridge::ExtensionBridge;

private:
    void onStatus(const std::string& code, const std::string& level) override {
        notified.emit(code, level);
        if (code == NDPLATFORM_LOGIN_RESULT_NOTIFICATION) loginResult.emit(level);
    }
};
