#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Where a line may end, by the Unicode line-breaking rules, which every text that the client lays out follows: a
/// screen that must know where a text may break, or what its words are, asks here rather than looking for blanks.
/// Places count UTF-16 units from the text's start.
namespace LineBreaks {

/// The places after which a line may end, in order; the text's end is the last.
std::vector<int> opportunities(std::u16string_view text);

/// The last place after the text's start, and at or before `position`, where a line may end; 0 for none.
int lastBefore(std::u16string_view text, int position);

/// The stretches inside which no line breaks, in order and without the blanks after them: a word with the marks
/// that keep to it ("“Perseverance”，"), a Chinese character, an amount with its unit.
std::vector<std::string> unbreakable(std::string_view text);

/// Where a stretch that the rules do not let break, too wide for its line, breaks all the same: between its words, and
/// where a word alone is still too wide between its letters; never before a mark that closes (a comma, a full stop, a
/// closing quotation mark or bracket), nor after one that opens, nor beside a joiner or a blank that does not break.
/// Places within the stretch, in order, neither its start nor its end.
struct Emergency {
    std::vector<int> betweenWords;    // beside a Chinese character, before an opening quotation mark, after a slash
    std::vector<int> betweenLetters;  // those, and the places inside words
    std::vector<int> refused;         // the other places between letters
};
Emergency emergencyBreaks(std::u16string_view stretch);

}  // namespace LineBreaks
