#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/ByteArray.h"
#include "shell/Long.h"

/// A moment, in milliseconds since 1970.
struct Date {
    s64 time = 0;
};

/// A value for a placeholder.
struct FormatValue {
    FormatValue(std::string value) : text(std::move(value)) {}
    FormatValue(std::string_view value) : text(value) {}
    FormatValue(const char* value) : text(value) {}
    FormatValue(Long value) : text(value.toString()) {}
    FormatValue(double value);
    template <std::integral Integer>
    FormatValue(Integer value) : text(std::to_string(value)) {}
    FormatValue(Date value);

    std::string text;
    std::optional<Date> date;
};

namespace StringUtil {

inline const std::string upJianTou = "↑", downJianTou = "↓", leftJianTou = "←", rightJianTou = "→";

std::string formatValues(std::string_view text, std::span<const FormatValue> values);
/// Fills "{0}", "{0:yyyy-MM-dd}" (a date), "{0.2}" (decimals) and "{0,8}" (width). What is put in is never scanned
/// again, and a placeholder without a value stays.
template <class... Values>
std::string format(std::string_view text, const Values&... values) {
    return formatValues(text, std::vector<FormatValue>{FormatValue(values)...});
}

std::string insertDelimiter(std::string_view text, unsigned groupSize = 3, bool fromLeft = false,
                            std::string_view delimiter = ",");
/// With separators, and from 100000 up in short form with a unit word.
std::string getMoneyString(int amount);

/// The text in the colour of an `ItemQuality`.
std::string getMingGeQualityName(int quality, std::string_view text, int size);

// Names in the player's language. A value outside its table gives the empty text; an unknown quality is "black".
std::string getColorName(int quality);
std::string getAttrNameByKey(int key);
std::string getEmployeeNatureName(int nature);
std::string getMoneyTypeName(int moneyType);
std::string getEquipLevelName(int level);
std::string getItemTypeName(int itemType);
/// "1st Strike" as a short label: the Chinese word loses its last character, any other stays whole.
std::string getFirstStrikeLabel();
/// A `WeapopPropType`, or 0.
int getItemTypeByCatalog(int catalog);

/// The picture "Default" of the same folder and extension.
std::string getDefaultImgPath(std::string_view path);
bool getIsDefault(std::string_view path);

bool isAccountValid(std::string_view text, int furtherLimit = 15);
std::string toPercentString(double share);
/// A character above 0xFF counts twice.
int length(std::string_view text);
/// The unread bytes.
ByteArray copy(const ByteArray& bytes);
inline bool isNullOrEmpty(std::string_view text) { return text.empty(); }
bool isStartWith(std::string_view text, std::string_view prefix, bool matchCase = true);
bool isEndWith(std::string_view text, std::string_view suffix, bool matchCase = true);
std::string hardWordBreak(std::string_view text, unsigned groupSize, std::string_view lineBreak = "<br />");
std::string moneyFormat(std::string_view text, std::string_view prefix = "");
std::string capitalize(std::string_view text, bool lowerRest = true);
std::string repeat(std::string_view text, int count = 1, std::string_view separator = "");
std::string lstrip(std::string_view text);
std::string rstrip(std::string_view text);
std::string strip(std::string_view text);
bool hasChineseCharacter(std::string_view text);
/// Keeps empty pieces: there is always one more than there are separators.
std::vector<std::string> split(std::string_view text, char separator);

/// A player's link in mark-up, "20000-<id>-<name>" as the chat writes it, or "<id>-<name>" as the records write it
/// with the id in hexadecimal: the name is everything after the "-" that ends the id, so it may hold one.
struct PlayerLink {
    std::string id, name;
};
/// None for a link of another kind, or without a name's place.
std::optional<PlayerLink> readPlayerLink(std::string_view code);

/// How the width of a name is counted: a UTF-16 unit from `wideFrom` to 40868 counts two, any other one.
struct WidthRule {
    char16_t wideFrom = 10001;
    /// The last character kept may pass the limit, as long as the width before it is below it.
    bool lastMayPass = false;
};
/// The text cut to `most` units of width, before the character that passes it; a surrogate pair stays whole or goes.
std::string cutToWidth(std::string_view text, int most, WidthRule rule = {});

namespace html {
inline const std::string BR = "<br />";
std::string tag(std::string_view name, std::string_view body);
/// The first name is the outermost.
std::string tags(const std::vector<std::string>& names, std::string_view body);
std::string attr(std::string_view name, std::string_view attributes, std::string_view body);
inline std::string p(std::string_view body) { return tag("p", body); }
inline std::string a(std::string_view body) { return tag("a", body); }
inline std::string br(const std::string& text) { return text + BR; }
}  // namespace html

}  // namespace StringUtil
