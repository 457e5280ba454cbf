/*
 * Joins texts by filling patterns from the language table, so the punctuation and blanks of most
 * joins belong to the language and not to the code. Where an empty part is allowed to drop out, it
 * is tested before the pattern is filled, so no stray separator appears. `unbroken` uses no
 * pattern and walks the UTF-8 bytes itself.
 */
#include "utils/Joins.h"

#include <cctype>

#include "lang/Texts.h"
#include "utils/StringUtil.h"

namespace Joins {

std::string captioned(std::string_view caption, std::string_view value) {
    return StringUtil::format(tr("captioned_words"), caption, value);  // {0}: {1}
}

// An empty value leaves the pattern's own colon, and the strip removes the blank after it: "Price:
// " becomes "Price:".
std::string caption(std::string_view caption) { return StringUtil::rstrip(captioned(caption, "")); }

std::string caption(std::string_view text, std::string_view mark) {
    return mark == "：" ? caption(text) : std::string(text) + std::string(mark);
}

std::string listed(std::span<const std::string> items) {
    std::string text;
    // The first round joins onto an empty text, which returns the item alone, so the list never
    // starts with a separator.
    for (const std::string& item : items) text = listed(text, item);
    return text;
}

std::string listed(std::string_view first, std::string_view second) {
    if (first.empty() || second.empty()) return std::string(first) + std::string(second);
    return StringUtil::format(tr("listed_words"), first, second);  // {0}, {1}
}

std::string words(std::string_view first, std::string_view second) {
    if (first.empty() || second.empty() || first.ends_with(' ')) return std::string(first) + std::string(second);
    return StringUtil::format(tr("joined_words"), first, second);  // {0} {1}
}

std::string gapped(std::string_view first, std::string_view second) {
    if (first.empty() || second.empty()) return std::string(first) + std::string(second);
    return StringUtil::format(tr("gapped_words"), first, second);  // {0} {1}
}

std::string range(std::string_view low, std::string_view high) {
    return StringUtil::format(tr("ranged_words"), low, high);  // {0}-{1}
}

std::string level(int level) { return StringUtil::format(tr("level_after_caption"), level); }  // {0}

std::string levelAndStars(std::string_view levelWord, std::string_view level, std::string_view stars,
                          std::string_view starWord) {
    return std::string(levelWord) + std::string(level) + " " + words(stars, starWord);
}

std::string unbroken(std::string_view text) {
    constexpr std::string_view joiner = "\u2060", unbrokenBlank = "\u00A0";
    // U+3000 starts with the byte 0xE3, while the joiner U+2060 starts with 0xE2 and so does not
    // count as wide.
    const auto wide = [](unsigned char lead) { return lead >= 0xE3; };  // from U+3000, three or four bytes
    std::string kept;
    bool lastWide = false;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells the length of the character, so the text must be valid UTF-8 for the
        // steps to land on character starts.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const bool isWide = wide(lead);
        // In "Lv.13" this holds at the 1; in "1.5" it does not, as no letter stands before the
        // stop.
        const bool afterStop =
            i > 1 && text[i - 1] == '.' && std::isalpha(static_cast<unsigned char>(text[i - 2])) && std::isdigit(lead);
        // "15万金币" gets three joiners, one before each Chinese character; none is put at the very
        // start or end.
        if (i > 0 && (isWide || lastWide || afterStop)) kept += joiner;
        kept += text[i] == ' ' ? unbrokenBlank : text.substr(i, length);
        lastWide = isWide;
        i += length;
    }
    return kept;
}

// Fills the pattern directly, because `listed` returns nothing for two empty parts.
std::string lineJoin() { return StringUtil::format(tr("listed_words"), "", ""); }  // {0}, {1}

}  // namespace Joins
