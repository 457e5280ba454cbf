#pragma once

#include <array>
#include <string>

#include "platform/display/Image.h"

namespace GetCompanyBuildingPath {

/// The company building, which grows with the company's level.
std::string getPath(int level);
/// The building of a branch position, 1 to 24.
std::string getBranchPath(int position);

}  // namespace GetCompanyBuildingPath

struct CarData {
    Ref<Image> bd;
    std::array<Point, 2> cf;  // from the car's point on its path: as drawn, and mirrored
};

namespace CarDataConfig {

/// One picture serves every car of an id. Throws for an unknown id.
const CarData& getCarData(std::string_view id);

}  // namespace CarDataConfig
