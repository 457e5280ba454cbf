/*
 * Taps check boxes on the bench's stage, alone and in a radio group, and compares the notes their
 * callbacks leave. Reading calls() also empties it, so an expectation lists only what came since
 * the previous one. The group reports an index through its bound handler, while a box reports a
 * tap through its own callback.
 */
#include "WidgetBench.h"
#include "components/CheckBox.h"
#include "platform/text/TextField.h"

using testing::ElementsAre;

using CheckBoxes = WidgetBench;

TEST_F(CheckBoxes, ALoneBoxFlipsBeforeItsCallbackUnlessDisabled) {
    // Declared apart from its creation because the callback captures it by reference and reads it
    // at tap time.
    Ref<CheckBox> box;
    box = show(CheckBox::create({}, {this, [&] { note(box->selected()); }}));
    box->setLabel("Auto");
    driver.tap("Auto");
    driver.tap("Auto");
    box->setEnable(false);
    driver.tapAt({210, 210});
    EXPECT_THAT(calls(), ElementsAre(true, false));
}

TEST_F(CheckBoxes, TheLabelStandsBesideTheFrameAndKeepsItsFirstFormat) {
    const auto box = show(CheckBox::create());
    box->setSkin(nullptr, make<Image>(30, 40));
    box->setLabel("First");
    box->setLabel("A second text, which is longer", 12);
    const TextField* label = driver.all<TextField>().front();
    EXPECT_EQ(label->position(), (Point{35, 6}));
    // The 12 given with the second text does not replace the 24 already in force.
    EXPECT_EQ(label->formatAt(0).size, 24);
    box->setLabelWidth(150);
    EXPECT_GT(label->numLines(), 1);
}

TEST_F(CheckBoxes, TheVariantsDelayAndExplain) {
    show(CheckBox::create<CheckBoxWithDelay>({}, {this, [this] { note(1); }}));
    driver.doubleTapAt({210, 210});
    EXPECT_EQ(calls().size(), 1);
    driver.tapAt({210, 210});
    EXPECT_EQ(calls().size(), 1);

    const auto lock = show(CheckBox::create<CheckBoxWithTips>(), {200, 400});
    lock->tips = "Keeps the gem";
    driver.tap(lock);
    EXPECT_THAT(tips, ElementsAre("Keeps the gem"));
}

TEST_F(CheckBoxes, AGroupKeepsOneSelected) {
    // Lies outside the box indices, so one record can tell taps from group reports.
    constexpr int tapped = 100;
    std::vector<Ref<CheckBox>> boxes;
    for (int i : {0, 1}) {
        const Callback<> click{this, [this] { note(tapped); }};
        boxes.push_back(show(CheckBox::create({.index = i, .inGroup = true}, click), {200, 200.0 + 100 * i}));
    }
    RadioItemGroup group;
    group.bindSelectedIndex(noteValue());
    group.clear();
    group.setItemList(boxes);
    group.setSelectedIndex(0);
    EXPECT_THAT(calls(), ElementsAre(-1, 0));

    // The first tap reports 1 ahead of the box's own note; the second changes no selection and
    // leaves only the note.
    driver.tap(boxes[1]);
    driver.tap(boxes[1]);
    EXPECT_THAT(calls(), ElementsAre(1, tapped, tapped));
    EXPECT_FALSE(boxes[0]->selected());
    EXPECT_TRUE(boxes[1]->selected());

    group.setSelectedIndex(5);
    EXPECT_FALSE(boxes[1]->selected());
    group.setItemList(boxes);
    group.dispose();
    // After dispose() a tap still runs the box's callback but reports no index.
    driver.tap(boxes[0]);
    EXPECT_THAT(calls(), ElementsAre(5, -1, -1, tapped));
}
