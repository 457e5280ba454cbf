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

struct Name {
    int value;
    const char* row;  // a text id or a text key
};

constexpr Name colorNames[] = {
    {1, "bai_se"},    // White
    {2, "lv_se"},     // Green
    {3, "lan_se"},    // Blue
    {4, "zi_se"},     // Purple
    {5, "cheng_se"},  // Orange
    {6, "hong_se"},   // Red
    {7, "huang_se"},  // Yellow
};

constexpr Name attributeNames[] = {
    {301, "306"},               // Single
    {302, "bian_bo"},           // Argue
    {303, "xin_xin"},           // Confidence
    {401, "221"},               // COM ATK
    {402, "67"},                // COM DEF
    {403, "282"},               // HP
    {404, "129"},               // Skill ATK
    {405, "259"},               // EVA
    {406, "202"},               // Hit
    {407, "20"},                // CRT
    {408, "393"},               // Parry
    {409, "119"},               // Recover Blood
    {410, "64"},                // Counter
    {411, "18"},                // CRT Resist
    {412, "83"},                // Parry Resist
    {413, "224"},               // Manner
    {414, "19"},                // CRT Damage
    {416, "xian_gong"},         // 1st Strike
    {418, "skill_attack"},      // Skill ATK
    {419, "skill_deffend"},     // Skill DEF
    {420, "magic_attack"},      // Spell ATK
    {421, "magic_deffend"},     // Spell DEF
    {422, "recover_deffend"},   // Recover Resist
    {423, "ride_change_face"},  // Convert
};

constexpr Name natureNames[] = {
    {1, "220"},  // Ordinary
    {2, "353"},  // Fruitful
    {3, "80"},   // Experienced
    {4, "410"},  // Outstanding
    {5, "71"},   // Specialty
    {6, "338"},  // Omnipotent
    {7, "41"},   // Proficient
};

constexpr Name moneyNames[] = {
    {1, "417"},               // Diamond
    {2, "148"},               // Gold
    {3, "417"},               // Diamond
    {4, "283"},               // Repu.
    {5, "388"},               // Practice
    {6, "316"},               // Strength
    {7, "ming_ge_sui_pian"},  // Fate Piece
    {8, "yuan_shi"},          // Stone
    {9, "20008"},             // Luck
};

constexpr Name tierNames[] = {
    {1, "348"},          // Pioneer
    {2, "151"},          // Upgrade
    {3, "356"},          // Promising
    {4, "150"},          // Splendid
    {5, "111"},          // Lucky
    {6, "81"},           // Richman
    {7, "102"},          // Noble
    {8, "201"},          // Noble
    {9, "413"},          // Earl
    {10, "232"},         // Prince
    {11, "56"},          // Emperor
    {12, "403"},         // Supreme
    {13, "tai_dou"},     // Well-known
    {14, "qi_tian"},     // Holy
    {15, "zhao_shi"},    // Caring
    {16, "ao_shi"},      // Proud
    {17, "huan_yu"},     // Universe
    {18, "li_ming"},     // Dawn
    {19, "po_xiao"},     // Daybreak
    {20, "zhong_tian"},  // Nature
};

constexpr Name itemTypeNames[] = {
    {1, "259"},   // EVA
    {11, "372"},  // Clothes
    {12, "366"},  // Belt
    {13, "364"},  // Boots
    {14, "144"},  // Ring
    {15, "349"},  // Necklace
    {16, "365"},  // Medal
    {17, "324"},  // Head Accessory
    {18, "373"},  // Costume
    {50, "50"},   // Item
    {51, "28"},   // Material
    {52, "254"},  // Item
    {53, "175"},  // Pack
    {54, "303"},  // Piece
};

std::string nameOf(std::span<const Name> names, int value) {
    const auto found = std::ranges::find(names, value, &Name::value);
    return found == names.end() ? "" : tr(found->row);
}

}  // namespace

namespace StringUtil {

std::string getMoneyString(int amount) {
    constexpr int shortFormFrom = 100000, wan = 10000;
    if (amount < 0) return "-" + insertDelimiter(std::to_string(-s64(amount)));
    if (amount < shortFormFrom) return insertDelimiter(std::to_string(amount));
    if (amount < wan * wan) return insertDelimiter(std::to_string(amount / wan)) + tr(328);  // 0K
    return std::to_string(amount / wan / wan) + tr(376);                                     // 00M
}

std::string getMingGeQualityName(int quality, std::string_view text, int size) {
    constexpr const char* colors[] = {"#ffffff", "#22ab37", "#00b6fe", "#ff00ff", "#ff6500", "#ff0000", "#FFF100"};
    const bool known = quality >= ItemQuality::WHITE && quality <= ItemQuality::YELLOW;
    return fmt::format("<font color='{}' size = '{}'>{}</font>", known ? colors[quality - 1] : "#000000", size, text);
}

std::string getColorName(int quality) {
    const std::string name = nameOf(colorNames, quality);
    return name.empty() ? tr("hei_se") : name;  // Black
}

std::string getAttrNameByKey(int key) { return nameOf(attributeNames, key); }
std::string getEmployeeNatureName(int nature) { return nameOf(natureNames, nature); }
std::string getMoneyTypeName(int moneyType) { return nameOf(moneyNames, moneyType); }
std::string getItemTypeName(int itemType) { return nameOf(itemTypeNames, itemType); }

std::string getFirstStrikeLabel() {
    const std::string word = tr("xian_gong");  // 1st Strike
    return hasChineseCharacter(word) ? Utf::substr(word, 0, 2) : word;
}

std::string getEquipLevelName(int level) {
    constexpr int levelsInTier = 10;
    const int within = level % levelsInTier;
    const int tier = level / levelsInTier + (within != 0 ? 1 : 0);
    return Joins::words(nameOf(tierNames, tier),
                        Joins::words(std::to_string(within != 0 ? within : levelsInTier), tr(359)));  // Star
}

int getItemTypeByCatalog(int catalog) {
    using namespace WeapopPropType;
    static const std::map<int, int> types = {{1, EQUIP},     {2, EQUIP},     {3, MINGGE},    {10, MATERIAL},
                                             {11, MATERIAL}, {12, MATERIAL}, {13, MATERIAL}, {14, JUANZHOU},
                                             {15, LIBAO},    {17, JUANZHOU}, {18, CHIP},     {19, CARD}};
    return types.contains(catalog) ? types.at(catalog) : 0;
}

}  // namespace StringUtil
