/*
 * Checks the screens around a battle: the result window, the advice prompt, the secretaries' exam
 * and a gallery of pictures. Most tests skip the fight by parsing a report straight into the
 * report center and opening the result panel on it, while the exam's journey and the first gallery
 * shots go through a played battle. The suites share one set of helpers and differ in their
 * parameter, which is a platform alone or a platform with a language.
 */
#include "Battle.h"
#include "model/ModelWriter.h"
#include "model/battle/BattleReportCenter.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/EmbedResource.h"
#include "resource/FrameStopEffect.h"
#include "shell/StageManager.h"
#include "shell/constants/MainFuncButtonType.h"
#include "support/game/Hud.h"
#include "view/bag/EquipUpgradeInfo.h"
#include "view/battle/BattlePromptPanel.h"
#include "view/common/links/Doors.h"
#include "view/contracts/IBattleResultPanel.h"
#include "view/secretary/SecretaryInfoBar.h"

namespace {

using testing::Contains;
using testing::IsEmpty;

/// A won exam, as the server tells it: experience, and what the secretary gained.
gc::GC_PLAY_BATTLE_REPORT examReport(const gc::GC_PLAY_BATTLE_REPORT& message, const std::string& gain) {
    // The gain is put between quotes to make a JSON string, so it must hold no quote or backslash
    // of its own. Key 9 is the coins and key 6 the list of items, both emptied here so that they
    // take no room beside the exam's lines.
    return withResult(
        message,
        {{"16", "120"}, {"17", "\"" + gain + "\""}, {"9", "0"}, {"11", "0"}, {"12", "0"}, {"15", "0"}, {"6", "[]"}});
}

struct Screens : Fighter {
    using Fighter::Fighter;

    // Shows a result without its fight. The effect pictures are requested first and given 200 ms,
    // ahead of the window that uses them. The report has to be parsed before setData, which is
    // handed the current battle. The last two seconds let the window's effects run before the
    // caller looks.
    void showResult(const gc::GC_PLAY_BATTLE_REPORT& message) {
        Doors::home();
        for (const char* effect : {"tiaozhanguiguResult1", "tiaozhanguiguResult3", "fullScreenFlowerEffect"})
            CommonEffectPngResource::loadEffectResource(effect);
        player.wait(200ms);
        BattleReportCenter::edit(ModelWriter())->parseReport(message.report, message.backFaceType);
        Doors::shown<IBattleResultPanel>(PanelType::PANEL_BATTLE_RESULT)->setData(ShownBattle::current());
        player.wait(2s);
    }
    // Null when no prompt is shown, so tests also use it as a yes or no.
    BattlePromptPanelBase* prompt() const {
        const auto shown = player.all<BattlePromptPanelBase>();
        return shown.empty() ? nullptr : shown.back();
    }
    // Taps a word inside a longer text, for a link that is no control of its own. The word's range
    // in the text gives its bounds within the field, and their centre is turned into a point on
    // the stage. The first field that holds the word is used; if none does, the test fails but
    // runs on.
    void tapWord(const std::string& word) {
        for (TextField* field : player.all<TextField>()) {
            const auto at = field->text().find(word);
            if (at != std::string::npos)
                return player.tapAt(field->localToGlobal(field->rangeBounds(int(at), int(at + word.size())).center()));
        }
        ADD_FAILURE() << word;
    }
    // Finds a piece of text within a longer field, for outcomes whose remaining words vary.
    bool seesPart(const std::string& part) const {
        for (const std::string& text : player.texts()) {
            if (text.find(part) != std::string::npos) return true;
        }
        return false;
    }
};

struct Advice : testing::TestWithParam<std::string>, Screens {
    Advice() : Screens(GetParam()) {}
};
INSTANTIATE_TEST_SUITE_P(, Advice, bothTrees);

TEST_P(Advice, FollowsAStageBattleOverTheMapUntilItIsDismissed) {
    raiseBattlePrompt();
    // An arena battle is no stage battle, so closing its result must neither show the advice nor
    // use up the flag.
    showResult(report(BattleType::ARENA));
    player.tap("OK");
    EXPECT_FALSE(prompt());
    EXPECT_TRUE(battlePromptFlag()) << "for the next stage battle";

    showResult(report(BattleType::MISSION));
    player.tap("OK");
    EXPECT_EQ(face(), FaceType::FACE_MISSION_MAP);
    ASSERT_TRUE(prompt());
    EXPECT_TRUE(player.sees("Next stage will be harder.We suggest you Enhance To be more powerful"));
    player.tap("Got it");
    EXPECT_FALSE(prompt());
    EXPECT_FALSE(battlePromptFlag());

    // The same battle with the flag down closes without a prompt: raising the flag once gives the
    // advice once.
    showResult(report(BattleType::MISSION));
    player.tap("OK");
    EXPECT_FALSE(prompt());
}

TEST_P(Advice, ItsLinkOpensEnhancingAtHome) {
    raiseBattlePrompt();
    showResult(report(BattleType::MISSION));
    player.tap("OK");
    // Following the link does three things at once: it closes the prompt, clears the flag, and
    // leaves the map for home with the enhancing window open.
    tapWord("Enhance");
    player.wait(1s);
    EXPECT_FALSE(prompt());
    EXPECT_FALSE(battlePromptFlag());
    EXPECT_EQ(face(), FaceType::FACE_SubCompanyMap);
    EXPECT_EQ(PanelManager::getInstance()->currentShowPanelType(), PanelType::PANEL_BAG_EQUIP_UPGRADE);
    EXPECT_EQ(player.all<EquipUpgradeBase>().size(), 1u);
}

struct Exam : testing::TestWithParam<std::string>, Screens {
    Exam() : Screens(GetParam()) {}
};
INSTANTIATE_TEST_SUITE_P(, Exam, bothTrees);

TEST_P(Exam, IsFoughtAndReturnsToTheSecretaries) {
    tapFunction(player, MainFuncButtonType::SECRETARY);
    player.wait(1s);
    // Picks the first secretary by the row's own index, not by its position among the nodes found.
    for (SecretaryBarBase* row : player.all<SecretaryBarBase>()) {
        if (row->index == 0) player.tap(row);
    }
    player.wait(1s);
    // The way to the exam's page differs by tree, a labelled button on the phone and a named node
    // on the tablet; the button that starts the exam reads the same on both.
    phone() ? player.tap("Exam") : player.tap(player.named("nextTitle"));
    player.wait(1s);
    player.tap("Exam");
    waitForFace();
    waitForResult();
    player.wait(2s);
    EXPECT_TRUE(seesPart("Add 120 HP\nGot ")) << "the exam's outcome";
    // The returned messages are dropped on purpose: the check after OK is about what closing the
    // window sends, not about the way into the exam.
    player.sent();

    player.tap("OK");
    player.wait(1s);
    if (phone()) {
        EXPECT_EQ(face(), FaceType::FACE_SECRETARY_INFO) << "the secretary who sat it";
    } else {
        EXPECT_EQ(face(), FaceType::FACE_SubCompanyMap);
        EXPECT_EQ(PanelManager::getInstance()->currentShowPanelType(), PanelType::PANEL_SECRETARY);
        EXPECT_THAT(player.sentIds(), Contains(9801));
    }

    // The next sitting fails, and its outcome stands alone.
    phone() ? player.tap("Exam") : player.tap(player.named("nextTitle"));
    player.wait(1s);
    player.tap("Exam");
    waitForFace();
    waitForResult();
    EXPECT_TRUE(seesPart("must try again"));
    // The general advice that follows a lost stage battle must be absent here.
    EXPECT_FALSE(seesPart("Ways to enhance power"));
}

/// Where the letters of a field are drawn on the stage.
Rect letters(const TextField* field) {
    // The gutter lies on both sides of the text, so it is added twice. Measuring the text and not
    // the field's box keeps empty space in a wide field from counting as an overlap.
    const double gutter = 2 * TextField::gutter;
    return field->worldMatrix().mapRect({0, 0, field->textWidth() + gutter, field->textHeight() + gutter});
}

TEST_P(Exam, WonWithEveryRewardKeepsItsRowsApartInsideTheWindow) {
    const std::string gain = player.server().text("Ivy has earned her certificate", "小薇通过了考核");
    // Sets only the exam's two keys, so the coins, the item and the bonus of the report stay and
    // the window is at its fullest.
    showResult(withResult(report(BattleType::KAO_ZHENG), {{"16", "120"}, {"17", "\"" + gain + "\""}}));
    BattleResultPanelBase* panel = result();
    ASSERT_TRUE(panel);
    EXPECT_THAT(player.texts(), testing::Contains(testing::HasSubstr("Add 120 HP\nGot " + gain)))
        << "each amount a word apart from its words";

    std::vector<std::pair<std::string, Rect>> rows;
    for (TextField* field : player.all<TextField>()) {
        // Climbs the parents until it meets the panel; a field that reaches the top without
        // meeting it lies outside the window and is skipped.
        const Node* up = field;
        while (up && up != panel) up = up->parent();
        if (!up) continue;
        const std::string text = field->text();
        if (text.find(gain) != std::string::npos)
            EXPECT_EQ(field->width(), phone() ? 250 : 180) << "the exam's text wraps at its width";
        // The item and the bonus are kept as well, the item by its name in either language.
        if (text.find(gain) != std::string::npos || text.find("Silver Watch") != std::string::npos ||
            text.find("银表") != std::string::npos || text.find("Bliss") != std::string::npos)
            rows.emplace_back(text, letters(field));
    }
    for (const Button* button : {panel->replayButton.get(), panel->confirmButton.get()})
        rows.emplace_back("button", button->stageBounds());
    // Guards the loops below, which would pass without comparing anything if no rows had been
    // found.
    ASSERT_GE(rows.size(), 5u) << "the bonus, the exam, the item and both buttons";

    Rect window;
    // The window's frame is a direct child of the panel; nine-slices deeper down belong to other
    // parts and are passed over.
    for (const NineSlice* frame : player.all<NineSlice>()) {
        if (frame->parent() == panel) window = frame->stageBounds();
    }
    const auto within = [&window](const Rect& row) {
        return row.x >= window.x && row.y >= window.y && row.right() <= window.right() &&
               row.bottom() <= window.bottom();
    };
    // Starting j after i compares each pair once: five rows give ten comparisons.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_TRUE(within(rows[i].second)) << rows[i].first << " leaves the window";
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            EXPECT_FALSE(rows[i].second.intersects(rows[j].second)) << rows[i].first << " | " << rows[j].first;
    }
    const double middle = window.y + window.height / 2, stageMiddle = StageManager::stageHeight() / 2;
    EXPECT_NEAR(middle, stageMiddle, 2) << "the taller window stays in the middle";
}

struct Outcome : testing::TestWithParam<TreeAndLanguage>, Screens {
    Outcome() : Screens(std::get<0>(GetParam()), std::get<1>(GetParam())) {}
};
INSTANTIATE_TEST_SUITE_P(, Outcome, bothTreesAndLanguages);

/// A result reads as a win or a loss at a glance: the cup of a win at (196, 64) on the phone and (273, 40) on the
/// tablet, the broken heart of a loss at (320, 44) and (260, 30), each drawn large from its place in its window, rising
/// above it only inside the window's frame, and clear of its texts.
TEST_P(Outcome, TheCupAndTheHeartStandLargeAtTheirPlacesClearOfTheTexts) {
    // From here on this local hides the member function of the same name.
    const bool phone = GameConfig::isPhone();
    for (const bool win : {true, false}) {
        showResult(report(BattleType::MISSION, win));
        const BattleResultPanelBase* window = result();
        ASSERT_TRUE(window);
        const FrameStopEffect* picture = nullptr;
        // Keeps the last effect that lies inside the window; effects elsewhere on the stage do not
        // count.
        for (const FrameStopEffect* one : player.all<FrameStopEffect>()) {
            if (window->contains(one)) picture = one;
        }
        ASSERT_TRUE(picture) << (win ? "no cup" : "no heart");
        const Point place = win ? (phone ? Point{196, 64} : Point{273, 40}) : (phone ? Point{320, 44} : Point{260, 30});
        // Mapping a unit square yields the window's origin on the stage and its scale together,
        // which turn stage positions back into the window's own units. With the origin at x 100
        // and a scale of 2, a picture drawn at x 492 stands at (492 - 100) / 2 = 196.
        const Rect unit = window->worldMatrix().mapRect({0, 0, 1, 1});
        const double scale = unit.width;
        const Rect drawn = picture->stageBounds();
        const Point drawnAt{(drawn.x - unit.x) / scale, (drawn.y - unit.y) / scale};
        constexpr double frameBorder = 8.5;  // the window picture's gold rim
        EXPECT_NEAR(drawnAt.x, place.x, 0.5) << win;
        // The top may rise above its place but not sink below it by more than half a unit, and it
        // must stay under the rim. The tablet's heart, placed at 30, may therefore start anywhere
        // from 8.5 to 30.5.
        EXPECT_LE(drawnAt.y, place.y + 0.5) << win;
        EXPECT_GE(drawnAt.y, frameBorder) << win;
        // The shorter side is measured, in window units, so neither a stretched picture nor a
        // scaled stage can pass for a large one.
        EXPECT_GE(std::min(drawn.width, drawn.height) / scale, phone ? 88 : 72) << (win ? "the cup" : "the heart");
        EXPECT_GE(drawn.y, window->worldMatrix().mapRect({0, 0, 1, 1}).y)
            << (win ? "the cup" : "the heart") << " crosses the window's top";
        EXPECT_THAT(player.textsOverlappedByEffects(window), testing::IsEmpty()) << win;
        player.tap(result()->confirmButton);
        // The window is closed and given time to go, so the next round's result() finds its own.
        player.wait(600ms);
    }
}

/// OK and Replay have white labels, 24 on the phone and the buttons' own 16 on the tablets.
TEST_P(Outcome, TheButtonsHaveWhiteLabels) {
    showResult(report(BattleType::MISSION, true));
    const BattleResultPanelBase* window = result();
    ASSERT_TRUE(window);
    for (const Button* button : {window->replayButton.get(), window->confirmButton.get()}) {
        SCOPED_TRACE(button->label());
        const TextFormat label = button->getLabel()->formatAt(0);
        EXPECT_EQ(label.color, 0xFFFFFFu);
        EXPECT_EQ(label.size, GameConfig::isPhone() ? 24 : 16);
        EXPECT_TRUE(label.bold);
        // The letters may be drawn smaller than their format says, but no smaller than 0.82 of it.
        EXPECT_GE(button->getLabel()->letterScale(), 0.82);
    }
}

/// A win's three reward slots show their pictures: coins, experience "yueliIcon" and reputation, the phone's being
/// "coinIcon" and "shengWang".
TEST_P(Outcome, TheRewardSlotsShowTheirPictures) {
    showResult(report(BattleType::MISSION, true));
    const BattleResultPanelBase* window = result();
    ASSERT_TRUE(window);
    std::vector<std::string> wanted{"yueliIcon"};
    if (GameConfig::isPhone()) wanted.insert(wanted.end(), {"coinIcon", "shengWang"});
    for (const std::string& key : wanted) {
        const Image* picture = EmbedResource::getEmbedResource(key).get();
        ASSERT_TRUE(picture) << key;
        bool shown = false;
        // Compares the image's address, so a slot counts only when it draws this very resource,
        // visibly and inside this window.
        for (const Bitmap* bitmap : player.all<Bitmap>())
            shown = shown || (window->contains(bitmap) && bitmap->visible() && bitmap->image() == picture);
        EXPECT_TRUE(shown) << key;
    }
    EXPECT_THAT(player.textsOverlappedByEffects(window), testing::IsEmpty());
}

struct BattleGallery : testing::TestWithParam<TreeAndLanguage>, Screens {
    BattleGallery() : Screens(std::get<0>(GetParam()), std::get<1>(GetParam())) {}

    // Each picture is a layout check too: a clipped text fails the test under the screen's name.
    void shoot(const std::string& screen) {
        galleryShot(player.shotName("battle-" + screen));
        EXPECT_THAT(player.clippedTexts(), IsEmpty()) << screen;
    }
};

TEST_P(BattleGallery, Screens) {
    player.receive(report(BattleType::MISSION));
    // Taken with no wait after the push, while the loading screen is up.
    shoot("loading");
    const std::int64_t shown = waitForFace();
    // The VS animation runs from 700 ms to 700 + 9 * 120 = 1780 ms after the face, so at 2700 ms
    // the fight has been going for 920 ms.
    waitUntil(shown + 2700);
    shoot("fight");
    waitForResult();
    player.wait(1500ms);
    shoot("win");
    player.tap(result()->replayButton);
    // The replay has the same lead-in, so this waits 700 + 1080 + 3700 = 5480 ms from now, 3.7
    // seconds into the fight.
    waitUntil(Clock::now() + 700 + 9 * 120 + 3700);
    shoot("replay");
    // Stopping the replay brings the result window back, and its OK then closes the battle.
    player.tap(battleFace()->stopButton());
    player.tap(result()->confirmButton);

    showResult(report(BattleType::MISSION, false));
    shoot("loss");
    showResult(examReport(report(BattleType::KAO_ZHENG), player.server().text("Anna passed", "安娜通过了")));
    shoot("exam");
    showResult(withResult(report(BattleType::KAO_ZHENG),
                          {{"16", "120"}, {"17", "\"" + player.server().text("Anna passed", "安娜通过了") + "\""}}));
    shoot("exam-rewards");
    EXPECT_THAT(player.textsOverlappedByEffects(result()), testing::IsEmpty());
    showResult(report(BattleType::CEO_BATTLE_TAO_TAI));
    shoot("contest");
    showResult(report(BattleType::CAMPBATTLE));
    player.wait(1s);
    shoot("camp");
    // A won camp battle has no OK to tap; it closes itself after its countdown, which is waited
    // out here.
    player.wait(4s);

    raiseBattlePrompt();
    showResult(report(BattleType::MISSION));
    player.tap(result()->confirmButton);
    Doors::home();
    // The phone opens the prompt through its panel manager and the tablet through Doors. The casts
    // to void give both branches of the conditional one type.
    phone() ? void(PanelManager::getInstance()->showPromptPanel(PanelType::PANEL_BATTLE_PROMPT))
            : void(Doors::open(PanelType::PANEL_BATTLE_PROMPT));
    player.wait(500ms);
    shoot("advice");
}

INSTANTIATE_TEST_SUITE_P(, BattleGallery, bothTreesAndLanguages);

}  // namespace
