#pragma once

#include <string>

namespace Url {

/// True for a well-formed http or https address with a host: the only kind that the server may have us open.
bool isWeb(const std::string& address);
/// In lower case; empty for a bare path.
std::string scheme(const std::string& address);
/// For the value of a query parameter. Letters, digits, "-._~" and the characters of `kept` stay as they are.
std::string encode(const std::string& text, const char* kept = "");
std::string decode(const std::string& text);

}  // namespace Url
