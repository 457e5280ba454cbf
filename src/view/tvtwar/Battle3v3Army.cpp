#include "view/tvtwar/Battle3v3Army.h"

#include "components/Pick.h"

namespace {

// By the nine screen places of a side, in the order of the base's slots.
constexpr BattleArmy::GridTables webTables{
    .leftX = {170, 229, 276, 281, 344, 400, 399, 455, 519},
    .leftY = {300, 270, 242, 358, 332, 300, 420, 390, 354},
    .rightX = {455, 516, 576, 574, 633, 693, 690, 747, 808},
    .rightY = {150, 120, 93, 206, 178, 147, 256, 237, 208},
};

struct Look {
    const BattleArmy::GridTables* tables;  // none keeps the base's places and figures
};
// The phones and the iPad keep the base's places; so the sides stand where those of every battle do.
const Look phoneLook{.tables = nullptr};
const Look ipadLook{.tables = nullptr};
const Look webLook{.tables = &webTables};
const Look& look() { return pickByDevice(phoneLook, phoneLook, ipadLook, webLook); }

}  // namespace

std::optional<BattleArmy::GridTables> Battle3v3Army::resetPos() {
    if (const auto* tables = look().tables) return *tables;
    return std::nullopt;
}
