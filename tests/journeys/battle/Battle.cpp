/*
 * Overwrites chosen keys in the third element of a report's JSON array, each value parsed as JSON,
 * in a by-value copy.
 */
#include "Battle.h"

#include <nlohmann/json.hpp>

gc::GC_PLAY_BATTLE_REPORT withResult(gc::GC_PLAY_BATTLE_REPORT message,
                                     const std::vector<std::pair<std::string, std::string>>& values) {
    auto report = nlohmann::json::parse(message.report);
    for (const auto& [key, value] : values) report.at(2)[key] = nlohmann::json::parse(value);
    message.report = report.dump();
    return message;
}
