#include "view/tvtwar/Battle3v3Army.h"

#include "shell/GameConfig.h"

namespace {

// By the nine screen places of a side, in the order of the base's slots.
constexpr BattleArmy::GridTables webTables{
    .leftX = {170, 229, 276, 281, 344, 400, 399, 455, 519},
    .leftY = {300, 270, 242, 358, 332, 300, 420, 390, 354},
    .rightX = {455, 516, 576, 574, 633, 693, 690, 747, 808},
    .rightY = {150, 120, 93, 206, 178, 147, 256, 237, 208},
};

/// The phones and the iPad keep the base's places.
const BattleArmy::GridTables* look() { return GameConfig::isWeb() ? &webTables : nullptr; }

}  // namespace

std::optional<BattleArmy::GridTables> Battle3v3Army::resetPos() {
    if (const auto* tables = look()) return *tables;
    return std::nullopt;
}
