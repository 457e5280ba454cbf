/*
 * Builds the animation records of soldiers and walkers and the offsets of ride pictures from
 * compact constants. A soldier's row becomes two records, one for each side, with the height
 * picked for phone or tablet. The tables are local statics, built at the first call and unchanged
 * afterwards, so the pointers and references handed out stay valid. Soldiers and walkers share
 * model numbers such as 1010, so a caller must ask the table of the right kind.
 */
#include "resource/tables/RoleTables.h"

#include "platform/Numbers.h"

namespace {

// One row serves both sides and both devices. Only the heights differ among them; the frame count
// and frame time are shared.
struct Soldier {
    int id, actingFrames, actingFrameTime;
    int phoneTop[2], tabletTop[2];  // by side
};
// Common to all soldiers: one round of standing takes 2 x 300 = 600 milliseconds.
constexpr int standingFrames = 2, standingFrameTime = 300;
// An attack lasts its frames times their time: 8 x 70 = 560 milliseconds for 101, 11 x 70 = 770
// for 102 and 8 x 110 = 880 for 114. There is no 112, so a lookup of 1120 or 1121 gives null.
constexpr Soldier soldiers[] = {
    {.id = 101, .actingFrames = 8, .actingFrameTime = 70, .phoneTop = {199, 229}, .tabletTop = {132, 152}},
    {.id = 102, .actingFrames = 11, .actingFrameTime = 70, .phoneTop = {210, 223}, .tabletTop = {150, 150}},
    {.id = 103, .actingFrames = 8, .actingFrameTime = 70, .phoneTop = {207, 229}, .tabletTop = {140, 152}},
    {.id = 104, .actingFrames = 8, .actingFrameTime = 70, .phoneTop = {203, 226}, .tabletTop = {136, 150}},
    {.id = 105, .actingFrames = 8, .actingFrameTime = 70, .phoneTop = {223, 211}, .tabletTop = {150, 145}},
    {.id = 106, .actingFrames = 8, .actingFrameTime = 70, .phoneTop = {202, 227}, .tabletTop = {136, 150}},
    {.id = 107, .actingFrames = 8, .actingFrameTime = 70, .phoneTop = {220, 220}, .tabletTop = {136, 150}},
    {.id = 108, .actingFrames = 8, .actingFrameTime = 70, .phoneTop = {220, 220}, .tabletTop = {136, 150}},
    {.id = 109, .actingFrames = 8, .actingFrameTime = 70, .phoneTop = {220, 220}, .tabletTop = {136, 150}},
    {.id = 110, .actingFrames = 8, .actingFrameTime = 70, .phoneTop = {220, 220}, .tabletTop = {136, 150}},
    {.id = 111, .actingFrames = 8, .actingFrameTime = 70, .phoneTop = {210, 200}, .tabletTop = {145, 155}},
    {.id = 113, .actingFrames = 8, .actingFrameTime = 70, .phoneTop = {210, 210}, .tabletTop = {145, 160}},
    {.id = 114, .actingFrames = 8, .actingFrameTime = 110, .phoneTop = {205, 220}, .tabletTop = {145, 165}},
    {.id = 115, .actingFrames = 8, .actingFrameTime = 70, .phoneTop = {210, 200}, .tabletTop = {145, 160}},
    {.id = 116, .actingFrames = 8, .actingFrameTime = 70, .phoneTop = {210, 200}, .tabletTop = {145, 160}},
    {.id = 117, .actingFrames = 8, .actingFrameTime = 70, .phoneTop = {210, 200}, .tabletTop = {145, 160}},
    {.id = 118, .actingFrames = 8, .actingFrameTime = 70, .phoneTop = {210, 200}, .tabletTop = {145, 160}},
    {.id = 119, .actingFrames = 8, .actingFrameTime = 70, .phoneTop = {210, 200}, .tabletTop = {145, 160}},
    {.id = 120, .actingFrames = 8, .actingFrameTime = 70, .phoneTop = {210, 200}, .tabletTop = {145, 160}},
    {.id = 121, .actingFrames = 8, .actingFrameTime = 70, .phoneTop = {210, 200}, .tabletTop = {145, 160}},
    {.id = 201, .actingFrames = 8, .actingFrameTime = 70, .phoneTop = {210, 216}, .tabletTop = {140, 158}},
    {.id = 202, .actingFrames = 8, .actingFrameTime = 70, .phoneTop = {204, 227}, .tabletTop = {138, 152}},
    {.id = 203, .actingFrames = 8, .actingFrameTime = 70, .phoneTop = {221, 224}, .tabletTop = {150, 150}},
    {.id = 204, .actingFrames = 8, .actingFrameTime = 70, .phoneTop = {220, 220}, .tabletTop = {136, 150}},
    {.id = 205, .actingFrames = 8, .actingFrameTime = 70, .phoneTop = {220, 220}, .tabletTop = {156, 150}},
    {.id = 301, .actingFrames = 8, .actingFrameTime = 70, .phoneTop = {180, 210}, .tabletTop = {180, 210}},
};

struct Ride {
    int number;
    Point first, second;  // the two variants
};
// Both ride tables use these rows and differ only in their two default points.
constexpr Ride rides[] = {
    {.number = 1, .first = {-91, -200}, .second = {-80, -185}},
    {.number = 2, .first = {-146, -187}, .second = {-127, -207}},
    {.number = 3, .first = {-121, -181}, .second = {-113, -178}},
    {.number = 4, .first = {-131, -179}, .second = {-115, -183}},
    {.number = 5, .first = {-126, -183}, .second = {-114, -185}},
    {.number = 6, .first = {-133, -334}, .second = {-176, -349}},
    {.number = 7, .first = {-124, -210}, .second = {-102, -202}},
    {.number = 8, .first = {-129, -176}, .second = {-110, -167}},
    {.number = 9, .first = {-124, -210}, .second = {-102, -202}},
    {.number = 10, .first = {-129, -176}, .second = {-110, -167}},
    {.number = 11, .first = {-123, -176}, .second = {-113, -179}},
    {.number = 12, .first = {-121, -169}, .second = {-108, -176}},
    {.number = 13, .first = {-119, -168}, .second = {-105, -170}},
    {.number = 14, .first = {-122, -168}, .second = {-109, -170}},
    {.number = 15, .first = {-121, -174}, .second = {-105, -181}},
    {.number = 16, .first = {-123, -171}, .second = {-107, -176}},
};

using Records = std::map<int, RoleData>;

Records soldierRecords(bool phone) {
    Records records;
    for (const Soldier& soldier : soldiers) {
        for (const int side : {0, 1}) {
            // Soldier 101 gives 1010 and 1011. The side also picks the height: 1010 is 199 high on
            // the phone and 132 on the tablet, 1011 is 229 and 152.
            const int model = soldier.id * 10 + side;
            // The lists end after STAND and ATTACK, so frames and frameTime give 0 for the other
            // actions.
            records[model] = {.id = model,
                              .modelId = model,
                              .actionFrames = {standingFrames, soldier.actingFrames},
                              .frameTimes = {standingFrameTime, soldier.actingFrameTime},
                              .top = double(phone ? soldier.phoneTop[side] : soldier.tabletTop[side])};
        }
    }
    return records;
}

// The positions in these lists are ActionType values, so a zero must hold the place of each action
// that is left out before a later one. A walker's top stays 0.
Records walkerRecords() {
    Records records;
    // One standing frame, and at index 5 a run of 8 x 125 = 1000 milliseconds.
    for (const int model : {1010, 1011, 1020, 1021, 1030, 1031, 1040, 1041, 1050, 1051, 1060, 1061})
        records[model] = {model, model, {1, 0, 0, 0, 0, 8}, {200, 0, 0, 0, 0, 125}};
    // The run takes 7 x 100 = 700 milliseconds, and HAPPY, at index 7, takes 5 x 180 = 900. Index
    // 6 belongs to no action and is only filled.
    for (const int model : {1910, 1911})
        records[model] = {model, model, {2, 0, 0, 0, 0, 7, 0, 5}, {200, 0, 0, 0, 0, 100, 0, 180}};
    return records;
}

// The pointer leads into the map itself, so it is good only while the map lives; the callers pass
// static ones.
const RoleData* find(const Records& records, int modelId) {
    const auto found = records.find(modelId);
    return found == records.end() ? nullptr : &found->second;
}

// The two defaults and two variants of 16 rides make 34 entries. Ride 6 gives "6_1" at (-133,
// -334) and "6_2" at (-176, -349).
RideOffsets rideOffsets(Point firstDefault, Point secondDefault) {
    RideOffsets offsets = {{"rideDefaultIcon1", firstDefault}, {"rideDefaultIcon2", secondDefault}};
    for (const Ride& ride : rides) {
        offsets[std::to_string(ride.number) + "_1"] = ride.first;
        offsets[std::to_string(ride.number) + "_2"] = ride.second;
    }
    return offsets;
}

}  // namespace

// The records are keyed by number, so the text is converted first: "1010" finds the attacking side
// of soldier 101.
const RoleData* RoleDataConfig::getRoleData(std::string_view modelId) {
    static const Records records = soldierRecords(true);
    return find(records, toInt(modelId));
}

const RideOffsets& RoleDataConfig::rideOffsetDic() {
    static const RideOffsets offsets = rideOffsets({-125, -150}, {-109, -155});
    return offsets;
}

// The same models as in RoleDataConfig, with the tablet heights. Each has its own static, so using
// one does not disturb the other.
const RoleData* WebRoleDataConfig::getRoleData(std::string_view modelId) {
    static const Records records = soldierRecords(false);
    return find(records, toInt(modelId));
}

const RideOffsets& WebRoleDataConfig::rideOffsetDic() {
    static const RideOffsets offsets = rideOffsets({-84, -122}, {-73, -125});
    return offsets;
}

// Walkers have a single table, with no choice between phone and tablet.
const RoleData* PassangerConfigData::getPassangerData(int modelId) {
    static const Records records = walkerRecords();
    return find(records, modelId);
}

const RoleData* PassangerConfigData::getPassangerData(std::string_view modelId) {
    return getPassangerData(toInt(modelId));
}
