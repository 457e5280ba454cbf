/*
 * Turns mark-up into text with formats, and escapes plain text so that it reads back as the same
 * characters. The parser consumes its input from the front, taking either a tag or the text up to
 * the next "<". An opening tag pushes a format derived from the one on top of a stack, a closing
 * tag pops, and text takes the format on top when it is added. Entities are decoded only after
 * text and attribute values have been cut out, so a decoded "<" or quote never acts as mark-up.
 */
#include "platform/text/Markup.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <utility>

#include "platform/Utf.h"
#include "platform/text/StyledText.h"

namespace {

constexpr std::string_view blanks = " \t\r\n";
constexpr std::size_t deepestNesting = 64;
constexpr std::size_t longestEntity = 10;
constexpr std::pair<std::u16string_view, char16_t> namedEntities[] = {{u"amp", '&'},  {u"lt", '<'},    {u"gt", '>'},
                                                                      {u"quot", '"'}, {u"apos", '\''}, {u"nbsp", 0xA0}};

/// Empty when the name is no entity.
std::u16string entity(std::u16string_view name) {
    for (const auto& [known, character] : namedEntities) {
        if (name == known) return {character};
    }
    if (!name.starts_with('#')) return {};
    const std::string digits = Utf::lowerAscii(Utf::toUtf8(name.substr(1)));
    const int code = toInt(digits.starts_with('x') ? "0" + digits : digits);
    if (code <= 0 || code > 0x10FFFF) return {};
    if (code <= 0xFFFF) return {char16_t(code)};
    // Beyond 0xFFFF a character needs two UTF-16 units; 0xD7C0 is 0xD800 less the 0x40 that
    // 0x10000 >> 10 would add. 0x1F600 gives 0xD83D and 0xDE00.
    return {char16_t(0xD7C0 + (code >> 10)), char16_t(0xDC00 + (code & 0x3FF))};
}

std::u16string withoutEntities(std::string_view source) {
    const std::u16string text = Utf::toUtf16(source);
    std::u16string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The ";" must be among the ten units after "&", which also bounds the search at every
        // stray "&".
        const auto ahead = std::u16string_view(text).substr(i + 1, longestEntity);
        const auto end = text[i] == '&' ? ahead.find(';') : ahead.npos;
        const std::u16string meaning = end == ahead.npos ? u"" : entity(ahead.substr(0, end));
        if (meaning.empty()) {
            result += text[i];
        } else {
            result += meaning;
            // With the loop's own step this lands behind the ";", so a decoded character is not
            // read again: "&amp;lt;" becomes "&lt;".
            i += end + 1;
        }
    }
    return result;
}

struct Tag {
    std::string name;
    bool closes = false;
    std::map<std::string, std::string> attributes;
};

class Parser {
public:
    Parser(std::string_view markup, const TextFormat& base) : rest_(markup), open_{{"", base}} {}

    StyledText parse() {
        while (!rest_.empty()) {
            if (atTag()) {
                apply(readTag());
            } else {
                // Searching from 1 takes a "<" that starts no tag as text, so the loop always
                // advances: "a < b" is added as "a " and "< b".
                add(withoutEntities(take(rest_.find('<', 1))));
            }
        }
        return std::move(result_);
    }

private:
    struct Element {
        std::string name;
        TextFormat format;
    };

    // A count of npos, from a search that found nothing, takes all that is left.
    std::string_view take(std::size_t count) {
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }
    bool skip(char c) { return rest_.starts_with(c) && !take(1).empty(); }
    void skipBlanks() { take(rest_.find_first_not_of(blanks)); }

    bool atTag() const {
        if (rest_.size() < 3 || rest_[0] != '<' || !(std::isalpha(u8(rest_[1])) || rest_[1] == '/')) return false;
        return rest_.find('>') != rest_.npos;
    }

    Tag readTag() {
        Tag tag;
        skip('<');
        tag.closes = skip('/');
        skipBlanks();
        tag.name = Utf::lowerAscii(take(rest_.find_first_of(" \t\r\n/>")));
        while (!rest_.empty() && !skip('>')) {
            // Starting at 1 consumes at least one character, so a stray "/" or "=" cannot stall
            // the loop. The name may therefore begin with a blank, which is trimmed below.
            const std::string name = Utf::lowerAscii(take(rest_.find_first_of(" \t\r\n=>", 1)));
            skipBlanks();
            if (skip('='))
                tag.attributes[name.substr(std::min(name.size(), name.find_first_not_of(blanks)))] = readValue();
        }
        return tag;
    }

    std::string readValue() {
        skipBlanks();
        const char quote = rest_.empty() ? 0 : rest_.front();
        // The opening quote is dropped even when no closing one follows; the value then ends at a
        // blank or ">" like an unquoted one.
        const bool quoted = (quote == '\'' || quote == '"') && skip(quote) && rest_.find(quote) != rest_.npos;
        const std::string_view value = take(quoted ? rest_.find(quote) : rest_.find_first_of(" \t\r\n>"));
        if (quoted) skip(quote);
        return Utf::toUtf8(withoutEntities(value));
    }

    void add(std::u16string_view text) {
        if (std::exchange(paragraphEnded_, false)) result_.append(u"\n", open_.back().format);
        result_.append(text, open_.back().format);
    }

    void apply(const Tag& tag) {
        if (tag.name == "br") return add(u"\n");
        if (tag.name == "p" && result_.length() > 0) {
            // A flag rather than a count: "</p><p>" between two texts yields one line break, and a
            // "</p>" at the very end yields none.
            if (tag.closes || !result_.text().ends_with('\n')) paragraphEnded_ = true;
        }
        if (tag.closes) return close(tag.name);
        // The base format counts towards the limit, and so do unknown tags, which are pushed with
        // their parent's format.
        if (open_.size() < deepestNesting) open_.push_back({tag.name, styled(open_.back().format, tag)});
    }

    /// Ends the innermost element of that name with all that is open inside it; a stray end tag does nothing.
    void close(const std::string& name) {
        // Stops before entry 0, the base format, so that open_.back() stays valid.
        for (std::size_t i = open_.size() - 1; i > 0; --i) {
            if (open_[i].name == name) return open_.resize(i);
        }
    }

    static TextFormat styled(TextFormat format, const Tag& tag) {
        format.bold |= tag.name == "b";
        format.italic |= tag.name == "i";
        format.underline |= tag.name == "u";
        if (tag.name != "font" && tag.name != "a" && tag.name != "p" && tag.name != "textformat") return format;
        // The map yields attributes by name, not as written: with both "blockindent" and
        // "leftmargin" given, the latter is applied last and wins.
        for (const auto& [name, value] : tag.attributes) setAttribute(format, name, value);
        return format;
    }

    static void setAttribute(TextFormat& format, const std::string& name, const std::string& value) {
        static const std::map<std::string, double TextFormat::*> lengths = {
            {"leading", &TextFormat::leading},       {"letterspacing", &TextFormat::letterSpacing},
            {"indent", &TextFormat::indent},         {"blockindent", &TextFormat::leftMargin},
            {"leftmargin", &TextFormat::leftMargin}, {"rightmargin", &TextFormat::rightMargin}};
        const double number = toReal(value);
        if (const auto length = lengths.find(name); length != lengths.end() && std::isfinite(number)) {
            format.*length->second = number;
        } else if (name == "size" && std::isfinite(number) && number != 0) {
            // A signed size is relative to the enclosing element's: -2 within 12 gives 10.
            format.size = value.starts_with('+') || value.starts_with('-') ? format.size + number : number;
        } else if (name == "color") {
            // from_chars accepts no prefix in base 16, so "0x" or any "#" and blanks are passed
            // over first. Without hex digits behind them the inherited colour stays.
            const std::size_t digits =
                std::min(value.size(), Utf::lowerAscii(value).starts_with("0x") ? 2 : value.find_first_not_of("# "));
            std::from_chars(value.data() + digits, value.data() + value.size(), format.color, 16);
        } else if (name == "face") {
            format.font = value;
        } else if (name == "href") {
            format.link = value;
        } else if (name == "align") {
            format.align = Utf::lowerAscii(value) == "center"  ? Align::Center
                           : Utf::lowerAscii(value) == "right" ? Align::Right
                                                               : Align::Left;
        }
    }

    // A view into the caller's mark-up, which must outlive the parser.
    std::string_view rest_;
    std::vector<Element> open_;
    bool paragraphEnded_ = false;  // its line break is added only when more text follows
    StyledText result_;
};

}  // namespace

// Both kinds of quotes are replaced, so the result fits an attribute value in either. Bytes of
// multi-byte UTF-8 characters match no case and pass unchanged.
std::string escapeMarkup(std::string_view text) {
    std::string result;
    for (char c : text) {
        switch (c) {
            case '&': result += "&amp;"; break;
            case '<': result += "&lt;"; break;
            case '>': result += "&gt;"; break;
            case '"': result += "&quot;"; break;
            case '\'': result += "&apos;"; break;
            default: result += c;
        }
    }
    return result;
}

StyledText parseMarkup(std::string_view markup, const TextFormat& base) { return Parser(markup, base).parse(); }
