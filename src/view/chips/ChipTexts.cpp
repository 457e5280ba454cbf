/*
 * Builds mark-up strings for the chip tabs from item data and server answers. The functions keep
 * no state and just return text; each coloured piece carries its own size and quality, so pieces
 * can be joined freely.
 */
#include "view/chips/ChipTexts.h"

#include "lang/Texts.h"
#include "net/message/data/CommonItem.h"
#include "net/message/s2c/ChipGCMessage.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"

namespace {

constexpr const char* lineEnd = "<br>";
constexpr int firstQuality = 1;

}  // namespace

namespace ChipTexts {

std::string name(const CommonItem& chip, int size) { return inQualityColor(chip.name, chip.rarity, {.size = size}); }

std::string attributes(const CommonItem& chip, int size) {
    std::string text;
    // Each attribute ends in a space, which parts it from the next name; a chip without any gives
    // an empty string.
    for (const AttrDescBaseData& attribute : chip.baseAttrs) {
        text += inQualityColor(StringUtil::getAttrNameByKey(attribute.key) + attribute.mainValue + " ", chip.rarity,
                               {.size = size});
    }
    return text;
}

std::string recommendation(const gc::GC_SECTERY_CHIP_TIPS& tips, int size) {
    std::string text = inQualityColor(tips.secretaryName, tips.secretaryNature, {.size = size}) + lineEnd;
    // The caption always takes the first quality's colour, and an answer without chips ends after
    // it.
    text += qualityColored(tr(20211), firstQuality, {.size = size}) + lineEnd;  // Rec.:
    for (const SecteryChips& chip : tips.chips) {
        text += inQualityColor(chip.desc, chip.chipItemNature, {.size = size}) + lineEnd;
    }
    return text;
}

std::string cost(std::int64_t amount, int moneyType) {
    return StringUtil::format(tr(20159), amount, StringUtil::getMoneyTypeName(moneyType));  // Needed {0} {1}
}

}  // namespace ChipTexts
