/*
 * Drives the text widgets with taps and typed keys: a password field, a text with a tooltip, and a
 * log of rolling lines. Results are read back from the texts on the stage and from the calls and
 * tips the bench has noted. The log cases refill the same widget, so they also check what an
 * earlier fill leaves behind.
 */
#include <fmt/format.h>

#include "WidgetBench.h"
#include "components/PassWordText.h"
#include "components/TextRollComponents.h"
#include "components/TipsTextField.h"
#include "platform/text/InputField.h"
#include "platform/text/TextField.h"

using testing::ElementsAre;
using TextWidgets = WidgetBench;

TEST_F(TextWidgets, APasswordSurvivesHidingAndLeavesWithItsOwner) {
    const auto form = show(make<Sprite>());
    auto password = make<PassWordText>(Rect{20, 20, 270, 63}, Callback<>{this, [this] { note(1); }});
    password->setRestrict("^ ");
    password->setMaxChars(4);
    password->show(form);
    driver.tapAt({100, 50});
    // The restriction drops the spaces and the limit of 4 drops the "e", which leaves "abcd". The
    // line break sends the callback, noted as 1.
    driver.type("a b cde\n");
    EXPECT_THAT(calls(), ElementsAre(1));

    password->hide();
    // Hiding twice must do no harm.
    password->hide();
    EXPECT_EQ(form->numChildren(), 0);
    EXPECT_FALSE(password->input()->onStage());
    password->show(form);
    EXPECT_EQ(password->text(), "abcd");

    form->removeChildren();
    // The form has already let go of its children, so this gives up the test's own reference. The
    // input field is looked for a frame later.
    password = nullptr;
    driver.waitFrames(1);
    EXPECT_THAT(driver.all<InputField>(), testing::IsEmpty());
}

TEST_F(TextWidgets, AGivenTipTakesThePlaceOfTheFixedOne) {
    const auto field = show(TextUtils::createTipsTextField(12, "Skill"));
    for (const char* text : {"Doubles income", ""}) {
        field->getJiNengTipsContent(text);
        driver.tap("Skill");
    }
    // A given text arrives through showTip as it stands, a table entry through showTableTip as "#"
    // and its id.
    EXPECT_THAT(tips, ElementsAre("Doubles income", "#12"));
}

TEST_F(TextWidgets, ALogKeepsUnfilledLinesAndAnnouncesPlayerLinks) {
    const auto log =
        show(make<TextRollComponents>(RollLook{.lines = 3, .size = 27, .width = 450, .height = 34, .gap = 6}));
    log->StartShowInfo({"one", "<a href='event:40000'>Congress</a>", "<a href='event:20000'>Broken</a>", "four"});
    log->StartShowInfo({"<a href='event:20000-77-Ada-Lee'>Ada</a>"});
    // The fourth entry found no line among the three. The second fill has one entry, so it
    // replaces the first line only.
    EXPECT_THAT(driver.texts(), ElementsAre("Ada", "Congress", "Broken"));

    std::vector<std::string> links;
    TextRollComponents::linkTapped().connect(this, [&](const TextRollComponents::Link& link) {
        links.push_back(fmt::format("{} {}", link.at.y, link.player ? link.player->id + link.player->name : "-"));
    });
    // The taps are 33 apart, the size 27 plus the gap 6, so each meets one line.
    for (const double y : {216, 249, 282}) driver.tapAt({220, y});
    // Only the first link carries a player: id 77, and the rest as the name, its dash included.
    // The other two are still announced, without a player.
    EXPECT_THAT(links, ElementsAre("216 77Ada-Lee", "249 -", "282 -"));
}

TEST_F(TextWidgets, ALogLineThatWrapsPushesTheNextBelowIt) {
    const auto log = show(make<TextRollComponents>(RollLook{.lines = 2, .size = 20, .width = 200, .height = 90}));
    log->StartShowInfo({"Maximilian Grunewald seized a lot in the Greater Silicon Valley District.", "short"});
    const auto fields = driver.all<TextField>();
    ASSERT_EQ(fields.size(), 2U);
    const Rect first = fields[0]->stageBounds(), second = fields[1]->stageBounds();
    // If the text did not wrap, the comparison below would prove nothing.
    ASSERT_GT(fields[0]->numLines(), 1);
    EXPECT_GE(second.y, first.y + fields[0]->textHeight());

    log->StartShowInfo({"one", "two"});  // short again: back to one line apart
    EXPECT_EQ(fields[1]->stageBounds().y - fields[0]->stageBounds().y, 21);
}
