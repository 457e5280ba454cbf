/*
 * Passes each request to the keychain backend and brings its answer back through the clock's
 * queue. Every function wraps its callback with the same helper first, so that a missing module is
 * reported in the same way as a real answer, never inside the call itself.
 */
#include "platform/device/Keychain.h"

#include <memory>

#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/device/Backends.h"

namespace {

const std::string noModule = "the keychain's module did not load";

/// Answers in an event of its own, and keeps the loop busy until then.
template <class Value>
std::function<void(Value)> later(Callback<void(const Value&)> answer) {
    // Shared by the returned function and the event it posts, so the busy mark lasts until the
    // answer has run and the last copy is gone.
    auto busy = std::make_shared<Platform::Busy>("an answer of the keychain");
    return [answer, busy](Value value) { Clock::post({forever, [answer, busy, value] { answer(value); }}); };
}

}  // namespace

void Keychain::read(const std::string& key, Callback<void(const Answer&)> answer) {
    const auto post = later(std::move(answer));
    Backend::Secrets* secrets = Backend::secrets.get();
    // No secret, with the trouble filled in, tells this apart from a keychain that has no such
    // entry.
    if (!secrets) return post({{}, noModule});
    secrets->read(key, [post](std::optional<std::string> secret, std::string trouble) {
        post({std::move(secret), std::move(trouble)});
    });
}

void Keychain::write(const std::string& key, const std::string& secret, Callback<void(const std::string&)> done) {
    const auto post = later(std::move(done));
    Backend::Secrets* secrets = Backend::secrets.get();
    secrets ? secrets->write(key, secret, post) : post(noModule);
}

void Keychain::erase(const std::string& key, Callback<void(const std::string&)> done) {
    const auto post = later(std::move(done));
    Backend::Secrets* secrets = Backend::secrets.get();
    secrets ? secrets->erase(key, post) : post(noModule);
}
