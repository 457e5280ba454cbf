#pragma once

#include <string>
#include <string_view>

class StyledText;
struct TextFormat;

/// Makes a player's name or words safe to put into mark-up, as text or as the value of an attribute.
std::string escapeMarkup(std::string_view text);

/// Reads `font`, `b`, `i`, `u`, `a`, `br`, `p`, `textformat` and entities, however untidily they are written. Other
/// tags are dropped, and nothing is ever loaded.
StyledText parseMarkup(std::string_view markup, const TextFormat& base);
