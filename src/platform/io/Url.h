#pragma once

#include <string>

namespace Url {

/// True for a well-formed http or https address with a host: the only kind that the server may have us open.
bool isWeb(const std::string& address);
/// In lower case; empty for a bare path.
std::string scheme(const std::string& address);
/// For the value of a query parameter.
std::string encode(const std::string& text);
std::string decode(const std::string& text);

}  // namespace Url
