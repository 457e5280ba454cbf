#pragma once

#include <optional>
#include <string>

#include "platform/Signal.h"

class HttpRequest;

/// The account platform's web service, which checks names and registers accounts. A new request of either kind takes
/// the place of the last one of that kind.
class AccountService final : public Object {
public:
    struct Reply {
        std::string body;
        bool isJson = false;
        /// Absent when the reply says neither yes nor no.
        std::optional<bool> accepted;
        std::string errorInfo;
    };

    void verify(const std::string& name);
    /// Answers the address without the password, for the log.
    std::string registerAccount(const std::string& name, const std::string& password, const std::string& channelCode);

    Signal<const Reply&> verified, registered;
    Signal<> failed;

private:
    Ref<HttpRequest> start(const std::string& address);

    Ref<HttpRequest> check_, registration_;
};
