/*
 * Turns the packed values of a battle report into lists: a buff mask into its kinds, and a car
 * skill id into effect names to look up in the table of offsets.
 */
#include "model/battle/BattleKeys.h"

std::vector<int> ArmyBuffType::getTypesByMask(int mask) {
    std::vector<int> kinds;
    for (int kind = 0; kind < count; ++kind) {
        // Mask 17 has bits 0 and 4, giving {0, 4}; bits from 16 up are ignored.
        if (mask & (1 << kind)) kinds.push_back(kind);
    }
    return kinds;
}

const std::map<std::string, Point, std::less<>>& RideEffectConfig::rideEffectConfig() {
    static const std::map<std::string, Point, std::less<>> offsets = {
        {"rideEffect2_1_1_1", {260, 260}},
        {"rideEffect2_2_1_2", {250, 260}},
        {"rideEffect2_1_2_1", {260, 230}},
        {"rideEffect2_2_2_2", {255, 235}},
    };
    return offsets;
}

std::vector<std::string> RideEffectConfig::getEffectId(std::string_view id) {
    const auto cut = id.find('_');
    const std::string_view kind = id.substr(0, cut);
    const std::string_view side = cut == std::string_view::npos ? std::string_view() : id.substr(cut + 1);
    if (kind != std::to_string(RIDE_EFFECT_TYPE_CAR)) return {};
    const std::string name = std::string(RIDE_EFFECT_TAG) + std::string(id);
    // "2_1" gives "rideEffect2_1_1_1" and "rideEffect2_1_2_1"; any side but 1 takes the endings of
    // the right.
    if (side == std::to_string(RIDE_EFFECT_SIDE_LEFT)) return {name + "_1_1", name + "_2_1"};
    return {name + "_1_2", name + "_2_2"};
}
