#include "platform/device/Keychain.h"

#include "platform/Clock.h"
#include "platform/device/Backends.h"

void Keychain::read(const std::string& key, Callback<void(const std::optional<std::string>&)> answer) {
    const auto post = [answer](std::optional<std::string> secret) { Clock::post({forever, [=] { answer(secret); }}); };
    if (auto* secrets = Backend::secrets.get()) return secrets->read(key, post);
    post({});
}

void Keychain::write(const std::string& key, const std::string& secret) {
    if (auto* secrets = Backend::secrets.get()) secrets->write(key, secret);
}

void Keychain::erase(const std::string& key) {
    if (auto* secrets = Backend::secrets.get()) secrets->erase(key);
}
