#pragma once

#include <string_view>
#include <vector>

/// What a reader sees as one character, by the Unicode rules of grapheme clusters: a letter with the marks that
/// combine with it, an emoji with its skin tone or with those that joiners bind to it, a flag's two letters. A screen
/// that cuts a text keeps them whole by asking here. Places count UTF-16 units from the text's start.
namespace Graphemes {

/// Where each character ends, in order; the text's end is the last, and an empty text has none.
std::vector<int> ends(std::u16string_view text);

}  // namespace Graphemes
