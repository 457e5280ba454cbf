/*
 * Feeds sprite sheets to the stores for skills, soldiers and walkers and checks how they are cut
 * and where a frame is placed. Decoding ends only in settle(), so a sheet can't be used straight
 * after parsePngData(). Skill and soldier sheets are handed over by the test, while a walker sheet
 * that is not there is requested from the server by update(). A sheet's name is the four-digit
 * model followed by the digit of the action.
 */
#include "platform/ByteArray.h"
#include "platform/display/Bitmap.h"
#include "resource/PathProxy.h"
#include "resource/figures/PassangerResource.h"
#include "resource/figures/RolePngResource.h"
#include "resource/figures/SkillEffectPngResource.h"
#include "resource/tables/RoleTables.h"
#include "resource/tables/SheetTables.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "support/ResourceServer.h"
#include "support/Rig.h"

namespace {

using namespace ActionType;
namespace Skills = SkillEffectPngResource;

// Adds a sheet builder and one picture, which a test passes to several updates to see whether the
// last of them left it alone.
struct FigureStores : WithResourceServer {
    /// Twelve cells of 4 x 4, whatever its trailer says.
    static ByteArray sheet(int width = 4, int height = 4) {
        // The width and height given here, not the size of the image, decide the cut: 48 / 4 gives
        // 12 frames, 48 / 8 gives 6.
        return ByteArray(sheetFile(Image(48, 4, true, 0xFF0000FF), width, height));
    }
    Ref<Bitmap> picture = make<Bitmap>();
};

TEST_F(FigureStores, SkillSheetsAreCutEachWithItsOwnSizeAndPlacedForBothDirections) {
    Skills::parsePngData(sheet(), "1");
    Skills::parsePngData(sheet(8), "Buff1");
    Skills::parsePngData(ByteArray(std::string("no picture at all")), "2");
    // The same picture as for "1", so it is the name that keeps it out of the store.
    Skills::parsePngData(sheet(), "112");
    Skills::parsePngData(sheet(), "Buff16");
    EXPECT_FALSE(Skills::isEffectIn("1"));
    settle();
    const SourceData skill = Skills::getEffect("1")->frames.at(0), buff = Skills::getEffect("Buff1")->frames.at(0);
    EXPECT_EQ(std::tuple(skill.x, skill.rightX, skill.data->width()), std::tuple(-256, -255, 4));
    EXPECT_EQ(std::tuple(buff.x, buff.rightX, buff.rightY, buff.data->width()), std::tuple(-46, 47, -61, 8));
    EXPECT_TRUE(Skills::isEffectIn("Buff16"));
    EXPECT_FALSE(Skills::isEffectIn("2") || Skills::isEffectIn("112"));

    const auto earlier = Skills::getEffect("1");
    Skills::parsePngData(sheet(24), "1");
    settle();
    // Parsing a name again stores a new list, 48 / 24 = 2 frames, and whoever still holds the
    // earlier one keeps its 12.
    EXPECT_EQ(std::pair(earlier->size(), Skills::getEffect("1")->size()), std::pair(12, 2));
}

TEST_F(FigureStores, TheTabletHasItsOwnTablesAndFramesBeyondARowStayAtItsEnd) {
    // Must be set before the sheets are parsed: the platform picks the tables, and "Buff16",
    // stored in the test above, has no place in the tablet's.
    GameConfig::platform = GameType::IPAD;
    Skills::parsePngData(sheet(), "Buff16");
    Skills::parsePngData(sheet(), "Buff1");
    RolePngResource::parsePngData(sheet(), "10201");
    PassangerResource::parsePngData(sheet(), "19110");
    settle();
    EXPECT_FALSE(Skills::isEffectIn("Buff16"));
    EXPECT_EQ(Skills::getEffect("Buff1")->frames.at(11).rightY, -38);
    RolePngResource::update(1020, picture, 10, ATTACK);
    EXPECT_EQ(picture->position(), (Point{-25, -150}));
    PassangerResource::update(1911, picture, 11, STAND);
    EXPECT_EQ(picture->position(), Point{}) << "the table has no such row";
}

TEST_F(FigureStores, ASoldierKeepsItsPictureWhereThereIsNoFrame) {
    RolePngResource::parsePngData(sheet(), "10201");
    settle();
    EXPECT_TRUE(RolePngResource::isRoleResourceIn("1020"));
    EXPECT_FALSE(RolePngResource::isRoleResourceIn("1021"));
    RolePngResource::update(1020, picture, 10, ATTACK);
    // STAND and HIT have no sheet, 12 is one past the last frame and -1 lies before the first;
    // each must leave picture and position as they were.
    for (const auto& [frame, action] : {std::pair{0, STAND}, {0, HIT}, {12, ATTACK}, {-1, ATTACK}})
        RolePngResource::update(1020, picture, frame, action);
    // A missing picture is accepted and ignored.
    RolePngResource::update(1020, nullptr, 0, ATTACK);
    EXPECT_EQ(picture->position(), (Point{-26, -212}));
}

TEST_F(FigureStores, AnAbsurdFrameSizeIsStoredAsAnEmptyList) {
    // Zero would divide by zero, negative sizes would give negative counts, and 4 * 2'000'000'000
    // does not fit in 32 bits.
    for (const auto& [width, height] : {std::pair{0, 4}, {-4, 4}, {4, -4}, {4, 2'000'000'000}}) {
        Skills::parsePngData(sheet(width, height), "2");
        RolePngResource::parsePngData(sheet(width, height), "10100");
        PassangerResource::parsePngData(sheet(width, height), "10105");
        settle();
        EXPECT_EQ(Skills::getEffect("2")->size(), 0);
        // The empty list still counts as present, so the sheet is not taken for one that has yet
        // to come.
        EXPECT_TRUE(RolePngResource::isRoleResourceIn("1010"));
        RolePngResource::update(1010, picture, 0, STAND);
        PassangerResource::update(1010, picture, 0, RUN);
        EXPECT_FALSE(picture->image());
    }
    // update() would have requested the walker's sheet if the empty list did not count as an
    // answer.
    EXPECT_THAT(server.requestedPaths, testing::IsEmpty());
}

TEST_F(FigureStores, AWalkerSheetIsAskedForOnceWhetherOrNotItComes) {
    serve(PathProxy::getPassangerPath("10105"), sheetFile(Image(12, 5), 6, 5));
    for (int round = 0; round < 2; ++round) {
        // The server has no sheet for 1910. Coming last, it also shows that a model without frames
        // leaves the picture of 1010 in place.
        for (const int model : {1010, 1010, 1910}) PassangerResource::update(model, picture, 0, RUN);
        EXPECT_EQ(picture->image() != nullptr, round == 1);
        settle();
    }
    // One request for each of the two models: neither the repeated call, nor the second round, nor
    // the failure leads to another.
    EXPECT_EQ(server.requestedPaths.size(), 2u);
    EXPECT_EQ(picture->boundsIn(picture), (Rect{0, 0, 6, 5})) << "a blank cell is not cropped";
    EXPECT_EQ(picture->position(), (Point{-6, -24}));
    // Direction 0 mirrors the picture, which needs an x of its own since scaling by -1 flips it
    // about its origin.
    PassangerResource::update(1010, picture, 0, RUN, 0);
    EXPECT_EQ(std::pair(picture->x(), picture->scaleX()), std::pair(7.0, -1.0));
}

TEST(RoleTables, EverySoldierSheetHasARecordWithItsFrameCount) {
    for (const auto& [sheet, layout] : RoleDataConfig::posotionDictionary()) {
        const RoleData* role = RoleDataConfig::getRoleData(sheet.substr(0, 4));
        // Ends the test here, as the next line reads through the pointer.
        ASSERT_TRUE(role) << sheet;
        // A key such as "10201" splits into model 1020 and action 1; the record and the offset
        // table must agree on the number of frames.
        EXPECT_EQ(role->frames(toInt(sheet.substr(4))), int(layout.offsets.size())) << sheet;
    }
    EXPECT_EQ(std::pair(RoleDataConfig::getRoleData("1140")->top, WebRoleDataConfig::getRoleData("1141")->top),
              std::pair(205.0, 165.0));
    // An unknown model gives null rather than a default record, so callers have to check.
    EXPECT_FALSE(RoleDataConfig::getRoleData("1120") || PassangerConfigData::getPassangerData(1070));
    EXPECT_EQ(WebRoleDataConfig::rideOffsetDic().at("6_2"), (Point{-176, -349}));
}

}  // namespace
