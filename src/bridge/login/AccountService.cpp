/*
 * Asks the account platform over HTTP whether a name is valid, or registers an account. Each
 * request builds its address from `constConfig.account_prefix`, so `parseConstXML` has to run
 * first. The body that comes back goes through `parseReply` and out by `verified` or `registered`;
 * a failed request of either kind raises the same `failed`.
 */
#include "bridge/login/AccountService.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bridge/login/ServerListParser.h"
#include "platform/io/HttpRequest.h"
#include "platform/io/Url.h"

namespace {

// 16 << 10 is 16384 bytes.
constexpr std::size_t longestReply = 16 << 10;

std::string encode(const std::string& value) { return Url::encode(value, "!*'()"); }

// Gives "" for a missing key, a null, an object or an array, and also when the parse failed, since
// `find` then finds nothing. Other values become text: a JSON true and the string "true" both give
// "true", so the verdict may come in either form.
std::string textOf(const nlohmann::json& object, const char* key) {
    const auto value = object.find(key);
    if (value == object.end() || value->is_structured() || value->is_null()) return "";
    return value->is_string() ? value->get<std::string>() : value->dump();
}

AccountService::Reply parseReply(std::string_view body, const char* key, std::string_view yes, std::string_view no) {
    AccountService::Reply reply{.body = std::string(body.substr(0, longestReply))};
    // A longer reply is handed on cut to the limit and unparsed, with `isJson` false and
    // `accepted` absent.
    if (body.size() > longestReply) return reply;
    if (body.starts_with('(')) body = body.substr(1, body.size() - 2);  // the call of an empty callback
    // With exceptions turned off, a malformed body gives a discarded value instead of throwing.
    const auto object = nlohmann::json::parse(body, nullptr, false);
    reply.isJson = !object.is_discarded();
    const std::string verdict = textOf(object, key);
    if (verdict == yes || verdict == no) reply.accepted = verdict == yes;
    reply.errorInfo = textOf(object, "error_info");
    return reply;
}

}  // namespace

void AccountService::verify(const std::string& name) {
    check_ = start(ServerListParser::constConfig.account_prefix + "/user/verify?name=" + encode(name) + "&callback=");
    check_->completed.connect(
        this, [this](const ByteArray& body) { verified.emit(parseReply(body.text(), "valid", "Y", "N")); });
}

std::string AccountService::registerAccount(const std::string& name, const std::string& password,
                                            const std::string& channelCode) {
    // Builds the address twice from one template: with the password for the request, and with an
    // empty one for the caller's log.
    const auto address = [&](const std::string& secret) {
        return fmt::format(
            "{0}/user/lpRegister?name={1}&password={2}&repassword={2}&user_agree=1&needCaptcha=N&f={3}&tg=&callback=",
            ServerListParser::constConfig.account_prefix, encode(name), encode(secret), encode(channelCode));
    };
    registration_ = start(address(password));
    registration_->completed.connect(
        this, [this](const ByteArray& body) { registered.emit(parseReply(body.text(), "result", "true", "false")); });
    return address("");
}

Ref<HttpRequest> AccountService::start(const std::string& address) {
    const auto request = make<HttpRequest>(address);
    request->failed.connect(this, [this] { failed.emit(); });
    return request;
}
