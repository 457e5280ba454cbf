/*
 * Drives the secretary-training screen through a scripted player: a test enters the game, opens
 * the screen, taps its controls or pushes server messages at it, and then compares the frames
 * sent, the texts and the display nodes. The Training suite runs once per tree, so its
 * expectations branch on GameConfig::isPhone(). The staff lives in the shared secretary model,
 * which a test fills before the screen opens, or before a message that makes the screen refill
 * itself. Reading the sent frames also empties their log, so a check covers what came since the
 * last read, and a bare read throws earlier frames away.
 */
#include "Staff.h"
#include "components/Button.h"
#include "components/CheckBox.h"
#include "components/DeviceLook.h"
#include "components/Names.h"
#include "lang/Texts.h"
#include "model/PlayerDataLocator.h"
#include "net/message/s2c/TrainingGCMessage.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "shell/events/TutorialEvents.h"
#include "support/ScreenProbe.h"
#include "support/game/Hud.h"
#include "support/game/SwipedPages.h"
#include "view/common/PracticeItem.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/items/CDButton.h"
#include "view/common/links/LinkManager.h"
#include "view/common/lists/ViewScrollHolder.h"
#include "view/common/prompts/PromptInfo.h"
#include "view/cultivation/LearnBoard.h"
#include "view/cultivation/zones/LearningSecretaryItem.h"
#include "view/cultivation/zones/LearningZone.h"
#include "view/cultivation/zones/PreLearnZone.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Opens the screen by link "40" instead of the HUD button, gives it a second to settle and reads
// away the frames of the opening, so that the caller's next read starts with its own actions.
// Staff or names that the first filling should show must be set before this call.
void openTraining(Player& player) {
    LinkManager::link("40");
    player.wait(1s);
    player.sent();
}

// The phone's screen is a face with a back button and the tablet's is a panel with a close button,
// so the way out depends on the tree. The wait lets the screen go before the caller looks for what
// still happens behind it.
void leaveTraining(Player& player) {
    player.tap(GameConfig::isPhone() ? ScreenProbe::faceToRead(FaceType::FACE_SECRETARY_LEARN)->backBtn
                                     : ScreenProbe::panelToRead(PanelType::PANEL_SECRETARY_LEARN)->closeBtn);
    player.wait(1s);
}

// Needs a zone that offers a secretary for training: with none shown, `at(0)` throws
// std::out_of_range and the test ends there.
void tapTrain(Player& player) { player.tap(player.all<PreLearnZoneBase>().at(0)->learnBtn); }

// Builds the server's message for a single secretary at work. The list holds references, so its
// one entry is made first and then filled in through the reference. The time is what is left of
// the training: 3000 runs out within the five seconds that a test below waits.
gc::GC_SHOW_TRAINING_PANEL inTraining(Long id, int milliseconds) {
    gc::GC_SHOW_TRAINING_PANEL panel{1, 2, {make<TrainingSecretaryInfoData>()}};
    panel.secretaries[0]->uuid = id;
    panel.secretaries[0]->time = milliseconds;
    return panel;
}

class Training : public testing::TestWithParam<std::string> {};
// The empty first argument leaves the generated test names without a prefix. Each string in
// `bothTrees` reaches the tests through GetParam(), which they hand on to enterGame.
INSTANTIATE_TEST_SUITE_P(, Training, bothTrees);

TEST_P(Training, ASecretaryIsSentAndSpedUp) {
    Player player = enterGame(GetParam());
    tapFunction(player, MainFuncButtonType::SECRETARY_LEARN);
    player.wait(1s);
    EXPECT_THAT(player.sentIds(), testing::Contains(3801));
    EXPECT_FALSE(MaskLoading::inShowing());

    // The expected frames carry this id, so position 1 of the model and cell 1 of the list must be
    // the same secretary.
    const std::string id = wireId(1);
    player.tap(player.all<LearningItemBase>().at(1));
    tapTrain(player);
    // One tap sends two frames: 3803 with the id and two four-byte ones, then 3808 with the id
    // alone. The speed-up and the upgrade below are followed by the same 3808.
    EXPECT_EQ(player.sent(), frames({{3803, id + "00000001 00000001"}, {3808, id}}));
    EXPECT_TRUE(player.sees("1/2"));
    EXPECT_EQ(PlayerDataLocator::getInstance()->cDSecretaryTrainData->info.get(), "(1/2)");

    const auto speedUp = player.all<LearningZoneBase>().at(0)->tufeiBtn;
    player.tap(speedUp);
    EXPECT_EQ(player.sent(), frames({{3805, id}, {3808, id}}));
    player.wait(2s);
    // The same button now sends 1808 in place of 3805, so what a tap does depends on the state
    // that the first speed-up left behind. The tap sends no 3808 this time.
    player.tap(speedUp);
    EXPECT_EQ(player.sent(), frames({{1808, "00000005 00000000"}}));

    player.wait(2s);
    player.receive(gc::GC_ONE_KEY_UPDATE_TRAIN{1});
    player.tap("Upgrade");
    EXPECT_EQ(player.sent(), frames({{3812, id}, {3808, id}}));

    // The number in use stays 1 while the slots grow from 2 to 3, so the counter goes from 1/2 to
    // 1/3.
    player.tap("1 more");
    EXPECT_THAT(player.sentIds(), ElementsAre(3806, 3808));
    EXPECT_TRUE(player.sees("1/3"));
}

/// The speed-up's label, its countdown too, reads in the size and the colour of Stop's beside it: on the phone, white
/// at 24 as all the zone's texts.
TEST_P(Training, TheSpeedUpReadsAsStopDoes) {
    Player player = enterGame(GetParam());
    tapFunction(player, MainFuncButtonType::SECRETARY_LEARN);
    player.wait(1s);
    player.tap(player.all<LearningItemBase>().at(1));
    tapTrain(player);
    const auto zone = player.all<LearningZoneBase>().at(0);
    // Stop is found by its label. The pointer stays null if no button bears it, which the
    // assertion below catches before the loop reads its format.
    const Button* stop = nullptr;
    for (const Button* button : player.all<Button>()) {
        if (button->label() == tr(322)) stop = button;  // Stop
    }
    ASSERT_TRUE(stop && stop->getLabel());
    // Finds the text field that is a direct child of the speed-up button. It is asked again in
    // each round, so the check does not rely on the countdown using the same field as the plain
    // label.
    const auto speedUpLabel = [&] {
        for (const TextField* field : player.all<TextField>()) {
            if (field->parent() == zone->tufeiBtn.get()) return field;
        }
        // The cast gives both returns the type `const TextField*`; a bare nullptr would make the
        // lambda's return type ambiguous.
        return static_cast<const TextField*>(nullptr);
    };
    // The plain label comes first, since the countdown then takes its place: 90000 milliseconds
    // are 90 seconds, shown as "01:30".
    for (const bool counting : {false, true}) {
        if (counting) zone->tufeiLeftTime(90000);
        const TextField* label = speedUpLabel();
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), counting ? "01:30" : tr(311));
        EXPECT_EQ(label->formatAt(0).size, stop->getLabel()->formatAt(0).size) << label->text();
        if (GameConfig::isPhone()) {
            EXPECT_EQ(label->formatAt(0).size, 24) << label->text();
            EXPECT_EQ(label->formatAt(0).color, 0xFFFFFFu) << label->text();
        }
    }
}

/// The screen's texts that are given no look of their own stand as a plain field does (32, black, plain, on the left):
/// the slot counter and its caption; and the tablet's "Duration" over its boxes, at their left, at the label size.
TEST_P(Training, TheCounterAndTheHeadingStandAsAPlainFieldDoes) {
    Player player = enterGame(GetParam());
    tapFunction(player, MainFuncButtonType::SECRETARY_LEARN);
    player.wait(1s);
    const TextField *caption = nullptr, *counter = nullptr, *heading = nullptr;
    for (const TextField* field : player.all<TextField>()) {
        if (field->text() == tr(49)) caption = field;   // Vacancy:
        if (field->text() == tr(217)) heading = field;  // Duration
    }
    ASSERT_TRUE(caption);
    // A second pass, because the counter is known by its place beside the caption, which the first
    // pass has to find. It is the field whose second character is a slash, as in "0/2"; the length
    // test keeps the index within short texts.
    for (const TextField* field : player.all<TextField>()) {
        const std::string text = field->text();
        if (field->parent() == caption->parent() && text.size() >= 3 && text[1] == '/') counter = field;
    }
    ASSERT_TRUE(counter);
    for (const TextField* field : {caption, counter}) {
        const TextFormat look = field->formatAt(0);
        EXPECT_EQ(look.size, 32) << field->text();
        EXPECT_EQ(look.color, 0x000000u) << field->text();
        EXPECT_FALSE(look.bold) << field->text();
        EXPECT_EQ(look.align, Align::Left) << field->text();
        EXPECT_TRUE(field->filters().empty()) << field->text();
    }
    // The heading must be there on the tablet and absent on the phone; comparing the two truths
    // checks both ways at once.
    ASSERT_EQ(heading != nullptr, !GameConfig::isPhone());
    if (heading) {
        EXPECT_EQ(heading->formatAt(0).size, deviceLook().text.label);
        EXPECT_EQ(heading->formatAt(0).align, Align::Left);
        const auto boxes = player.all<CheckBox>();
        ASSERT_FALSE(boxes.empty());
        EXPECT_NEAR(heading->stageBounds().x, boxes.front()->stageBounds().x, 4);
    }
}

TEST_P(Training, ThePagesAndTheChoiceFollowTheStaff) {
    Player player = enterGame(GetParam());
    setStaff(7);
    openTraining(player);
    const auto pager = [&] { return player.all<ViewScrollHolder>().back(); };
    // The board lays four cells on a page, so index 5 is child 1 of page 1. The cell is looked up
    // on each call, as a refill may replace it.
    const auto cell = [&](int index) {
        return cast<LearningItemBase>(pager()->page<Sprite>(index / 4)->children().at(index % 4));
    };
    // The model has to change before the message comes, because the message carries no staff
    // itself and makes the board read the model again.
    const auto refresh = [&](int count) {
        setStaff(count);
        player.receive(gc::GC_SHOW_TRAINING_PANEL{});
    };
    // Counts the DATA_GOT events. On the phone the tap on a cell raises one and on the tablet
    // none; the refresh to six then adds one on either, giving 2 and 1.
    int fillings = 0;
    NResponder::add(ApplicationCMD::DATA_GOT, forever, [&] { ++fillings; });
    player.tap(cell(3));
    EXPECT_EQ(fillings, GameConfig::isPhone() ? 1 : 0);

    // With six left, the second page keeps 6 - 4 = 2 cells and the choice at index 3 stands. With
    // three left, index 3 is gone, so the choice falls back to the first cell and one page
    // remains. With none, the cells and the zone go too.
    refresh(6);
    EXPECT_EQ(fillings, GameConfig::isPhone() ? 2 : 1);
    EXPECT_EQ(pager()->page<Sprite>(1)->children().size(), 2u);
    EXPECT_TRUE(cell(3)->selected());
    refresh(3);
    EXPECT_EQ(pager()->pageCount(), 1);
    EXPECT_TRUE(cell(0)->selected());
    refresh(0);
    EXPECT_THAT(player.all<LearningItemBase>(), IsEmpty());
    EXPECT_THAT(player.all<PreLearnZoneBase>(), IsEmpty());

    // Comes back from an empty board, and then from a cleared one, to see that the new cells still
    // take a tap.
    refresh(2);
    player.all<LearnBoard>().at(0)->clear();
    refresh(2);
    player.tap(cell(1));
    EXPECT_TRUE(cell(1)->selected());
}

/// The staff's cells, as the HUD's training button opens the board: the name bold and the level line in the colour of
/// the secretary's quality with no glow, on the phone each centred on 120 under the head; a name of twenty letters is
/// cut in its middle at no less than a name's letters rather than shrunk, and stays in its line.
TEST_P(Training, TheCellsNamesAndLevelsStandInTheirLines) {
    Player player = enterGame(GetParam());
    setStaff(2);
    // Set after setStaff, which replaces the whole list, and before the screen opens, so that its
    // first filling has the long name.
    secretaryAt(1)->name = "Bartholomew Kingsley";
    for (int position : {0, 1}) secretaryAt(position)->nature = 4;
    tapFunction(player, MainFuncButtonType::SECRETARY_LEARN);
    player.wait(1s);
    const bool phone = GameConfig::isPhone();
    const auto cells = player.all<LearningItemBase>();
    ASSERT_EQ(cells.size(), 2u);
    for (const LearningItemBase* cell : cells) {
        const TextField* name = nullptr;
        const TextField* level = nullptr;
        for (const TextField* field : player.all<TextField>()) {
            // Of the cell's own fields, hidden and empty ones are passed over. What is left is
            // told apart by its start: "Lv." makes it the level line, anything else the name.
            if (field->parent() != cell || !field->visible() || field->text().empty()) continue;
            (field->text().starts_with("Lv.") ? level : name) = field;
        }
        ASSERT_TRUE(name && level);
        struct Row {
            const TextField* line;
            bool bold;
        };
        for (const auto& [line, bold] : {Row{name, true}, Row{level, false}}) {
            const std::string text = line->text();
            EXPECT_EQ(line->formatAt(0).color, 0xFF00FFu) << text;
            EXPECT_EQ(line->defaultFormat().bold, bold) << text;
            EXPECT_TRUE(line->filters().empty()) << text;
            if (phone) {
                EXPECT_EQ(line->x(), 5) << text;
                EXPECT_EQ(line->width(), 120) << text;
            }
        }
        EXPECT_FALSE(name->overflows()) << name->text();
        EXPECT_GE(name->letterScale(), readableScale) << name->text();
    }
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

/// On the phone the learning board turns by a swipe across its page, also from a secretary, in a loop, and not by a
/// short one.
TEST(TrainingOnThePhone, TheBoardTurnsItsPagesBySwipesAcrossThem) {
    Player player = enterGame("android");
    setStaff(9);
    openTraining(player);
    const auto pages = [&] { return player.all<ViewScrollHolder>().back(); };
    const auto page = [&] { return pages()->page<Sprite>(pages()->currentIndex()); };
    // Nine secretaries at four a page make three pages. The callbacks ask the pager anew, so they
    // follow the page as it turns; one gives bare ground to swipe from, the other a secretary's
    // cell.
    expectSwipesTurnPages(player, {.name = "the learning board",
                                   .page = [&] { return pages()->currentIndex(); },
                                   .pages = pages()->pageCount(),
                                   .threshold = 136,
                                   .ground = [&] { return groundOf(page().get()); },
                                   .control = [&] { return page()->childAt(0)->stageBounds().center(); }});
}

TEST_P(Training, ATimeThatRunsOutAsksAgainOnlyWhileTheScreenIsShown) {
    Player player = enterGame(GetParam());
    setStaff(1);
    openTraining(player);
    player.receive(inTraining(Long(1), 3000));
    // At 3000 milliseconds the text would end in 3; the last digit is left out so that a second
    // that has already passed does not matter.
    EXPECT_TRUE(player.sees("00:00:0"));
    player.sent();
    player.wait(5s);
    EXPECT_THAT(player.sentIds(), ElementsAre(3801));

    // The same training again, but the screen is left before the time is out. The frames of
    // leaving are read away, so the last check sees just what the countdown might have sent.
    player.receive(inTraining(Long(1), 3000));
    leaveTraining(player);
    player.sent();
    player.wait(5s);
    EXPECT_THAT(player.sent(), IsEmpty());
}

TEST_P(Training, NoSecretaryAndNoVipLeaveABareScreen) {
    Player player = enterGame(GetParam());
    setStaff(0);
    GameConfig::showVip = 0;
    openTraining(player);
    player.receive(gc::GC_SHOW_TRAINING_MODE_DIALOG{});
    player.receive(gc::GC_ONE_KEY_UPDATE_TRAIN{1});
    // Id 1 belongs to nobody in the empty staff, so the message has no secretary to show and must
    // build no zone.
    player.receive(inTraining(Long(1), 0));
    EXPECT_TRUE(player.sees("Vacancy:"));
    EXPECT_THAT(player.texts(), testing::Not(testing::Contains("1 more")));
    EXPECT_THAT(player.all<LearningZoneBase>(), IsEmpty());
    EXPECT_THAT(player.sent(), IsEmpty());
}

TEST_P(Training, ThePracticeTipSpeaksTheClientsLanguage) {
    Player player = enterGame(GetParam());
    openTraining(player);
    tapTrain(player);
    const auto items = player.all<PracticeItem>();
    ASSERT_THAT(items, testing::Not(IsEmpty()));
    for (const auto& item : items) EXPECT_THAT(item->tipsMsgInfo, testing::HasSubstr("(Used to train secretary"));
}

TEST(TabletTraining, TheVipIconStandsForWhatIsNotOnOffer) {
    Player player = enterGame("ipad");
    openTraining(player);
    EXPECT_TRUE(player.named("vipIcon"));
    // Three durations make the icon go, a running training brings it back, and four modes make it
    // go again. The steps rely on this order.
    player.receive(gc::GC_SHOW_TRAINING_PANEL{.durations = std::vector<TrainingTimeInfoData>(3)});
    EXPECT_FALSE(player.named("vipIcon"));
    player.receive(inTraining(secretaryAt(0)->id, 60'000));
    player.wait(1s);
    EXPECT_TRUE(player.named("vipIcon"));
    player.receive(gc::GC_SHOW_TRAINING_MODE_DIALOG{.modes = std::vector<TrainingModeInfoData>(4)});
    EXPECT_FALSE(player.named("vipIcon"));
}

class TrainingGallery : public testing::TestWithParam<TreeAndLanguage> {};
INSTANTIATE_TEST_SUITE_P(, TrainingGallery, bothTreesAndLanguages);

TEST_P(TrainingGallery, BothZones) {
    Player player = enterGame(std::get<0>(GetParam()), std::get<1>(GetParam()));
    openTraining(player);
    // A passing system message would otherwise lie over the shot.
    PromptInfo::hideSystemMessage();
    galleryShot(player.shotName("training-choice"));
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
    tapTrain(player);
    galleryShot(player.shotName("training-running"));
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

TEST_P(TrainingGallery, ALongName) {
    Player player = enterGame(std::get<0>(GetParam()), std::get<1>(GetParam()));
    secretaryAt(1)->name = "Bartholomew Kingsley";
    openTraining(player);
    PromptInfo::hideSystemMessage();
    galleryShot(player.shotName("training-long"));
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

}  // namespace
