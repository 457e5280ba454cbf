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

}  // namespace
