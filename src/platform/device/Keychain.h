#pragma once

#include <optional>
#include <string>

#include "platform/Callback.h"

/// The system's protected store for passwords. Where none answers nothing is kept, least of all in a plain file.
namespace Keychain {

/// Answers later, with nothing when the secret is not there.
void read(const std::string& key, Callback<void(const std::optional<std::string>&)> answer);
void write(const std::string& key, const std::string& secret);
void erase(const std::string& key);

}  // namespace Keychain
