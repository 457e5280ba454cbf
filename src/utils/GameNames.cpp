/*
 * Turns the game's numeric codes into words by searching constant tables that pair a code with a
 * row of the language texts. The row is looked up through `tr` on each call, so the tables hold no
 * finished words. A code without a row gives an empty string, and the callers build on that: the
 * colour name falls back to black, and `Joins::words` leaves the missing part out. The other
 * functions shorten amounts, colour a text by quality and map catalogs to item types.
 */
#include <fmt/format.h>
#include <algorithm>
#include <map>

#include "lang/Texts.h"
#include "platform/Utf.h"
#include "shell/constants/ItemTypes.h"
#include "utils/Joins.h"
#include "utils/StringUtil.h"

// The half of StringUtil that knows the game: names and amounts in the player's language.

namespace {

// Numeric ids are written as text too, so that ids and keys fit the same field and the tables can
// be `constexpr`.
struct Name {
    int value;
    const char* row;  // a text id or a text key
};

// The order matches `colors` in `getMingGeQualityName`, which picks its colour by position, so a
// new quality needs an entry in both.
constexpr Name colorNames[] = {
    {.value = 1, .row = "bai_se"},    // White
    {.value = 2, .row = "lv_se"},     // Green
    {.value = 3, .row = "lan_se"},    // Blue
    {.value = 4, .row = "zi_se"},     // Purple
    {.value = 5, .row = "cheng_se"},  // Orange
    {.value = 6, .row = "hong_se"},   // Red
    {.value = 7, .row = "huang_se"},  // Yellow
};

// The values have gaps: 415 and 417 have no row and give an empty name. 404 and 418 read alike in
// English but use different rows, so they stay separate entries.
constexpr Name attributeNames[] = {
    {.value = 301, .row = "306"},               // Single
    {.value = 302, .row = "bian_bo"},           // Argue
    {.value = 303, .row = "xin_xin"},           // Confidence
    {.value = 401, .row = "221"},               // COM ATK
    {.value = 402, .row = "67"},                // COM DEF
    {.value = 403, .row = "282"},               // HP
    {.value = 404, .row = "129"},               // Skill ATK
    {.value = 405, .row = "259"},               // EVA
    {.value = 406, .row = "202"},               // Hit
    {.value = 407, .row = "20"},                // CRT
    {.value = 408, .row = "393"},               // Parry
    {.value = 409, .row = "119"},               // Recover Blood
    {.value = 410, .row = "64"},                // Counter
    {.value = 411, .row = "18"},                // CRT Resist
    {.value = 412, .row = "83"},                // Parry Resist
    {.value = 413, .row = "224"},               // Manner
    {.value = 414, .row = "19"},                // CRT Damage
    {.value = 416, .row = "xian_gong"},         // 1st Strike
    {.value = 418, .row = "skill_attack"},      // Skill ATK
    {.value = 419, .row = "skill_deffend"},     // Skill DEF
    {.value = 420, .row = "magic_attack"},      // Spell ATK
    {.value = 421, .row = "magic_deffend"},     // Spell DEF
    {.value = 422, .row = "recover_deffend"},   // Recover Resist
    {.value = 423, .row = "ride_change_face"},  // Convert
};

constexpr Name natureNames[] = {
    {.value = 1, .row = "220"},  // Ordinary
    {.value = 2, .row = "353"},  // Fruitful
    {.value = 3, .row = "80"},   // Experienced
    {.value = 4, .row = "410"},  // Outstanding
    {.value = 5, .row = "71"},   // Specialty
    {.value = 6, .row = "338"},  // Omnipotent
    {.value = 7, .row = "41"},   // Proficient
};

// 1 and 3 share a row, so both show the same name.
constexpr Name moneyNames[] = {
    {.value = 1, .row = "417"},               // Diamond
    {.value = 2, .row = "148"},               // Gold
    {.value = 3, .row = "417"},               // Diamond
    {.value = 4, .row = "283"},               // Repu.
    {.value = 5, .row = "388"},               // Practice
    {.value = 6, .row = "316"},               // Strength
    {.value = 7, .row = "ming_ge_sui_pian"},  // Fate Piece
    {.value = 8, .row = "yuan_shi"},          // Stone
    {.value = 9, .row = "20008"},             // Luck
};

// Each tier covers ten levels of `getEquipLevelName`, so these twenty reach from level 1 to level
// 200.
constexpr Name tierNames[] = {
    {.value = 1, .row = "348"},          // Pioneer
    {.value = 2, .row = "151"},          // Upgrade
    {.value = 3, .row = "356"},          // Promising
    {.value = 4, .row = "150"},          // Splendid
    {.value = 5, .row = "111"},          // Lucky
    {.value = 6, .row = "81"},           // Richman
    {.value = 7, .row = "102"},          // Noble
    {.value = 8, .row = "201"},          // Noble
    {.value = 9, .row = "413"},          // Earl
    {.value = 10, .row = "232"},         // Prince
    {.value = 11, .row = "56"},          // Emperor
    {.value = 12, .row = "403"},         // Supreme
    {.value = 13, .row = "tai_dou"},     // Well-known
    {.value = 14, .row = "qi_tian"},     // Holy
    {.value = 15, .row = "zhao_shi"},    // Caring
    {.value = 16, .row = "ao_shi"},      // Proud
    {.value = 17, .row = "huan_yu"},     // Universe
    {.value = 18, .row = "li_ming"},     // Dawn
    {.value = 19, .row = "po_xiao"},     // Daybreak
    {.value = 20, .row = "zhong_tian"},  // Nature
};

constexpr Name itemTypeNames[] = {
    {.value = 1, .row = "259"},   // EVA
    {.value = 11, .row = "372"},  // Clothes
    {.value = 12, .row = "366"},  // Belt
    {.value = 13, .row = "364"},  // Boots
    {.value = 14, .row = "144"},  // Ring
    {.value = 15, .row = "349"},  // Necklace
    {.value = 16, .row = "365"},  // Medal
    {.value = 17, .row = "324"},  // Head Accessory
    {.value = 18, .row = "373"},  // Costume
    {.value = 50, .row = "50"},   // Item
    {.value = 51, .row = "28"},   // Material
    {.value = 52, .row = "254"},  // Item
    {.value = 53, .row = "175"},  // Pack
    {.value = 54, .row = "303"},  // Piece
};

// A linear search that compares only `value`, so a table needs no order and may have gaps; of two
// entries with the same value the first wins.
std::string nameOf(std::span<const Name> names, int value) {
    const auto found = std::ranges::find(names, value, &Name::value);
    return found == names.end() ? "" : tr(found->row);
}

}  // namespace

namespace StringUtil {

std::string getMoneyString(int amount) {
    constexpr int shortFormFrom = 100000, wan = 10000;
    // A negative amount is written with all its digits, however large. It is widened before the
    // sign is turned, because the lowest `int` has no positive counterpart in `int`.
    if (amount < 0) return "-" + insertDelimiter(std::to_string(-s64(amount)));
    if (amount < shortFormFrom) return insertDelimiter(std::to_string(amount));
    // The division drops the remainder and the text supplies the unit: in English 159999 gives 15
    // and "0K", shown as "150K". The limit, `wan * wan`, is 100000000 and still fits an `int`.
    if (amount < wan * wan) return insertDelimiter(std::to_string(amount / wan)) + tr(328);  // 0K
    // Likewise 250000000 gives 2 and "00M", shown as "200M".
    return std::to_string(amount / wan / wan) + tr(376);                                     // 00M
}

std::string getMingGeQualityName(int quality, std::string_view text, int size) {
    constexpr const char* colors[] = {"#ffffff", "#22ab37", "#00b6fe", "#ff00ff", "#ff6500", "#ff0000", "#FFF100"};
    // The index `quality - 1` needs the range from `WHITE` to `YELLOW` to stay within 1 to 7, the
    // positions in `colors`. A quality outside the range is shown in black.
    const bool known = quality >= ItemQuality::WHITE && quality <= ItemQuality::YELLOW;
    return fmt::format("<font color='{}' size = '{}'>{}</font>", known ? colors[quality - 1] : "#000000", size, text);
}

std::string getColorName(int quality) {
    const std::string name = nameOf(colorNames, quality);
    // A quality outside the table, such as 0 or 8, is named black.
    return name.empty() ? tr("hei_se") : name;  // Black
}

std::string getAttrNameByKey(int key) { return nameOf(attributeNames, key); }
std::string getEmployeeNatureName(int nature) { return nameOf(natureNames, nature); }
std::string getMoneyTypeName(int moneyType) { return nameOf(moneyNames, moneyType); }
std::string getItemTypeName(int itemType) { return nameOf(itemTypeNames, itemType); }

std::string getFirstStrikeLabel() {
    const std::string word = tr("xian_gong");  // 1st Strike
    // A Chinese word is cut to its first two characters. `Utf::substr` is needed because a Chinese
    // character takes at least three bytes in UTF-8, and a cut by bytes would split it.
    return hasChineseCharacter(word) ? Utf::substr(word, 0, 2) : word;
}

std::string getEquipLevelName(int level) {
    constexpr int levelsInTier = 10;
    const int within = level % levelsInTier;
    // Rounds up, so that a full ten still belongs to the tier it completes: level 20 is tier 2
    // with 10 stars, level 21 is tier 3 with 1 star.
    const int tier = level / levelsInTier + (within != 0 ? 1 : 0);
    // Above level 200 the tier name is empty, and `words` then returns the star part alone,
    // without a leading blank.
    return Joins::words(nameOf(tierNames, tier),
                        Joins::words(std::to_string(within != 0 ? within : levelsInTier), tr(359)));  // Star
}

int getItemTypeByCatalog(int catalog) {
    using namespace WeapopPropType;
    // Built once, on the first call. Several catalogs may share a type, as 14 and 17 do; one that
    // is not listed, such as 16, gives 0.
    static const std::map<int, int> types = {{1, EQUIP},     {2, EQUIP},     {3, MINGGE},    {10, MATERIAL},
                                             {11, MATERIAL}, {12, MATERIAL}, {13, MATERIAL}, {14, JUANZHOU},
                                             {15, LIBAO},    {17, JUANZHOU}, {18, CHIP},     {19, CARD}};
    return types.contains(catalog) ? types.at(catalog) : 0;
}

}  // namespace StringUtil
