#pragma once

#include <optional>
#include <string>

#include "platform/Callback.h"

/// The system's protected store for passwords. Where none answers nothing is kept, least of all in a plain file. Each
/// call answers later, in an event of its own; until then the loop counts it as busy.
namespace Keychain {

struct Answer {
    std::optional<std::string> secret;  // none when the keychain has no such entry, or when none answered
    std::string trouble;                // why no keychain answered; empty when one did
};

void read(const std::string& key, Callback<void(const Answer&)> answer);
/// `done` gets why no keychain took it, or the empty text.
void write(const std::string& key, const std::string& secret, Callback<void(const std::string&)> done = {});
void erase(const std::string& key, Callback<void(const std::string&)> done = {});

}  // namespace Keychain
