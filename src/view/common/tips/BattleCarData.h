#pragma once

#include <optional>

#include "net/message/data/CarData.h"

/// One car object of a battle report. A side's car is spread over several; what an object lacks stays empty or 0.
struct BattleCarData {
    struct Modification {
        std::string name;
        int level = 0;
    };
    struct SkillEntry {
        int quality = 0;
        std::string name;
        int level = 0;
    };
    struct Skill {
        std::string name;
        std::vector<SkillEntry> entries;
    };

    std::string iconId, name;
    int stage = 0, star = 0;
    std::optional<std::vector<CarPropertyInfo>> properties;
    std::optional<Modification> modification;
    std::optional<Skill> skill;
};
