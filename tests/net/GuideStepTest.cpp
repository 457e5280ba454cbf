/*
 * Checks how `GuideStepInfoDataNew::parseGuide` reads the JSON text of a guide. A map from key to
 * raw JSON holds a smallest valid step, and `guideOf` joins such a map into a list of one object.
 * The tests copy the map, add, null or erase keys, and parse the result. Broken input must throw,
 * except inside the targets, where a bad entry is kept and marked.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>

#include "net/message/data/GuideStepInfoDataNew.h"

namespace {

using Keys = std::map<std::string, std::string>;

// The values are raw JSON: 2 is a number and "3" with its quotes a string, so the map mixes both
// forms.
const Keys requiredKeys = {{"guideStyle", R"("3")"},   {"conditionType", "2"},      {"condition", "17"},
                           {"guideDesc", R"("Tap")"},  {"showMask", "1.9"},         {"maskTransparent", R"("0.5")"},
                           {"dispatchMsg", R"("Go")"}, {"stepDelay", R"("500ms")"}, {"textOffsetX", "-12"},
                           {"textOffsetY", R"("up")"}};

std::string guideOf(const Keys& keys) {
    std::string members;
    for (const auto& [key, value] : keys)
        members += fmt::format(R"({}"{}":{})", members.empty() ? "" : ",", key, value);
    return "[{" + members + "}]";
}

}  // namespace

TEST(PhoneGuide, ReadsEveryValueThroughItsText) {
    const auto step = GuideStepInfoDataNew::parseGuide(guideOf(requiredKeys)).at(0);
    // 1.9 is cut to 1, and "up", which is no number, gives 0 instead of failing.
    EXPECT_EQ(std::tuple(step->type, step->conditionType, step->showMask, step->msgOffsetX, step->msgOffsetY),
              std::tuple(3, 2, 1, -12, 0));
    EXPECT_EQ(std::tuple(step->condition, step->guideText, step->dispatch), std::tuple("17", "Tap", "Go"));
    // The number before the letters counts here: "500ms" gives 500.
    EXPECT_EQ(std::tuple(step->maskAlpha, step->delay), std::tuple(0.5, 500.0));
    EXPECT_TRUE(step->targets.empty());
}

TEST(PhoneGuide, KeepsAnIncompleteTargetForItsStepToFind) {
    Keys keys = requiredKeys;
    keys["conditionValue"] = R"("hide")";
    keys["checkPannel"] = R"("Bag")";
    // The second target lacks its sizes and the third is no object. Both keep their places, so the
    // list has three entries and the indices do not shift.
    keys["stepTargets"] = R"([{"targetUI":"Bag.ins.ok","targetW":"80","targetH":40,"targetShape":2,)"
                          R"("targetShowHole":1,"targetFrameHighLight":0}, {"targetUI":"Bag.ins.no"}, 7])";
    const auto step = GuideStepInfoDataNew::parseGuide(guideOf(keys)).at(0);
    EXPECT_EQ(std::tuple(step->conditionValue, step->checkPanel), std::tuple("hide", "Bag"));
    ASSERT_EQ(step->targets.size(), 3u);
    const auto& first = step->targets[0];
    EXPECT_EQ(std::tuple(first.targetUI, first.w, first.h, first.s, first.d, first.f, first.complete),
              std::tuple("Bag.ins.ok", 80, 40, 2, 1, 0, true));
    EXPECT_FALSE(step->targets[1].complete);
    EXPECT_FALSE(step->targets[2].complete);
}

TEST(PhoneGuide, IsUnreadableWithoutARequiredKeyOrAListOfSteps) {
    for (const auto& [key, value] : requiredKeys) {
        Keys keys = requiredKeys;
        // A null counts as a missing key.
        keys[key] = "null";
        EXPECT_ANY_THROW(GuideStepInfoDataNew::parseGuide(guideOf(keys))) << key;
        keys.erase(key);
        EXPECT_ANY_THROW(GuideStepInfoDataNew::parseGuide(guideOf(keys))) << key;
    }
    // Nesting this deep must end in an exception and not exhaust the stack.
    const std::string deep = std::string(30000, '[') + std::string(30000, ']');
    for (const std::string& text : {std::string("{}"), std::string("[1]"), std::string("[{"), deep})
        EXPECT_ANY_THROW(GuideStepInfoDataNew::parseGuide(text)) << text.substr(0, 8);
}
