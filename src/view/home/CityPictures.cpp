/*
 * Turns game values into pictures: a company level or a branch position into a building's path,
 * and a vehicle id into an image with its offsets. The vehicle table is shared by all callers and
 * fills in its images as they are asked for.
 */
#include "view/home/CityPictures.h"

#include <map>

#include "resource/EmbedResource.h"
#include "resource/PathProxy.h"

namespace {

struct Vehicle {
    const char* picture;
    CarData data;
};

// Mirroring turns the picture about x = 0.5, so a left edge at -28 becomes a right edge at 29.
Vehicle vehicle(const char* picture, double left, double top) {
    return {picture, {nullptr, {{{left, top}, {1 - left, top}}}}};
}

}  // namespace

std::string GetCompanyBuildingPath::getPath(int level) {
    // Levels up to 3 share the first building, 4 to 6 the second, 7 to 9 the third, and 10 upwards
    // the last.
    return PathProxy::getCompanyBuildingPath(level < 4 ? "201" : level < 7 ? "202" : level < 10 ? "203" : "204");
}

std::string GetCompanyBuildingPath::getBranchPath(int position) {
    return PathProxy::getCompanyBuildingPath(std::to_string(100 + position));
}

const CarData& CarDataConfig::getCarData(std::string_view id) {
    // The map is never destroyed, so the references handed out stay valid until the program ends.
    static auto& vehicles = *new std::map<std::string_view, Vehicle>{
        {"bus01", vehicle("ZBUSRbus000_PNG", -28, -48)},       {"bus02", vehicle("ZBUSRbus270_PNG", -27, -43)},
        {"car101", vehicle("ZBUSRcar1000_PNG", -15, -33)},     {"car102", vehicle("ZBUSRcar1270_PNG", -15, -28)},
        {"car201", vehicle("ZBUSRcar2000_PNG", -14, -33)},     {"car202", vehicle("ZBUSRcar2270_PNG", -14, -28)},
        {"huoche01", vehicle("ZBUSRhuoche000_PNG", -23, -46)}, {"huoche02", vehicle("ZBUSRhuoche027_PNG", -23, -43)},
        {"kache01", vehicle("ZBUSRkache000_PNG", -29, -42)},   {"kache02", vehicle("ZBUSRkache270_PNG", -30, -43)},
        {"laji01", vehicle("ZBUSRlaji000_PNG", -31, -46)},     {"laji02", vehicle("ZBUSRlajie270_PNG", -32, -47)},
        {"smart01", vehicle("ZBUSRsmart000_PNG", -14, -35)},   {"smart02", vehicle("ZBUSRsmart270_PNG", -14, -29)},
    };
    Vehicle& found = vehicles.at(id);
    if (!found.data.bd) found.data.bd = EmbedResource::getEmbedResource(found.picture);
    return found.data;
}
