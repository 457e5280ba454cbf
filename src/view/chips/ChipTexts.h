#pragma once

#include <cstdint>
#include <string>

struct CommonItem;
namespace gc {
struct GC_SECTERY_CHIP_TIPS;
}

/// The mark-up that the chip tabs write about chips, shared by both trees.
namespace ChipTexts {

/// The chip's name, in its quality's colour.
std::string name(const CommonItem& chip, int size);
/// Each base attribute's name and value, one after another on one line, in the chip's quality's colour.
std::string attributes(const CommonItem& chip, int size);
/// The secretary's name, "Rec.:" and a line for each recommended chip, each in the colour of its quality.
std::string recommendation(const gc::GC_SECTERY_CHIP_TIPS& tips, int size);
/// "Needed {0} {1}": a cost and its currency's name.
std::string cost(std::int64_t amount, int moneyType);

}  // namespace ChipTexts
