#include "resource/tables/RoleTables.h"

#include "platform/Numbers.h"

namespace {

struct Soldier {
    int id, actingFrames, actingFrameTime;
    int phoneTop[2], tabletTop[2];  // by side
};
constexpr int standingFrames = 2, standingFrameTime = 300;
constexpr Soldier soldiers[] = {
    {101, 8, 70, {199, 229}, {132, 152}},  {102, 11, 70, {210, 223}, {150, 150}}, {103, 8, 70, {207, 229}, {140, 152}},
    {104, 8, 70, {203, 226}, {136, 150}},  {105, 8, 70, {223, 211}, {150, 145}},  {106, 8, 70, {202, 227}, {136, 150}},
    {107, 8, 70, {220, 220}, {136, 150}},  {108, 8, 70, {220, 220}, {136, 150}},  {109, 8, 70, {220, 220}, {136, 150}},
    {110, 8, 70, {220, 220}, {136, 150}},  {111, 8, 70, {210, 200}, {145, 155}},  {113, 8, 70, {210, 210}, {145, 160}},
    {114, 8, 110, {205, 220}, {145, 165}}, {115, 8, 70, {210, 200}, {145, 160}},  {116, 8, 70, {210, 200}, {145, 160}},
    {117, 8, 70, {210, 200}, {145, 160}},  {118, 8, 70, {210, 200}, {145, 160}},  {119, 8, 70, {210, 200}, {145, 160}},
    {120, 8, 70, {210, 200}, {145, 160}},  {121, 8, 70, {210, 200}, {145, 160}},  {201, 8, 70, {210, 216}, {140, 158}},
    {202, 8, 70, {204, 227}, {138, 152}},  {203, 8, 70, {221, 224}, {150, 150}},  {204, 8, 70, {220, 220}, {136, 150}},
    {205, 8, 70, {220, 220}, {156, 150}},  {301, 8, 70, {180, 210}, {180, 210}},
};

struct Ride {
    int number;
    Point first, second;  // the two variants
};
constexpr Ride rides[] = {
    {1, {-91, -200}, {-80, -185}},    {2, {-146, -187}, {-127, -207}},  {3, {-121, -181}, {-113, -178}},
    {4, {-131, -179}, {-115, -183}},  {5, {-126, -183}, {-114, -185}},  {6, {-133, -334}, {-176, -349}},
    {7, {-124, -210}, {-102, -202}},  {8, {-129, -176}, {-110, -167}},  {9, {-124, -210}, {-102, -202}},
    {10, {-129, -176}, {-110, -167}}, {11, {-123, -176}, {-113, -179}}, {12, {-121, -169}, {-108, -176}},
    {13, {-119, -168}, {-105, -170}}, {14, {-122, -168}, {-109, -170}}, {15, {-121, -174}, {-105, -181}},
    {16, {-123, -171}, {-107, -176}},
};

using Records = std::map<int, RoleData>;

Records soldierRecords(bool phone) {
    Records records;
    for (const Soldier& soldier : soldiers) {
        for (const int side : {0, 1}) {
            const int model = soldier.id * 10 + side;
            records[model] = {.id = model,
                              .modelId = model,
                              .actionFrames = {standingFrames, soldier.actingFrames},
                              .frameTimes = {standingFrameTime, soldier.actingFrameTime},
                              .top = double(phone ? soldier.phoneTop[side] : soldier.tabletTop[side])};
        }
    }
    return records;
}

Records walkerRecords() {
    Records records;
    for (const int model : {1010, 1011, 1020, 1021, 1030, 1031, 1040, 1041, 1050, 1051, 1060, 1061})
        records[model] = {model, model, {1, 0, 0, 0, 0, 8}, {200, 0, 0, 0, 0, 125}};
    for (const int model : {1910, 1911})
        records[model] = {model, model, {2, 0, 0, 0, 0, 7, 0, 5}, {200, 0, 0, 0, 0, 100, 0, 180}};
    return records;
}

const RoleData* find(const Records& records, int modelId) {
    const auto found = records.find(modelId);
    return found == records.end() ? nullptr : &found->second;
}

RideOffsets rideOffsets(Point firstDefault, Point secondDefault) {
    RideOffsets offsets = {{"rideDefaultIcon1", firstDefault}, {"rideDefaultIcon2", secondDefault}};
    for (const Ride& ride : rides) {
        offsets[std::to_string(ride.number) + "_1"] = ride.first;
        offsets[std::to_string(ride.number) + "_2"] = ride.second;
    }
    return offsets;
}

}  // namespace

const RoleData* RoleDataConfig::getRoleData(std::string_view modelId) {
    static const Records records = soldierRecords(true);
    return find(records, toInt(modelId));
}

const RideOffsets& RoleDataConfig::rideOffsetDic() {
    static const RideOffsets offsets = rideOffsets({-125, -150}, {-109, -155});
    return offsets;
}

const RoleData* WebRoleDataConfig::getRoleData(std::string_view modelId) {
    static const Records records = soldierRecords(false);
    return find(records, toInt(modelId));
}

const RideOffsets& WebRoleDataConfig::rideOffsetDic() {
    static const RideOffsets offsets = rideOffsets({-84, -122}, {-73, -125});
    return offsets;
}

const RoleData* PassangerConfigData::getPassangerData(int modelId) {
    static const Records records = walkerRecords();
    return find(records, modelId);
}

const RoleData* PassangerConfigData::getPassangerData(std::string_view modelId) {
    return getPassangerData(toInt(modelId));
}
