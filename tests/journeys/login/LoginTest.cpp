#include "support/game/Player.h"

namespace {

struct Login : testing::TestWithParam<std::string> {};

TEST_P(Login, TheFormLeadsIntoTheGameWorld) { EXPECT_TRUE(enterGame(GetParam(), Language::Chinese).inGameWorld()); }

INSTANTIATE_TEST_SUITE_P(, Login, testing::Values("android", "iphone", "ipad", "web"));

}  // namespace
