/*
 * Declares the promotion services, one singleton class for each native extension, and the base
 * they share. Each class fixes its extension's id and turns its methods into named calls, and the
 * helper a method uses decides what its caller sees. With failureOf() an empty optional means
 * success, with answerOf() the string may be an answer or an error, and with require() a failure
 * is thrown.
 */
#pragma once

#include "bridge/ExtensionBridge.h"

/// Starts, in the order of the running tree, each advert, attribution and social service whose settings are present.
/// No failure gets out.
void startPromotionServices();

// The inherited constructor stays protected, so an id comes from a derived class, which passes its
// own EXTENSION_ID up.
class PromotionService : public ExtensionBridge {
protected:
    using ExtensionBridge::ExtensionBridge;

    /// Throws when the extension is missing, as it does when the call fails.
    std::optional<std::string> require(const std::string& function, const Arguments& arguments = {});
    /// What went wrong, or nothing when the call went through.
    std::optional<std::string> failureOf(const std::string& function, const Arguments& arguments = {});
    /// The answer, or what went wrong; having no answer is wrong.
    std::string answerOf(const std::string& function, const Arguments& arguments = {});
};

class TapJoyConnect final : public PromotionService {
public:
    static inline const std::string EXTENSION_ID = "com.tamlo.games.tapjoy";
    static TapJoyConnect* getInstance() { return singleton<TapJoyConnect>(); }
    TapJoyConnect() : PromotionService(EXTENSION_ID) {}

    // Empty on success, else the failure's text, so the caller has nothing to catch. The arguments
    // go by position, the id before the secret.
    std::optional<std::string> TJoyConnect(const std::string& appID, const std::string& secretKey) {
        return failureOf("tapjoycontent", {appID, secretKey});
    }
};

class AppsFlyerConnect final : public PromotionService {
public:
    static inline const std::string EXTENSION_ID = "com.tamlo.games.appsflyer";
    static AppsFlyerConnect* getInstance() { return singleton<AppsFlyerConnect>(); }
    AppsFlyerConnect() : PromotionService(EXTENSION_ID) {}

    // The key is the only argument, sent as a list of one; the result reads as in TJoyConnect().
    std::optional<std::string> AFConnect(const std::string& secretKey) { return failureOf("appsflyer", {secretKey}); }
};

class libFacebookSDK final : public PromotionService {
public:
    static inline const std::string EXTENSION_ID = "com.tamlo.facebookSDK";
    static libFacebookSDK* getInstance() { return singleton<libFacebookSDK>(); }
    libFacebookSDK() : PromotionService(EXTENSION_ID) {}

    // Answer and error come back as the same kind of string: enough for a log line, but not for
    // deciding whether the call worked.
    std::string faceBookInit(const std::string& appId) { return answerOf("FacebookInit", {appId}); }
};

// Only create() carries the id and the signature; the other four calls send no arguments. All five
// return text that may be an error.
class libChartboostSDK final : public PromotionService {
public:
    static inline const std::string EXTENSION_ID = "com.tamlo.games.chartboostSDK";
    static libChartboostSDK* getInstance() { return singleton<libChartboostSDK>(); }
    libChartboostSDK() : PromotionService(EXTENSION_ID) {}

    std::string create(const std::string& appId, const std::string& appSignature) {
        return answerOf("create", {appId, appSignature});
    }
    std::string start() { return answerOf("start"); }
    std::string stop() { return answerOf("stop"); }
    std::string backPressed() { return answerOf("backPressed"); }
    std::string destroy() { return answerOf("destroy"); }
};

// The one service here whose failure leaves as an exception, so a caller must be ready to catch
// it, as startPlayHaven() is.
class PlayHavenIAP final : public PromotionService {
public:
    static inline const std::string EXTENSION_ID = "com.tamlo.playHaven";
    static PlayHavenIAP* getInstance() { return singleton<PlayHavenIAP>(); }
    PlayHavenIAP() : PromotionService(EXTENSION_ID) {}

    /// Throws when it fails.
    void open(const std::string& token, const std::string& secret) { require("open", {token, secret}); }
};

// Needs no keys, so startPromotionServices() has no settings to check for it and asks only whether
// the device is a phone.
class AdlumeConnect final : public PromotionService {
public:
    static inline const std::string EXTENSION_ID = "com.tamlo.games.adlume";
    static AdlumeConnect* getInstance() { return singleton<AdlumeConnect>(); }
    AdlumeConnect() : PromotionService(EXTENSION_ID) {}

    std::optional<std::string> AdlumeStart() { return failureOf("adlumestart"); }
    std::optional<std::string> AdlumeStop() { return failureOf("adlumestop"); }
};
