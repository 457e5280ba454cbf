#pragma once

#include "platform/ByteArray.h"
#include "platform/Platform.h"
#include "platform/Timer.h"

class QNetworkReply;

/// One HTTP or HTTPS GET, with certificates verified. It ends in `completed` or `failed`, always after the call that
/// starts it; dropping it cancels it.
class HttpRequest final : public Object {
public:
    static constexpr s64 largestBody = 64 << 20;
    static constexpr double longestSilence = 30000;  // milliseconds

    explicit HttpRequest(const std::string& address);
    ~HttpRequest() override { cancel(); }

    void cancel();

    Signal<s64, s64> progressed;    // bytes so far, and in all when that is known
    Signal<const ByteArray&> grew;  // the body so far, of an answer that is good but not yet whole
    Signal<const ByteArray&> completed;
    Signal<const std::string&> failed;  // the reason never quotes the address, which may hold a secret

private:
    void progress(s64 received, s64 total);
    void takePart();
    void finish();
    int status() const;
    void readBody();
    void fail(const std::string& reason);
    void sent();
    void ended();

    QNetworkReply* reply_ = nullptr;
    ByteArray body_;
    std::string origin_;  // scheme, host and port: the requests that share connections
    bool sent_ = false;   // the request has gone out on a connection and not yet been answered
    std::unique_ptr<Platform::Busy> busy_;
    Timer silence_{longestSilence, 1};
};
