#pragma once

#include <optional>
#include <string>

#include "platform/Signal.h"

/// How one report ended.
struct TamloGamesKitHttpEvent {
    static constexpr int TAMLOGAMESKIT_HTTP_REQUEST_ERROR = -1, TAMLOGAMESKIT_LAUNCH_REPORT_REQUEST = 1,
                         TAMLOGAMESKIT_LOGIN_REPORT_REQUEST = 2, TAMLOGAMESKIT_END_REPORT_REQUEST = 3;
    static constexpr std::string_view TAMLOGAMESKIT_kHTTPRequestSucceed = "request_succeed",
                                      TAMLOGAMESKIT_kHTTPRequestFailed = "request_failed";

    std::string_view eventStatus;
    std::string responseString, originalURL;
    int requestType = TAMLOGAMESKIT_HTTP_REQUEST_ERROR;
};

/// The launch, login and background reports, which the device kit sends to the publisher.
class TamloGamesKitHttpService final : public Object {
public:
    /// A value that is absent is left out of a report, and its setter does nothing.
    using Value = std::optional<std::string>;

    static TamloGamesKitHttpService* getInstance() { return singleton<TamloGamesKitHttpService>(); }

    /// From then on each move to the background and each return is reported too; on iOS the kit sees to that.
    void reportActivateEvent(const Value& gameid, const Value& f, const Value& domain, const Value& appid,
                             const Value& versionid);
    void reportLoginEvent(const Value& userid, const Value& roleid, const Value& gameid, const Value& platformid);

    void setGameID(const Value& value) { set("setGameID", value); }
    void setF(const Value& value) { set("setF", value); }
    void setDomain(const Value& value) { set("setDomain", value); }
    void setAppID(const Value& value) { set("setAppID", value); }
    void setVersionID(const Value& value) { set("setVersionID", value); }
    void setPlatformID(const Value& value) { set("setPlatformID", value); }
    void setUserID(const Value& value) { set("setUserID", value); }
    void setRoleID(const Value& value) { set("setRoleID", value); }

    /// 1 without an answer.
    unsigned getDevelopMode();
    /// 0 or 1.
    void setDevelopMode(unsigned mode);

    Signal<const TamloGamesKitHttpEvent&> requestFinished;

private:
    void build() override;
    void set(const std::string& setter, const Value& value);
    bool isIOS();
    void reportBackground();
    void reportReturn() { reportActivateEvent({}, {}, {}, {}, {}); }
    void onStatus(const std::string& code, const std::string& level);

    std::optional<bool> isIOS_;
};
