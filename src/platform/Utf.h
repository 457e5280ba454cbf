#pragma once

#include <string>
#include <string_view>

/// Texts are UTF-8, but their lengths and positions count UTF-16 units. Bad bytes read as U+FFFD.
namespace Utf {

std::u16string toUtf16(std::string_view text);
std::string toUtf8(std::u16string_view text);

int length(std::string_view text);
/// Positions outside the text are moved to its ends; a negative count takes the rest.
std::string substr(std::string_view text, int start, int count = -1);
/// -1 when it is not found.
int indexOf(std::string_view text, std::string_view piece, int from = 0);
/// Two for a character of GB2312 beyond ASCII, one for any other (what the set lacks is written as "?").
int gb2312Length(std::string_view text);
/// The letters A to Z in lower case; every other byte stays as it is.
std::string lowerAscii(std::string_view text);

}  // namespace Utf
