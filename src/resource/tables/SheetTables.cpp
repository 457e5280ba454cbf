/*
 * Builds the tables that say where each frame of an animation sheet lies relative to its anchor,
 * with a second set of points for the mirrored figure. Everything goes through layout, which takes
 * a frame count, a box and, where frames differ, their own points. The battle effects and soldiers
 * are built once for the phone and once for the tablet: a general rule fills the table first, and
 * single sheets are then replaced, so the order of these steps matters. The public functions hand
 * out references to local statics, built at the first call and constant from then on.
 */
#include "resource/tables/SheetTables.h"

namespace {

/// The first frames lie at the offsets given, and the others at the corner of the box.
SheetLayout layout(int frames, const Rect& box, std::vector<Point> offsets = {}) {
    // Missing points are filled with the box's upper left corner, and points beyond the frame
    // count would be cut off. With 12 frames and 3 points, the last 9 frames lie at the corner.
    offsets.resize(std::size_t(frames), box.topLeft());
    // The points are copied, not moved, because the loop below still reads them. Of the box only
    // the lower right corner is kept: (-120, -80, 240, 160) gives (120, 80).
    SheetLayout result{offsets, {}, {box.right(), box.bottom()}};
    // An x of -42 becomes 43, and y stays. The frame's width plays no part.
    for (Point offset : offsets) result.mirrored.push_back({1 - offset.x, offset.y});
    return result;
}

// The frame counts hold for both devices; boxes and single points differ. Plain numbers get the
// skill box and keys that begin with "Buff" the buff box, until the steps below replace some of
// them.
SheetTable battleEffects(bool phone) {
    static const std::map<std::string, int> frameCounts = {
        {"1", 12},     {"2", 17},     {"54", 10},    {"101", 8},     {"102", 10},    {"103", 11},    {"104", 11},
        {"105", 10},   {"106", 10},   {"107", 11},   {"108", 10},    {"109", 10},    {"110", 12},    {"111", 12},
        {"113", 12},   {"114", 11},   {"115", 10},   {"116", 10},    {"117", 12},    {"118", 11},    {"119", 11},
        {"120", 12},   {"121", 10},   {"122", 10},   {"123", 10},    {"124", 11},    {"125", 7},     {"301", 11},
        {"Buff0", 10}, {"Buff1", 6},  {"Buff2", 6},  {"Buff3", 8},   {"Buff4", 11},  {"Buff5", 10},  {"Buff6", 11},
        {"Buff7", 11}, {"Buff8", 11}, {"Buff9", 10}, {"Buff10", 11}, {"Buff14", 11}, {"Buff15", 10}, {"Buff16", 11},
        {"Buff17", 11}};
    // Boxes are written for the phone and shrink to two thirds on the tablet, each number rounded
    // by itself: (-96, -210, 192, 210) becomes (-64, -140, 128, 140).
    const auto box = [&](Rect onPhone) {
        const auto fit = [&](double value) { return phone ? value : std::round(value * 2 / 3); };
        return Rect{fit(onPhone.x), fit(onPhone.y), fit(onPhone.width), fit(onPhone.height)};
    };
    const Rect skillBox = box({-96, -210, 192, 210}), buffBox = box({-48, -60, 96, 84});
    SheetTable table;
    // This must come before the single sheets, or it would overwrite them.
    for (const auto& [key, frames] : frameCounts)
        table[key] = layout(frames, key.starts_with("Buff") ? buffBox : skillBox);

    // All 8 frames have their own points, so the box only supplies the lower right corner, (74,
    // 0). Nothing here passes through the scaling, so phone and tablet get the same layout.
    table["101"] = layout(
        8, {-74, -214, 148, 214},
        {{-16, -153}, {-59, -213}, {-62, -214}, {-70, -212}, {-74, -214}, {-72, -214}, {-59, -214}, {-60, -130}});
    // A figure plays these three at its feet, the other buffs at its head, and skill 102 at its chest.
    for (const char* key : {"Buff0", "Buff2", "Buff3"})
        table[key] = layout(frameCounts.at(key), box({-75, -150, 150, 150}));
    // A box centred on the anchor, where the skill box would stand on it.
    table["102"] = layout(frameCounts.at("102"), box({-96, -96, 192, 192}));
    // Not scaled either. On the phone this equals the skill box, while on the tablet it keeps
    // skill 301 at full size.
    table["301"] = layout(11, {-96, -210, 192, 210});
    // The points below are written out for each device, since only the boxes above are scaled.
    if (phone) {
        table["1"] = layout(12, skillBox, {{-256, -368}, {-6, -190}, {-32, -190}});
        // Three frames have their own points, and the other 14 lie at (-70, -36).
        table["2"] = layout(17, {-70, -36, 140, 72}, {{27, -46}, {-38, -50}, {-44, -63}});
        // All 6 frames are placed, so the buff box only gives the lower right corner, (48, 24).
        table["Buff1"] = layout(6, buffBox, {{-46, -61}, {-48, -51}, {-42, -53}, {-45, -55}, {-49, -55}, {-46, -57}});
    } else {
        // The box is already scaled here, so the 9 frames without a point lie at (-64, -140).
        table["1"] = layout(12, skillBox, {{-256, -326}, {-4, -122}, {-21, -122}});
        table["2"] = layout(17, {-47, -24, 94, 48}, {{17, -31}, {-26, -34}, {-29, -44}});
        table["Buff1"] = layout(6, buffBox, {{-30, -40}, {-32, -34}, {-28, -35}, {-30, -37}, {-32, -37}, {-30, -38}});
        // The loop above has added these two for both devices, so they can only be taken out after
        // it. On the tablet a lookup finds no entry for them.
        table.erase("Buff16");
        table.erase("Buff17");
    }
    // These open on an empty frame, which lies at the same far-off place whichever way they face.
    for (const char* key : {"1", "107", "114"}) {
        // This runs last because a later layout would undo it. The three keys must have a frame,
        // since the first one is written without a check. For "107" and "114" the x moves away
        // from the box's corner, while y stays at its top.
        table[key].offsets[0].x = -256;
        // The usual rule would give 1 + 256 = 257, on the other side of the anchor.
        table[key].mirrored[0].x = -255;
    }
    return table;
}

// A key is the soldier's id, the side and the action in a row: "10211" is soldier 102, side 1,
// attacking. The loop gives each soldier a standing and an attacking sheet for both sides, and the
// sheets with known points are then set one by one.
SheetTable soldiers(bool phone) {
    constexpr int standingFrames = 2, actingFrames = 8;
    // Tall enough for the tallest soldier, whose height is its record's top.
    constexpr Rect phoneBox{-120, -232, 270, 246}, tabletBox{-82, -168, 184, 178}, bossBox{-108, -174, 220, 186};
    // The tallest soldiers that use these boxes are 229 high on the phone and 165 on the tablet,
    // which fits under the tops at 232 and 168.
    const Rect box = phone ? phoneBox : tabletBox;
    SheetTable table;
    // The ranges include both ends and cover the same ids as the soldier records. 112 is left out,
    // so a new soldier needs a change here as well as a record there.
    for (const auto& [first, last] : {std::pair(101, 111), {113, 121}, {201, 205}, {301, 301}}) {
        for (int soldier = first; soldier <= last; ++soldier) {
            for (const char* side : {"0", "1"}) {
                const std::string model = std::to_string(soldier) + side;
                // Action 0 is STAND. Both frames lie at the box's corner unless the sheet is
                // placed below.
                table[model + "0"] = layout(standingFrames, soldier == 301 ? bossBox : box);
                // Action 1 is ATTACK. Soldier 102 has 11 frames on the phone and 8 on the tablet,
                // as do its two lists below.
                table[model + "1"] =
                    layout(phone && soldier == 102 ? 11 : actingFrames, soldier == 301 ? bossBox : box);
            }
        }
    }
    // Replaces the whole entry, so it must follow the loop. The frame count is the length of the
    // chosen list, which may differ between the devices; no frame falls back to the corner.
    const auto place = [&](const char* sheet, const std::vector<Point>& onPhone, const std::vector<Point>& onTablet) {
        const auto& offsets = phone ? onPhone : onTablet;
        table[sheet] = layout(int(offsets.size()), box, offsets);
    };
    // The mirrored points follow from these: on the phone -42 and -43 become 43 and 44.
    place("10100", {{-42, -193}, {-43, -192}}, {{-31, -131}, {-31, -131}});
    // On the phone the x moves from -42 to -24 during the attack, while the y changes by 2 at
    // most.
    place("10101",
          {{-42, -192}, {-39, -193}, {-37, -194}, {-33, -194}, {-30, -194}, {-27, -194}, {-25, -194}, {-24, -194}},
          {{-31, -131}, {-29, -131}, {-27, -132}, {-24, -132}, {-22, -132}, {-21, -132}, {-20, -132}, {-19, -132}});
    // On the phone the last three frames go back through the points of the fourth, third and
    // second. The tablet's list ends before that return.
    place("10201",
          {{-33, -204},
           {-26, -212},
           {-21, -214},
           {-19, -216},
           {-19, -218},
           {-19, -219},
           {-20, -221},
           {-23, -222},
           {-19, -216},
           {-21, -214},
           {-26, -212}},
          {{-31, -139}, {-27, -143}, {-24, -145}, {-22, -147}, {-22, -148}, {-22, -149}, {-23, -149}, {-25, -150}});
    // The phone's last three points run back in the same way as those of the other side.
    place("10211",
          {{-38, -223},
           {-57, -216},
           {-70, -215},
           {-80, -213},
           {-83, -213},
           {-90, -212},
           {-91, -210},
           {-87, -206},
           {-80, -213},
           {-70, -215},
           {-57, -216}},
          {{-25, -149}, {-38, -144}, {-46, -143}, {-50, -142}, {-55, -142}, {-56, -141}, {-60, -140}, {-58, -137}});
    place("30100", {{-44, -174}, {-44, -173}}, {{-44, -174}, {-44, -173}});
    // Points are not held inside the box: the phone's last frame starts at -147, left of the box's
    // edge at -120, and its mirrored x is 148.
    place("12111",
          {{-33, -206}, {-36, -205}, {-65, -205}, {-33, -205}, {-33, -205}, {-35, -205}, {-59, -202}, {-147, -196}},
          {{-22, -153}, {-24, -152}, {-44, -152}, {-22, -152}, {-22, -152}, {-23, -152}, {-39, -150}, {-98, -146}});
    return table;
}

// Keys are a walker's model id and the action: "10105" is model 1010 running, and "19107" is model
// 1910 with HAPPY. There is one set of points for all devices.
SheetTable walkers() {
    // Every sheet below lists all its points, so these boxes only supply lower right corners: (8,
    // 2) for the small figures and (57, 8) for the large ones.
    constexpr Rect passerBy{-6, -25, 14, 27}, runner{-57, -165, 114, 173};
    SheetTable table;
    // One list of points can serve several sheets, each of which gets its own copy. The length of
    // the list sets the frame count of them all.
    const auto place = [&](std::initializer_list<const char*> sheets, const Rect& box,
                           const std::vector<Point>& offsets) {
        for (const char* sheet : sheets) table[sheet] = layout(int(offsets.size()), box, offsets);
    };
    // Four models share these points for side 0, and their side 1 has a list of its own below.
    place({"10105", "10205", "10305", "10405"}, passerBy,
          {{-6, -24}, {-5, -24}, {-5, -24}, {-4, -24}, {-5, -24}, {-5, -24}, {-5, -24}, {-5, -24}, {-4, -24}});
    place({"10115", "10215", "10315", "10415"}, passerBy,
          {{-5, -24}, {-5, -24}, {-5, -25}, {-5, -25}, {-5, -24}, {-5, -24}, {-5, -25}, {-4, -25}, {-4, -24}});
    place({"10505", "10605"}, passerBy,
          {{-4, -24}, {-4, -24}, {-4, -24}, {-4, -24}, {-5, -24}, {-5, -24}, {-4, -24}, {-4, -24}, {-4, -24}});
    place({"10515", "10615"}, passerBy,
          {{-5, -24}, {-5, -24}, {-4, -25}, {-4, -25}, {-4, -24}, {-4, -24}, {-4, -25}, {-5, -24}, {-3, -24}});
    place({"19100"}, runner, {{-36, -137}, {-37, -136}, {-38, -136}, {-37, -136}});
    place({"19105"}, runner,
          {{-39, -139}, {-39, -138}, {-39, -138}, {-40, -137}, {-40, -138}, {-39, -138}, {-38, -138}});
    // The frame's top rises from -111 to -165 and comes back. The first and last points are equal,
    // so a repeat starts where the round ended.
    place({"19107"}, runner, {{-30, -111}, {-44, -142}, {-57, -165}, {-46, -148}, {-30, -111}});
    place({"19115"}, runner,
          {{-37, -143}, {-37, -144}, {-36, -145}, {-37, -143}, {-37, -142}, {-35, -143}, {-34, -143}});
    place({"19117"}, runner, {{-30, -142}, {-44, -153}, {-57, -150}, {-45, -155}, {-30, -142}});
    return table;
}

}  // namespace

// Most of these effects have one box and no points, so their frames all lie at its corner. A box
// need not contain the anchor: "takeGoldEffect" reaches from (-85, -105) to (-5, -25), wholly
// above and to the left of it. Changing a box therefore moves the picture as well as its bounds.
const SheetTable& CommonEffectConfig::effectDataDictionary() {
    // "battleWinEffectPre" ends at (-137, -168), the corner at which all frames of
    // "battleWinEffectLoop" lie, so the second can follow the first without a jump. The two must
    // be moved together.
    static const SheetTable table = {
        {"taskEffect", layout(19, {-120, -80, 240, 160})},
        {"EquipUpgradeEffect", layout(13, {-100, -100, 200, 200})},
        {"companyUpgradeEffect", layout(14, {-100, -100, 200, 200})},
        {"takeGoldEffect", layout(10, {-85, -105, 80, 80})},
        {"phonetakeGoldEffect", layout(10, {-195, -185, 104, 104})},
        {"battleWinEffect", layout(10, {-140, -110, 280, 220})},
        {"secretaryPropReplaceEffect", layout(11, {-100, -100, 200, 200})},
        {"guideArrowEffect", layout(15, {-260, -122, 50, 66})},
        {"guideNewFunctionEffect", layout(10, {-380, -200, 300, 300})},
        {"fightBtnEffect", layout(11, {-50, -50, 100, 100})},
        {"battleVsEffect", layout(9, {-150, -100, 300, 200})},
        {"battleResultWinEffect", layout(8, {-140, -110, 280, 220})},
        {"battleResultLoseEffect", layout(10, {-120, -100, 240, 200})},
        {"phonebattleVsEffect", layout(9, {-210, -140, 420, 280})},
        // A flat glow around a bar 110 x 34, which leaves the way on to the next map and its name in view below and
        // above the bar.
        {"phonefightBtnEffect", layout(11, {-85, -17, 170, 34})},
        {"battleResultStarEffect", layout(6, {-29, -49, 44, 44})},
        {"mainButtonEffect", layout(18, {-31, -78, 64, 64})},  // at the foot of its button, inside a 65-px cell
        {"battleWinEffectPre",
         layout(4, {-137, -168, 280, 200}, {{-234, -141}, {-154, -157}, {-133, -163}, {-137, -168}})},
        {"battleWinEffectLoop", layout(6, {-137, -168, 280, 200})},
        {"lihua", layout(10, {-150, -150, 300, 300})},
        {"missionGoEffect", layout(13, {-136, -50, 52, 68})},
        {"missionBossEffect", layout(3, {-26, -146, 52, 60}, {{-25, -145}, {-26, -145}, {-26, -146}})},
        {"attackEffect", layout(11, {-50, -50, 100, 100})},
        {"joinActivityEffect", layout(9, {-34, -34, 68, 68})},         // within a bar 72 high
        {"phoneMainButtonEffect", layout(18, {-62, -124, 120, 120})},  // anchored at the foot of its button
        {"phonejoinActivityEffect", layout(18, {-42, -42, 84, 84})},   // within a bar 88 high
        {"phoneQueueEffect", layout(8, {-197, -114, 80, 84},
                                    {{-192, -107},
                                     {-206, -105},
                                     {-183, -103},
                                     {-203, -107},
                                     {-187, -105},
                                     {-200, -103},
                                     {-190, -107},
                                     {-194, -105}})},
        {"phoneChargeEffect", layout(12, {-60, -60, 120, 120})},
        {"loginSunShineEffect", layout(10, {-210, -210, 420, 420})},
        {"loginBirdEffect",
         layout(5, {-16, -52, 34, 56}, {{-15, -52}, {-15, -50}, {-16, -28}, {-16, -29}, {-15, -50}})},
        {"continueFightEffect", layout(11, {-50, -50, 100, 100})},
        {"phoneContinueFightEffect", layout(11, {-85, -17, 170, 34})},  // as the phone's fight bar's glow
        {"webLoadWaiting", layout(8, {-32, -32, 64, 64})},
        {"webHuHangSpeedUp", layout(5, {-35, -25, 70, 50})},
        {"tradeCongressEffect", layout(12, {-42, -42, 84, 84})},
        {"webCampEffect", layout(6, {-42, -42, 84, 84})},
        // Rings around the buttons, whose skins' lower middles are the anchors: clear of the labels.
        {"webCampWarButtonEffect", layout(12, {-61, -45, 106, 42})},
        {"iosCampWarButtonEffect", layout(12, {-85, -68, 170, 84})},
        {"webGetMostFlower", layout(12, {-240, -240, 480, 480})},
        {"webChuangShiYellow", layout(6, {-42, -42, 84, 84})},
        {"webChuangShiBlue", layout(6, {-40, -40, 80, 80})},
        {"webChuangShiPurple", layout(6, {-40, -40, 80, 80})},
        {"webChuangShiShanDian", layout(6, {-45, -45, 90, 90})},
        {"webHeritageEffect", layout(12, {-100, -100, 200, 200})},
        {"heritageEffect", layout(12, {-100, -100, 200, 200})},
        // Anchored at a bet card's middle under its head, it circles the head and leaves the texts below it clear.
        {"ceoBattleDoBetEffect", layout(17, {-43, -82, 84, 84})},
        // Rising from the middle of a trophy, clear of it and of the texts at its sides.
        {"ceoBattleGuanjunEffect", layout(15, {-44, -80, 88, 80})},
        {"webShakeEffect", layout(22, {-55, -130, 110, 130})},
        {"webChuangGuanPassed", layout(12, {-80, -80, 160, 160})},
        {"iosChuangGuanShake", layout(8, {-55, -130, 110, 130})},
        {"webCommerceTreasureShake", layout(8, {-55, -130, 110, 130})},
        {"rideShengjieEffect", layout(8, {-100, -100, 200, 200})},
        {"rideEffect2_2_1_2", layout(20, {-120, -100, 240, 200})},
        {"rideEffect2_1_1_1", layout(20, {-120, -100, 240, 200})},
        {"rideEffect2_1_2_1", layout(14, {-120, -100, 240, 200})},
        {"rideEffect2_2_2_2", layout(14, {-120, -100, 240, 200})},
        {"dahuangfeng", layout(32, {-120, -100, 240, 200})},
        {"webSnowWhiteEffect", layout(5, {-240, -240, 480, 480})},
        {"tiaozhanguiguwinEffect", layout(12, {-140, -110, 280, 220})},
        {"tiaozhanguiguResult2", layout(11, {-70, -70, 140, 140})},
        // Within the band above a result window's list and texts.
        {"tiaozhanguiguResult1", layout(11, {-30, -30, 60, 60})},
        {"tiaozhanguiguResult3", layout(11, {-30, -30, 60, 60})},
        {"tiaozhanguiguPassed", layout(12, {-80, -80, 160, 160})},
        {"tiaozhanguigucaiquan", layout(13, {-60, -140, 120, 140})},
        {"tiaozhanguigucaiquanIphone", layout(13, {-60, -140, 120, 140})},
        // Bursting above its place, which lies at the top of a result window's texts, so the sparks stay clear of them.
        {"fullScreenFlowerEffect", layout(10, {-80, -200, 160, 160})},
        {"webLotteryEffect", layout(10, {-42, -42, 84, 84})},
        {"lotteryEffect", layout(10, {-42, -42, 84, 84})},
        {"webFirstRechargeEffect", layout(20, {-42, -42, 84, 84})},
        {"firstRechargeEffectIos", layout(20, {-60, -60, 120, 120})},
    };
    return table;
}

// The phone's and the tablet's effects are separate statics, so both can be in use at once. A key
// found here may be absent from the other table, as "Buff16" is.
const SheetTable& ShoujiEffectConfig::dictionary() {
    static const SheetTable table = battleEffects(true);
    return table;
}

const SheetTable& WebShoujiEffectConfig::dictionary() {
    static const SheetTable table = battleEffects(false);
    return table;
}

// A key is the model id given to getRoleData with the action's digit added: "1010" and ATTACK make
// "10101".
const SheetTable& RoleDataConfig::posotionDictionary() {
    static const SheetTable table = soldiers(true);
    return table;
}

// The keys are the same as the phone's; points, boxes and some frame counts differ.
const SheetTable& WebRoleDataConfig::posotionDictionary() {
    static const SheetTable table = soldiers(false);
    return table;
}

// Kept apart from the soldiers because the model ids overlap: 1010 is a walker here and a soldier
// there.
const SheetTable& PassangerConfigData::data() {
    static const SheetTable table = walkers();
    return table;
}
