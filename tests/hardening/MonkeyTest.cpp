// A monkey at the screen: random taps, swipes, drags and keys, with lost connections and changes of role among them.
// Nothing may crash, the loop may catch nothing, and the home face can always be reached again by touches.

#include "hardening/Monkey.h"

namespace {

constexpr int boundedInputs = 2000;  // a tree, in the suite; BREVO_MONKEY_INPUTS for the long run
constexpr int inputsBetweenWaysHome = 350;

struct MonkeyAtTheScreen : testing::TestWithParam<std::string> {};

TEST_P(MonkeyAtTheScreen, BreaksNothingAndCanAlwaysGoHome) {
    const u32 seed = seedOf(11, GetParam());
    const int inputs = figure("BREVO_MONKEY_INPUTS", boundedInputs);
    SCOPED_TRACE(replayHint(seed));
    Player player = enterWithTwoRoles(GetParam());
    Monkey monkey(player, seed);
    Trail trail;
    for (int input = 1; input <= inputs; ++input) {
        monkey.act(trail);
        if (input % inputsBetweenWaysHome == 0 || input == inputs) {
            ASSERT_TRUE(findWayHome(player, trail)) << "no way home after input " << input << "; " << trail.str();
        }
        ASSERT_FALSE(HasFailure()) << "at input " << input << "; " << trail.str();
    }
    fmt::print("{} inputs, {} lost connections, {} changes of role, {} ways home\n", inputs, monkey.drops,
               monkey.roleChanges, inputs / inputsBetweenWaysHome + 1);
}

INSTANTIATE_TEST_SUITE_P(, MonkeyAtTheScreen, everyTree);

}  // namespace
