/*
 * Tests the exam window, in which one secretary is examined with another as assistant. Examiner
 * opens it directly for a secretary by position, so employ() has to fill the model first. The
 * tests then change the assistant and the order and compare the request 2413, which holds the
 * examinee's id, the assistant's id and the order. The later tests check the chooser's text size
 * and the pictures on the cards.
 */
#include <set>

#include "Staff.h"
#include "components/Button.h"
#include "components/DropDownMenu.h"
#include "platform/display/Bitmap.h"
#include "platform/display/PictureNames.h"
#include "platform/text/TextField.h"
#include "view/common/links/Doors.h"

namespace {

struct Examiner : Staff {
    using Staff::Staff;

    void open(int position) {
        // A position counts from 0 while employed ids count from 1, so open(0) examines Anna with
        // id 1.
        Doors::shown<ISecretaryScreen>(PanelType::PANEL_SECRETARY_KAOZHEGN)->setData(secretary(position));
        settle();
    }
};

struct Exam : testing::TestWithParam<std::string>, Examiner {
    // With 2413 left unanswered, no result changes the window, and a test can send the request
    // several times.
    Exam() : Examiner(GetParam()) { player.server().silence(2413); }
};

TEST_P(Exam, NamesTheAssistantAndTheOrderAndStartsAfreshForTheNext) {
    employ(3);
    open(0);
    player.tap("Exam");
    // Untouched, the window proposes the next secretary, Beatrice with id 2, and order 1.
    EXPECT_EQ(player.sent(), frames({{2413, "0000000000000001 0000000000000002 00000001"}}));

    player.tap(player.all<DropDownMenu>().back()->defaultButton.get());
    player.tap("Clara");
    EXPECT_TRUE(player.sees("Clara(Lv12)"));
    player.tap("Examinee ahead");  // the ticked box gives way too
    player.tap("Exam");
    // Clara is id 3, and the ticked box has turned the order from 1 to 2.
    EXPECT_EQ(player.sent(), frames({{2413, "0000000000000001 0000000000000003 00000002"}}));

    player.tap(player.all<BasePanel>().back()->closeBtn.get());
    // Both trees close the window, but only the tablet reports it with 9801.
    EXPECT_EQ(testing::Value(player.sentIds(), testing::Contains(9801)), GetParam() == "ipad");
    open(1);
    player.tap("Exam");
    // Nothing of the last choice is left for Beatrice: the order is 1 again and the assistant is
    // Anna, the first who is not the examinee.
    EXPECT_EQ(player.sent(), frames({{2413, "0000000000000002 0000000000000001 00000001"}}));
}

TEST_P(Exam, NeedsAnExamineeButNoAssistant) {
    employ(0);
    // open() would need a secretary to hand over, so the window is opened here without one.
    Doors::open(PanelType::PANEL_SECRETARY_KAOZHEGN);
    settle();
    player.tap("Exam");
    EXPECT_THAT(player.sent(), testing::IsEmpty());

    employ(1);
    open(0);
    EXPECT_TRUE(player.sees("None"));
    player.tap("Exam");
    // Alone, Anna can still take the exam: a missing assistant goes out as id 0.
    EXPECT_EQ(player.sent(), frames({{2413, "0000000000000001 0000000000000000 00000001"}}));
}

/// The assistant chooser writes its rows at 24 on the phone and at the drop-down's own size on the tablet.
TEST_P(Exam, TheChooserTakesItsTreesSize) {
    employ(3);
    open(0);
    const auto* chooser = player.all<DropDownMenu>().back();
    ASSERT_TRUE(chooser->defaultButton->getLabel());
    EXPECT_EQ(chooser->defaultButton->getLabel()->formatAt(0).size, GetParam() == "android" ? 24 : 16);
    player.tap(chooser->defaultButton.get());
    int rows = 0;
    for (const Button* row : player.all<Button>()) {
        // Clara is neither the examinee nor the proposed assistant, so a button with her bare name
        // is her row in the opened list.
        if (row->label() != "Clara" || !row->getLabel()) continue;
        ++rows;
        EXPECT_EQ(row->getLabel()->formatAt(0).size, GetParam() == "android" ? 24 : 16);
    }
    // Without this count the loop would pass even if it found no row to measure.
    EXPECT_EQ(rows, 1);
}

/// A card draws its box and its head's frame, and the name line on the box.
TEST_P(Exam, TheCardsNamesStandOnTheirBox) {
    employ(3);
    open(0);
    const bool phone = GetParam() == "android";
    const std::set<std::string> given{phone ? "blueRect" : "webBlueRect", phone ? "touxiang" : "webEmployeeHeadBg"};
    // Collects the names of the pictures that are direct children of a card. Pictures without a
    // name and those named as .png files are left out, so the set can be compared exactly.
    const auto drawn = [&](const Node* card) {
        std::set<std::string> keys;
        const auto keep = [&](const Node* node, const Image* picture) {
            const std::string name = picture ? PictureNames::of(*picture) : "";
            if (node->parent() == card && !name.empty() && !name.ends_with(".png")) keys.insert(name);
        };
        for (const Bitmap* one : player.all<Bitmap>()) keep(one, one->image());
        for (const NineSlice* one : player.all<NineSlice>()) keep(one, one->image());
        return keys;
    };
    int names = 0;
    for (const TextField* name : player.all<TextField>()) {
        if (name->text() != "Anna(Lv12)" && name->text() != "Beatrice(Lv12)") continue;
        ++names;
        EXPECT_EQ(drawn(name->parent()), given) << name->text();
    }
    // The examinee's and the assistant's cards must each have been checked, once.
    EXPECT_EQ(names, 2);
}

INSTANTIATE_TEST_SUITE_P(, Exam, bothTrees);

struct ExamGallery : testing::TestWithParam<TreeAndLanguage>, Examiner {
    ExamGallery() : Examiner(std::get<0>(GetParam()), std::get<1>(GetParam())) {}
};

TEST_P(ExamGallery, Window) {
    employ(3);
    open(0);
    shoot("secretary-exam");
}

INSTANTIATE_TEST_SUITE_P(, ExamGallery, bothTreesAndLanguages);

}  // namespace
