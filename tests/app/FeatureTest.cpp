#include <gtest/gtest.h>

#include "app/Feature.h"
#include "shell/constants/BattleType.h"

namespace {

TEST(Features, EachNameCodeAndBattleTypeBelongsToOneFeature) {
    EXPECT_THROW(Feature("quest", {}), std::logic_error);
    constexpr BattleReturns::Row taken[] = {{BattleType::MISSION, [] {}}};
    EXPECT_THROW(BattleReturns::add(taken), std::logic_error);
    ASSERT_TRUE(BattleReturns::find(BattleType::MISSION));
    EXPECT_TRUE(BattleReturns::find(BattleType::MISSION)->prompt);
    EXPECT_FALSE(BattleReturns::find(BattleType::GROUP_BATTLE)) << "it returns home";
}

TEST(Features, FiguresMoveOnTheMapsAndBattlesOnly) {
    using enum FaceType;
    using Scene = UnitManager::Scene;
    for (const auto face :
         {FACE_MISSION_MAP, FACE_JINGYINGMAP, FACE_CHUANG_GUAN, FACE_BATTLE, FACE_GROUP_BATTLE, FACE_3V3_IN})
        EXPECT_EQ(Feature::sceneOf(face), Scene::Figures) << int(face);
    EXPECT_EQ(Feature::sceneOf(FACE_SubCompanyMap), Scene::CompanyMap);
    EXPECT_EQ(Feature::sceneOf(FACE_SECRETARY_LEARN), Scene::Still);
}

}  // namespace
