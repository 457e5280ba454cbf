#pragma once

#include "bridge/ExtensionBridge.h"

/// The reminders that the device shows.
class LocalNotification final : public ExtensionBridge {
public:
    static inline const std::string EXTENSION_ID = "com.gamestamlo.localnotificationkit";

    static LocalNotification* getInstance() { return singleton<LocalNotification>(); }
    LocalNotification() : ExtensionBridge(EXTENSION_ID) {}

    /// The delay is in seconds. Does nothing when it or the id is 0.
    void registerLocalNotification(unsigned id, unsigned delay, const std::string& body, unsigned repeat,
                                   const std::optional<std::string>& action);
    void cancelLocalNotification(unsigned id);
    void cancelAllLocalNotification() { call("cancelAllLocalNotification"); }
    int getAppBadgeNumber();
    void resetApplicationBadgeNumber(int count);
    void printLog(const std::string& line) { call("printLog", {line}); }

    /// The device delivered one while the application was running.
    Signal<const std::string&> received;

private:
    void onStatus(const std::string& code, const std::string& level) override;
};
