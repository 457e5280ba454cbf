// The builders of `TipsContent` for items.

#include <nlohmann/json.hpp>

#include "components/Pick.h"
#include "lang/Texts.h"
#include "net/message/data/CommonItem.h"
#include "net/message/data/ForgeData.h"
#include "net/message/data/GemData.h"
#include "shell/GameConfig.h"
#include "shell/constants/ItemTypes.h"
#include "utils/ColorUtil.h"
#include "utils/Joins.h"
#include "view/common/tips/TipsMarkup.h"

namespace TipsContent {
namespace {

using namespace TipsMarkup;
using Json = nlohmann::json;

constexpr int mostStars = 50;  // far beyond any real equipment
// The itemType that getSoulHtmlString sends to getTianMingGeTips.
constexpr int destinySoulType = 37;
// The places in a soul's special attributes.
constexpr std::size_t soulExp = 1, soulFullExp = 2, firstAttributeNote = 3, nameNote = 5;

struct Look {
    int currentSize;                    // of "Current" over the equipment that is worn
    int dividerDashes;                  // the dashes of a line between blocks
    int soulTitle, soulNote, soulText;  // sizes
    bool soulExpUnderLabel;             // else beside it
};
constexpr Look phoneLook{
    .currentSize = 20, .dividerDashes = 8, .soulTitle = 24, .soulNote = 24, .soulText = 24, .soulExpUnderLabel = true};
constexpr Look webLook{.currentSize = 13,
                       .dividerDashes = 14,
                       .soulTitle = 16,
                       .soulNote = 14,
                       .soulText = 12,
                       .soulExpUnderLabel = false};
/// The iPad draws the web's tips with shorter dividers.
constexpr Look withDividers(Look look, int dashes) {
    look.dividerDashes = dashes;
    return look;
}
constexpr Look ipadLook = withDividers(webLook, 11);

const Look& look() { return pickByDevice(phoneLook, phoneLook, ipadLook, webLook); }

// Begins with a break but ends without one, so whatever follows a divider has to bring its own.
std::string divider() { return br + run(darkGrey, dashes(look().dividerDashes)); }
std::string priceLine(int price) { return gap + run(yellow, cat(tr(446), " ", price)); }  // Price
// Leaves the line out for a price of 0 or less. Scrolls call priceLine directly and so show a
// price of 0 as well.
std::string priceLineIfAny(int price) { return price > 0 ? priceLine(price) : ""; }

/// One of the pieces between the colons, or the empty text.
std::string piece(std::string_view value, std::size_t index) {
    // "25:4" gives "25" at index 0, "4" at index 1 and the empty text at index 2.
    const auto pieces = StringUtil::split(value, ':');
    return index < pieces.size() ? pieces[index] : "";
}

std::string specAt(const CommonItem& item, std::size_t index) {
    // A soul with a short list of special attributes gets empty texts here, so the callers can ask
    // for an index without checking the size first.
    return index < item.specAttrs.size() ? item.specAttrs[index].value : "";
}

/// A member as it is shown; empty when it is missing or no single value.
std::string textOf(const Json& object, const char* name) {
    // On a value that is not an object, find returns end, so a stray number in a list of chips
    // yields empty texts instead of an error.
    const auto member = object.find(name);
    if (member == object.end() || member->is_null() || member->is_structured()) return "";
    if (member->is_number_float()) return FormatValue(member->get<double>()).text;
    // A string is taken as it is, since dump would put quotes around it. Whole numbers and
    // booleans do go through dump: 5 becomes "5".
    return member->is_string() ? member->get<std::string>() : member->dump();
}

bool isTrue(const Json& object, const char* name) {
    const auto member = object.find(name);
    // The flag may be a boolean, a number or a string: null, false, 0 and the empty string count
    // as unset, and other values as set, even the string "0".
    return member != object.end() && !member->is_null() && *member != false && *member != 0 && *member != "";
}

std::string baseAttributeLines(const CommonItem& item) {
    std::string text;
    for (const auto& each : item.baseAttrs) text += br + run(item.rarity, attr(each.key) + each.mainValue + " ");
    return text;
}

std::string starLine(const CommonItem& item) {
    const auto found = std::ranges::find(item.specAttrs, AttrDescSpecData::starsKey, &AttrDescSpecData::key);
    // A missing attribute and a value of 0 or less both give no line. A value of "60" draws 50
    // stars.
    const int stars = found == item.specAttrs.end() ? 0 : std::min(toInt(found->value), mostStars);
    return stars > 0 ? br + run("#FFFF00", StringUtil::repeat("★", stars)) : "";
}

/// One line a key, in the order in which the keys first occur.
std::string extraAttributeBlock(const CommonItem& item) {
    if (item.addonAttrs.empty()) return "";
    std::vector<AttrDescAddonData> sums;
    for (const auto& each : item.addonAttrs) {
        // Only the piece before the first colon is the amount. Entries 3 = "10:2", 5 = "4:1" and 3
        // = "7:3" end as two lines, +17 for key 3 and then +4 for key 5.
        const std::string amount = piece(each.mainValue, 0);
        const auto sum = std::ranges::find(sums, each.key, &AttrDescAddonData::key);
        if (sum == sums.end()) {
            // The first amount of a key is kept as text, so a key that occurs once is shown just
            // as it was sent.
            sums.push_back({each.key, amount});
        } else {
            // Widened before the addition, so that two large amounts do not overflow an int.
            sum->mainValue = std::to_string(s64(toInt(sum->mainValue)) + toInt(amount));
        }
    }
    std::string text = divider() + br + tr(20012);  // Extra Attr:
    for (const auto& sum : sums) text += br + run(item.rarity, attr(sum.key) + " +" + sum.mainValue);
    return text + divider();
}

std::string chipBlock(const Json& chips, int rarity) {
    std::string text = br + run(white, tr("chip_extra_attr"));  // Chip Extra Attr:
    // Anything but an array leaves just the heading and the closing divider.
    if (chips.is_array()) {
        for (const Json& chip : chips) {
            // Chips take the colour of the level below the item's rarity: an item of rarity 4 asks
            // for level 3.
            text += br + run(ColorUtil::getLevelColorString(rarity - 1),
                             attr(toInt(textOf(chip, "key"))) + "+" + textOf(chip, "value"));
        }
    }
    return text + divider();
}

// A set with count 2 and total 4 is headed by its name and （2/4）. A bonus with propnum 2 and
// propvalue 30 reads [2], the attribute's name, +30 and the unit of that attribute; it has the
// item's rarity colour when propactive is set and is grey otherwise.
std::string setBlock(const Json& set, int rarity) {
    std::string text =
        br + run(white, cat(textOf(set, "name"), "（", textOf(set, "count"), "/", textOf(set, "total"), "）"));
    if (const auto bonuses = set.find("props"); bonuses != set.end() && bonuses->is_array()) {
        for (const Json& bonus : *bonuses) {
            const int key = toInt(textOf(bonus, "proptype"));
            const std::string line =
                cat("[", textOf(bonus, "propnum"), "]", attr(key), "+", textOf(bonus, "propvalue"), unitOf(key));
            text += br + (isTrue(bonus, "propactive") ? run(rarity, line) : run(grey, line));
        }
    }
    return text + divider();
}

/// Unreadable JSON counts as nothing: no chips, or no set.
std::string specialAttributeBlocks(const CommonItem& item) {
    if (item.specAttrs.empty()) return "";
    std::string blocks;
    for (const auto& [key, value] : item.specAttrs) {
        if (key == AttrDescSpecData::chipAttrsKey) {
            // With exceptions turned off, parse returns a discarded value for unreadable text.
            // That is neither an array nor an object, so the checks on the type also catch a
            // failed parse.
            blocks += chipBlock(Json::parse(value, nullptr, false), item.rarity);
        } else if (key == AttrDescSpecData::setKey) {
            const Json set = Json::parse(value, nullptr, false);
            if (!set.is_object()) break;
            blocks += setBlock(set, item.rarity);
        }
    }
    // extraAttributeBlock ends with a divider of its own, so one is put in front only when there
    // are no extra attributes. The chip and set blocks each end with a divider too; when neither
    // was made, a single divider takes their place.
    return (item.addonAttrs.empty() ? divider() : "") + (blocks.empty() ? divider() : blocks);
}

std::string materialLine(const std::string& name, const std::string& held, const std::string& needed) {
    // The amounts come as text and are compared as numbers: "10" of "9" is green, which a
    // comparison of the strings would get wrong, and "3" of "5" gets the other colour.
    return br + run(toInt(held) >= toInt(needed) ? green : "#ff6500", cat(name, " ( ", held, " / ", needed, " )"));
}

std::string scrollText(const std::string& name, int rarity, const std::string& materials, int price) {
    return title(rarity, name) + gap + run(white, tr(362)) + materials + priceLine(price);  // Req.Material
}

std::string soulTitle(const CommonItem& soul, int level) {
    return run(soul.rarity, cat(soul.name, "Lv.", level), look().soulTitle);
}

std::string soulExpLine(const CommonItem& soul) {
    const std::string label = tr(442) + (look().soulExpUnderLabel ? br : "");  // Soul Exp:
    // The label carries its break inside the same run, so on phones the two numbers move to the
    // next line while size and colour stay the same.
    return run(white, cat(label, specAt(soul, soulExp), "/", specAt(soul, soulFullExp)), look().soulText);
}

std::string soulAttributeLine(std::string_view color, const AttrDescBaseData& attribute, std::string_view note = "") {
    return run(color, cat(br, attr(attribute.key), attribute.mainValue, "  ", note), look().soulText);
}

std::string soulAttributeLines(const CommonItem& soul) {
    std::string text;
    for (const auto& attribute : soul.baseAttrs) text += soulAttributeLine("#CC3300", attribute);
    return text;
}

std::string gemLine(int quality, int key, const std::string& amount) {
    // Ends with its break, unlike the attribute lines of equipment, so that the price or the hint
    // that gemText adds next starts on a new line.
    return run(quality, attr(key) + " +" + amount) + br;
}

std::string gemText(const std::string& name, int rarity, const std::string& lines, int price, const std::string& hint) {
    const std::string priceText =
        price > 0 ? run("#ffff00", Joins::words(tr("sell_price"), std::to_string(price))) + br : "";  // Price:
    return run(rarity, name) + gap + lines + priceText + run(darkGrey, hint);
}

}  // namespace

std::string getItemHtmlString(const CommonItem* item) {
    // A missing item is looked up as type 0. Each builder below returns the empty text for null as
    // well, so the result is empty whichever case that reaches.
    switch (item ? StringUtil::getItemTypeByCatalog(item->itemCatalogue) : 0) {
        case WeapopPropType::EQUIP: return getEquipTipsHtmlString(item);
        case WeapopPropType::MATERIAL: return getPropTipsHtmlString(item);
        case WeapopPropType::JUANZHOU: return getCommonJuanzhouTipsHtmlString(item);
        case WeapopPropType::LIBAO: return getLiBaoHtmlString(item);
        case WeapopPropType::MINGGE: return getHuntBagHtmlString(item);
        case WeapopPropType::CHIP:
        case WeapopPropType::CARD: return getChipHtmlString(item);
        default: return "";
    }
}

std::string getEquipTipsHtmlString(const CommonItem* item, int wearerLevel, bool current) {
    if (!item) return "";
    std::string text = current ? run(white, tr(20011), look().currentSize) + br : "";  // Current
    text += title(item->rarity, item->name) + starLine(*item) + br + run(white, item->desc);
    text += gap + run(white, Joins::gapped(tr(444), StringUtil::getEquipLevelName(item->enhanceLevel))) + br;  // Lv
    // The extra attributes have to come before the special ones, because specialAttributeBlocks
    // relies on the divider they leave behind.
    text += baseAttributeLines(*item) + extraAttributeBlock(*item) + specialAttributeBlocks(*item);

    // A wearer's level of -1 turns the check off and the requirement stays white. For an item of
    // level 12, a wearer of level 10 turns it red and one of level 12 does not.
    const bool tooLow = wearerLevel != -1 && wearerLevel < item->level;
    const std::string requirement = tr(445) + " " + StringUtil::format(tr(8), item->level);  // Req.: Lv{0}
    text += br + run(tooLow ? ItemQuality::RED : ItemQuality::WHITE, requirement);
    return text + priceLineIfAny(item->price);
}

std::string getPropTipsHtmlString(const CommonItem* item) {
    if (!item) return "";
    std::string text = title(item->rarity, item->name);
    // The quantity is left out when the count is 0 or less.
    if (item->count > 0) text += gap + run(white, cat(tr(447), " ", item->count));  // Qty
    return text + gap + run(white, item->desc) + priceLineIfAny(item->price);
}

std::string getJuanzhouTipsHtmlString(const std::vector<SynthesisInfo>& recipe) {
    if (recipe.empty()) return "";
    std::string materials;
    // The first entry gives the title, its colour and the price; the materials start at the
    // second. subspan(1) needs at least one entry, which the check for an empty recipe ensures,
    // and a recipe of one entry lists no materials.
    for (const SynthesisInfo& each : std::span(recipe).subspan(1))
        materials += materialLine(each.name, cat(each.curItemNum), cat(each.needItemNum));
    return scrollText(recipe.front().name, recipe.front().rarity, materials, recipe.front().price);
}

std::string getCommonJuanzhouTipsHtmlString(const CommonItem* scroll) {
    if (!scroll) return "";
    std::string materials;
    // Here each special attribute is a material in the form name:held:needed. "Iron:3:5" becomes
    // "Iron ( 3 / 5 )", and pieces that are missing show as empty texts.
    for (const auto& each : scroll->specAttrs)
        materials += materialLine(piece(each.value, 0), piece(each.value, 1), piece(each.value, 2));
    return scrollText(scroll->name, scroll->rarity, materials, scroll->price);
}

std::string getLiBaoHtmlString(const CommonItem* pack) {
    return pack ? title(yellow, pack->name) + gap + run(white, pack->desc) : "";
}

std::string getChipHtmlString(const CommonItem* chip, bool unitPrice) {
    if (!chip) return "";
    // Each attribute line begins with a break already, so the extra one sets the attributes apart
    // from the title by an empty line. Without attributes it is left out and the gap alone follows
    // the title.
    return title(chip->rarity, chip->name) + (chip->baseAttrs.empty() ? "" : br) + baseAttributeLines(*chip) + gap +
           chip->desc + priceLineIfAny(unitPrice ? chip->singlePrice : chip->price);
}

std::string getHuntBagHtmlString(const CommonItem* soul) {
    if (!soul) return "";
    std::string text = soulTitle(*soul, soul->level) + soulAttributeLines(*soul);
    // The description stands in for the attributes: it is shown only when the soul has none. The
    // price below is written even when it is 0.
    if (soul->baseAttrs.empty() && !soul->desc.empty()) text += run(white, br + soul->desc, look().soulText);
    return text +
           run("#ffee33", cat(br, Joins::words(tr(134), std::to_string(soul->price))), look().soulText);  // Price:
}

std::string getShanghunBagHtmlString(const CommonItem* soul) {
    return soul ? soulTitle(*soul, soul->enhanceLevel) + soulExpLine(*soul) + soulAttributeLines(*soul) : "";
}

std::string getTianMingGeTips(const CommonItem* destinySoul) {
    if (!destinySoul) return "";
    const CommonItem& soul = *destinySoul;
    std::string text = soulTitle(soul, soul.enhanceLevel) + "    ";
    // Only a list of at least six special attributes reaches the note beside the name.
    if (soul.specAttrs.size() > nameNote) text += run(red, specAt(soul, nameNote), look().soulNote);
    text += soulExpLine(soul);
    for (std::size_t i = 0; i < soul.baseAttrs.size(); ++i) {
        // The notes run parallel to the base attributes from index 3: attribute 0 takes its note
        // from index 3 and attribute 1 from index 4. A line with a note is red, one without is
        // green.
        const std::string note = specAt(soul, firstAttributeNote + i);
        text += soulAttributeLine(note.empty() ? green : red, soul.baseAttrs[i], note);
    }
    return text;
}

std::string getSoulHtmlString(const CommonItem* soul) {
    // Null takes the second branch, where getShanghunBagHtmlString turns it into the empty text.
    return soul && soul->itemType == destinySoulType ? getTianMingGeTips(soul) : getShanghunBagHtmlString(soul);
}

std::string getGemTipsInfo(const CommonItem* gem) {
    if (!gem) return "";
    std::string lines;
    // A gem's value holds the amount and then the quality: "25:4" is drawn as +25 in the colour of
    // quality 4.
    for (const auto& [key, value] : gem->addonAttrs) lines += gemLine(toInt(piece(value, 1)), key, piece(value, 0));
    return gemText(gem->name, gem->rarity, lines, gem->price, tr("drag_end_chuan_dai"));  // Drag to wear
}

std::string getEmbedGemTipsInfo(const DiamondInfo& gem) {
    std::string lines;
    // An embedded gem brings quality and amount as separate fields, so nothing is split, but it
    // goes through the same gemLine and gemText and differs from a loose gem only in its closing
    // hint.
    for (const auto& each : gem.propertyList) lines += gemLine(each.color, each.key, cat(each.value));
    return gemText(gem.name, gem.rarityId, lines, gem.price, tr("drag_end_xie_xia"));  // Drag to remove
}

}  // namespace TipsContent
