#pragma once

#include <string>

namespace SystemInfo {

/// The operating system, such as "debian" and "12".
std::string name();
std::string version();
/// The processor's architecture.
std::string machine();
/// A new random UUID.
std::string randomId();

}  // namespace SystemInfo
