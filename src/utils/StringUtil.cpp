/*
 * Text helpers over UTF-8 strings: filling placeholders, grouping digits, checking and trimming
 * names, reading links and building mark-up. formatValues scans the text once and hands what
 * stands between two braces to fill, which picks the value and writes it as a date, a rounded
 * number or a padded field. Functions that count or cut characters convert to UTF-16 first and
 * judge unit by unit, while splitting and stripping work on bytes. Nothing is kept between calls.
 */
#include "utils/StringUtil.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <ctime>

#include "platform/Utf.h"
#include "shell/constants/ConstantType.h"

namespace {

constexpr std::string_view blanks = " \t\r\n\f\v", digits = "0123456789";
// Caps for what a placeholder may ask: "{0,5000}" adds at most 1024 spaces and "{0.40}" gives 15
// decimals.
constexpr int widestField = 1024, mostDecimals = 15;

std::string dateText(std::string pattern, Date date) {
    const std::time_t seconds = date.time / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    // The order matters: "yyyy" has to be replaced before "yy" is looked for, or the short form
    // would take half of it. Only the first place of each is filled, with zeros up to its own
    // length, so month 3 in "MM" gives "03".
    const std::pair<std::string_view, int> fields[] = {
        {"yyyy", local.tm_year + 1900}, {"yy", local.tm_year - 100},
        {"MM", local.tm_mon + 1},       {"dd", local.tm_mday},
        {"HH", local.tm_hour},          {"hh", local.tm_hour - (local.tm_hour > 12 ? 12 : 0)},
        {"mm", local.tm_min},           {"ss", local.tm_sec},
        {"llll", int(date.time % 1000)}};
    for (const auto& [letters, value] : fields) {
        const auto place = pattern.find(letters);
        if (place != pattern.npos) pattern.replace(place, letters.size(), fmt::format("{:0{}}", value, letters.size()));
    }
    return pattern;
}

bool isNumber(std::string_view text) {
    // Fewer than ten digits keep the number at 999999999 or below, which fits an int.
    return !text.empty() && text.size() < 10 && text.find_first_not_of(digits) == text.npos;
}

/// What stands between a pair of braces; none when that is no placeholder.
std::optional<std::string> fill(std::string_view inner, std::span<const FormatValue> values) {
    const std::string_view index = inner.substr(0, inner.find_first_not_of(digits));
    if (!isNumber(index) || std::size_t(toInt(index)) >= values.size()) return {};
    const FormatValue& value = values[std::size_t(toInt(index))];
    if (index == inner) return value.text;

    // There is a character to read here, since an inner text of digits alone has returned above.
    const char kind = inner[index.size()];
    const std::string_view detail = inner.substr(index.size() + 1);
    if (kind == ':' && index.size() == 1 && !detail.empty() && value.date)
        return dateText(std::string(detail), *value.date);
    if (kind == '.' && isNumber(detail)) {
        const int decimals = std::min(toInt(detail), mostDecimals);
        // Halves go up: with no decimals 2.5 becomes floor(3.0) = 3 and -2.5 becomes floor(-2.0) =
        // -2.
        const double power = std::pow(10, decimals);
        return fmt::format("{:.{}f}", std::floor(toReal(value.text) * power + 0.5) / power, decimals);
    }
    if (kind == ',' && isNumber(detail)) {
        // Pads on the right. A text wider than asked gives a negative difference, which is clamped
        // to 0, so it is not cut.
        return value.text +
               std::string(std::size_t(std::clamp(toInt(detail) - Utf::length(value.text), 0, widestField)), ' ');
    }
    return {};
}

}  // namespace

FormatValue::FormatValue(double value) : text(fmt::format("{}", value)) {}
// The moment is kept beside its full text so that a ":" pattern can write it afresh.
FormatValue::FormatValue(Date value) : text(dateText("yyyy-MM-dd HH:mm:ss", value)), date(value) {}

namespace StringUtil {

std::string formatValues(std::string_view text, std::span<const FormatValue> values) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // When nothing can be filled, only the "{" is copied and the scan goes on right behind it,
        // so "{{0}" with the value 5 gives "{5".
        const std::size_t close = text[i] == '{' ? text.find('}', i) : text.npos;
        const auto filled = close == text.npos ? std::nullopt : fill(text.substr(i + 1, close - i - 1), values);
        if (filled) {
            result += *filled;
            i = close;
        } else {
            result += text[i];
        }
    }
    return result;
}

std::string insertDelimiter(std::string_view text, unsigned groupSize, bool fromLeft, std::string_view delimiter) {
    const std::u16string units = Utf::toUtf16(text);
    std::u16string result;
    for (std::size_t i = 0; i < units.size(); ++i) {
        // Counted from the right, "1234567" has 6 units left at i = 1 and 3 at i = 4, which gives
        // "1,234,567". No delimiter comes first, and groupSize is tested before the remainder
        // because 0 must not divide.
        if (i > 0 && groupSize > 0 && (fromLeft ? i : units.size() - i) % groupSize == 0)
            result += Utf::toUtf16(delimiter);
        result += units[i];
    }
    return Utf::toUtf8(result);
}

std::string getDefaultImgPath(std::string_view path) {
    const auto slash = path.rfind('/'), dot = path.rfind('.');
    return fmt::format("{}/Default{}", path.substr(0, slash == path.npos ? 0 : slash),
                       dot == path.npos ? "" : path.substr(dot));
}

bool getIsDefault(std::string_view path) {
    // Without a "/" rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    return name.substr(0, name.rfind('.')) == "Default";
}

bool isAccountValid(std::string_view text, int furtherLimit) {
    // With the default limit of 15, up to 16 bytes pass. The cast to u8 is needed because
    // std::isalnum is undefined for negative values.
    if (text.empty() || int(text.size()) > furtherLimit + 1 || !std::isalnum(u8(text[0]))) return false;
    return std::ranges::all_of(text,
                               [](char c) { return u8(c) < 0x80 && (std::isalnum(u8(c)) || c == '_' || c == '-'); });
}

std::string toPercentString(double share) { return FormatValue(share * 100).text + "%"; }

int length(std::string_view text) {
    const std::u16string units = Utf::toUtf16(text);
    return int(units.size()) + int(std::ranges::count_if(units, [](char16_t unit) { return unit > 0xFF; }));
}

ByteArray copy(const ByteArray& bytes) { return ByteArray(bytes.bytes().subspan(bytes.position())); }

bool isStartWith(std::string_view text, std::string_view prefix, bool matchCase) {
    return matchCase ? text.starts_with(prefix) : Utf::lowerAscii(text).starts_with(Utf::lowerAscii(prefix));
}

bool isEndWith(std::string_view text, std::string_view suffix, bool matchCase) {
    return matchCase ? text.ends_with(suffix) : Utf::lowerAscii(text).ends_with(Utf::lowerAscii(suffix));
}

std::string hardWordBreak(std::string_view text, unsigned groupSize, std::string_view lineBreak) {
    // Groups are counted from the left, so the short one comes last: "abcdefg" by 3 breaks after
    // "c" and after "f".
    return insertDelimiter(text, groupSize, true, lineBreak);
}

std::string moneyFormat(std::string_view text, std::string_view prefix) {
    return std::string(prefix) + insertDelimiter(text);
}

std::string capitalize(std::string_view text, bool lowerRest) {
    // A text that does not begin with a to z comes back as it is, whatever lowerRest says.
    if (text.empty() || text[0] < 'a' || text[0] > 'z') return std::string(text);
    return char(std::toupper(text[0])) + (lowerRest ? Utf::lowerAscii(text.substr(1)) : std::string(text.substr(1)));
}

std::string repeat(std::string_view text, int count, std::string_view separator) {
    return fmt::format("{}", fmt::join(std::vector(std::size_t(std::max(0, count)), text), separator));
}

std::string lstrip(std::string_view text) {
    // For blanks alone the search gives npos, which min brings down to the size, because substr
    // throws on a start past the end.
    return std::string(text.substr(std::min(text.size(), text.find_first_not_of(blanks))));
}
std::string rstrip(std::string_view text) { return std::string(text.substr(0, text.find_last_not_of(blanks) + 1)); }
std::string strip(std::string_view text) { return lstrip(rstrip(text)); }

bool hasChineseCharacter(std::string_view text) {
    return std::ranges::any_of(Utf::toUtf16(text), [](char16_t unit) { return unit >= 0x4E00 && unit <= 0x9FA5; });
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

std::optional<PlayerLink> readPlayerLink(std::string_view code) {
    const std::string kind = fmt::format("{}-", ConstantType::CHAT_EVENT_FLAG_20000);
    if (code.starts_with(kind)) {
        // "20000-15-Sky-Fox" gives the id "15" and the name "Sky-Fox".
        const std::size_t idEnd = code.find('-', kind.size());
        if (idEnd == code.npos) return {};
        return PlayerLink{std::string(code.substr(kind.size(), idEnd - kind.size())),
                          std::string(code.substr(idEnd + 1))};
    }
    // A record's link, "<id>-<name>", with the id as `Long::toHex` writes it: never as short as a link's kind.
    constexpr std::size_t shortestHexId = 9;
    const std::size_t idEnd = code.find('-');
    // The digits of a kind are hexadecimal digits too, so the length is what tells the two forms
    // apart.
    if (idEnd == code.npos || idEnd < shortestHexId) return {};
    const std::string_view id = code.substr(0, idEnd);
    if (id.find_first_not_of("0123456789abcdefABCDEF") != id.npos) return {};
    return PlayerLink{std::string(id), std::string(code.substr(idEnd + 1))};
}

std::string cutToWidth(std::string_view text, int most, WidthRule rule) {
    constexpr char16_t lastWide = 40868;
    const auto isHigh = [](char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; };
    const std::u16string units = Utf::toUtf16(text);
    int width = 0;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const int unit = units[i] >= rule.wideFrom && units[i] <= lastWide ? 2 : 1;
        // With most = 5 and wide characters only, the strict rule stops at width 4, as 4 + 2
        // passes 5. With lastMayPass a third one is kept, since 4 is still below 5.
        if (rule.lastMayPass ? width >= most : width + unit > most)
            return Utf::toUtf8(units.substr(0, i > 0 && isHigh(units[i - 1]) ? i - 1 : i));
        width += unit;
    }
    return std::string(text);
}

std::string html::tag(std::string_view name, std::string_view body) {
    return fmt::format("<{0}>{1}</{0}>", name, body);
}

std::string html::tags(const std::vector<std::string>& names, std::string_view body) {
    std::string result(body);
    // Wraps from the inside out: the names {"b", "i"} put the body into i first and the result
    // into b. Without names the body comes back alone.
    for (auto name = names.rbegin(); name != names.rend(); ++name) result = tag(*name, result);
    return result;
}

std::string html::attr(std::string_view name, std::string_view attributes, std::string_view body) {
    return fmt::format("<{0} {1}>{2}</{0}>", name, attributes, body);
}

}  // namespace StringUtil
