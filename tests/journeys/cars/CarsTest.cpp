/*
 * Drives the car screens through the game as a player would and compares the frames sent, the
 * texts shown and the looks drawn. The helpers at the top open a screen or build a server message,
 * and the tests then tap, or push such messages with player.receive to bring about states that the
 * server would not give by itself. Reading player.sent() also empties it, so the order of those
 * calls decides which frames a comparison sees. Phone and tablet share most test bodies and branch
 * on GameConfig where their views differ, the phone showing faces and the tablet panels. Requests
 * carry hexadecimal words: 0000000b is skill 11.
 */
#include <algorithm>
#include <functional>
#include <set>

#include "components/Button.h"
#include "components/ButtonWithTips.h"
#include "components/GameImage.h"
#include "components/InputText.h"
#include "components/Names.h"
#include "components/PageNav.h"
#include "components/TapBar.h"
#include "components/TapItem.h"
#include "lang/Texts.h"
#include "model/ModelWriter.h"
#include "model/PlayerDataLocator.h"
#include "net/message/data/CommonItem.h"
#include "net/message/s2c/MycarGCMessage.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Filter.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "resource/Effect.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "support/Legibility.h"
#include "support/game/Hud.h"
#include "support/game/LabelLooks.h"
#include "support/game/Player.h"
#include "support/game/SwipedPages.h"
#include "support/game/WebGallery.h"
#include "utils/ColorUtil.h"
#include "view/bag/BagItem.h"
#include "view/cars/RideChangeClothView.h"
#include "view/cars/RideChangePropView.h"
#include "view/cars/RideCountPrompt.h"
#include "view/cars/RideGaiZhuangPrompt.h"
#include "view/cars/RideMainView.h"
#include "view/cars/RideSkillIcon.h"
#include "view/cars/RideSkillListView.h"
#include "view/cars/RideSkillRow.h"
#include "view/cars/RideSkillStrengthenView.h"
#include "view/cars/RideSkillSwapPanel.h"
#include "view/cars/RideUpgradePrompt.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/lists/ViewScrollHolder.h"
#include "view/common/tips/TipsPanel.h"

namespace {

using testing::IsEmpty;

// A picture name that climbs out of the folder it is joined to. Its last word is what the test
// looks for among the requested paths.
constexpr const char* outside = "../../../../../../planted";

/// Flushes what was sent.
RideMainView* openCar(Player& player) {
    openFunctionOnAnyTree(player, MainFuncButtonType::RIDE);
    player.wait(300ms);
    player.sent();
    return player.all<RideMainView>().at(0);
}

// Unlike openCar this leaves the sent frames unread, so that a test can still compare the request
// made by opening, 11212.
RideChangePropView* openParts(Player& player) {
    openFunctionOnAnyTree(player, MainFuncButtonType::RIDE_GAI_ZHUANG);
    player.wait(300ms);
    return player.all<RideChangePropView>().at(0);
}

/// The skill list, from the main screen.
RideSkillListView* openSkills(Player& player, RideMainView* car) {
    // The tap's request stays unread here, and a caller can find 11219 in what was sent.
    player.tap(car->skills);
    player.wait(300ms);
    return player.all<RideSkillListView>().at(0);
}

// A car of stage 4 with 3 stars. Attribute i has the value 100 + i, and only the first has a
// bonus, 5, so one message shows a line with a bonus and lines without.
gc::GC_CAR_INFO car(int attributes, std::string picture = "20_1") {
    gc::GC_CAR_INFO info{"Test Car", std::move(picture), 4, 3, 10, 100, {}, 7};
    for (int i = 0; i < attributes; ++i) info.attributes.push_back({401 + i, 100 + i, i == 0 ? 5 : 0});
    return info;
}

// The position of the current part is passed on unchecked, so that a test can point outside the
// list. The bonuses grow by 10 from one to the next, which gives each line its own text: "HP: 20"
// is there only with two or more.
gc::GC_CAR_MODIFY_PANAL parts(int count, int bonuses, int current) {
    gc::GC_CAR_MODIFY_PANAL message{current, {}, {}};
    for (int i = 0; i < count; ++i)
        message.parts.push_back(
            {i + 1, std::to_string(i + 1), "Part " + std::to_string(i), "HP", 403, 10, 20, 150, 100});
    for (int i = 0; i < bonuses; ++i) message.bonuses.push_back({"HP", 403, 10 * (i + 1)});
    return message;
}

// The template ids run on from 801, so the id in a request tells which row was used.
std::vector<CarSkillLevelInfo> items(int count) {
    std::vector<CarSkillLevelInfo> made;
    for (int i = 0; i < count; ++i) made.push_back({"Book", std::to_string(801 + i), 2, 801 + i, 2});
    return made;
}

std::vector<std::string> texts(const auto& fields) {
    std::vector<std::string> read;
    for (const auto& field : fields) read.push_back(field->text());
    return read;
}

/// Looks named "<prefix> <index>".
gc::GC_CAR_CHANGE_PANAL looks(int count, const std::string& prefix) {
    gc::GC_CAR_CHANGE_PANAL message;
    for (int i = 0; i < count; ++i) message.looks.push_back({3000 + i, "21_1", fmt::format("{} {}", prefix, i), 1});
    return message;
}

/// Not on a neighbouring page that waits beside the window.
bool inView(const Node* node) {
    const Rect box = node->stageBounds();
    // Only the horizontal edges are compared, because the pages wait to the left and right of the
    // window.
    return box.x >= 0 && box.x + box.width <= StageManager::stageWidth();
}

class Cars : public testing::TestWithParam<std::string> {
protected:
    Player player = enterGame(GetParam());

    // Searches the paths requested since the game was entered. They are not emptied by
    // player.sent(), so a request made while a screen was opening is found as well.
    bool asked(std::string_view part) const {
        return std::ranges::any_of(player.server().http.requestedPaths,
                                   [&](const std::string& path) { return path.find(part) != std::string::npos; });
    }
};
INSTANTIATE_TEST_SUITE_P(, Cars, bothTrees);

TEST_P(Cars, TheCarIsTrainedToTenStarsAndRaisedAStage) {
    // Tapped directly and not through openCar, which would throw away the opening request compared
    // on the next line.
    tapFunction(player, MainFuncButtonType::RIDE);
    EXPECT_EQ(player.sent(), frames({{11201, ""}}));
    player.wait(300ms);
    RideMainView* view = player.all<RideMainView>().at(0);
    EXPECT_TRUE(player.sees("Cheetah GT"));
    EXPECT_EQ(view->levelLine()->text(), "Lv3 9 Star");
    EXPECT_FALSE(view->stageUp->visible()) << "nine stars";

    player.tap(view->trainings[0]);
    EXPECT_THAT(player.sent(), IsEmpty()) << "the count is asked first";
    player.tap(player.all<RideUpgradePromptBase>().at(0)->okButton);
    // 0x32 is 50, the count with which the prompt opens and which was confirmed unchanged.
    EXPECT_EQ(player.sent(), frames({{11231, "00000032"}}));
    EXPECT_TRUE(player.sees("EXP +2000")) << "the result pops up";
    EXPECT_EQ(view->levelLine()->text(), "Lv3 10 Star");
    EXPECT_TRUE(view->stageUp->visible());

    player.wait(2s);
    // The second and third trainings ask for no count, so their requests go out with the tap
    // itself.
    player.tap(view->trainings[1]);
    player.tap(view->trainings[2]);
    EXPECT_EQ(player.sent(), frames({{11204, ""}, {11205, ""}}));

    // Other effects may be playing on the screen already, so only the difference from this number
    // is judged.
    const std::size_t effects = player.all<Effect>().size();
    player.tap(view->stageUp);
    EXPECT_EQ(player.sent(), frames({{11206, ""}}));
    EXPECT_EQ(view->levelLine()->text(), "Lv4 0 Star");
    EXPECT_TRUE(player.sees("Storm RS"));
    EXPECT_EQ(player.all<Effect>().size(), effects + (GameConfig::isPhone() ? 0 : 1)) << "the tablet's stage-up effect";
    // A result of 0 must start no effect. After two seconds the one from the stage-up has ended
    // too, and the number is back where it began.
    player.receive(gc::GC_CAR_UPDATE_STAGE{0});
    player.wait(2s);
    EXPECT_EQ(player.all<Effect>().size(), effects) << "played once; 0 plays nothing";
}

/// The car's picture, as the HUD's button opens the screen, stands in the middle of its room, the free room halved
/// and its remainder dropped: on the phone 544 wide from x 48 and 407 high from y 143, on the tablet (19, 97), 292 by
/// 297.
// The car's level line is white and bold, with no outline, over the car's dark frame, as is the tablet's name there;
// the phone's name stands over the light face above the frame.
TEST_P(Cars, TheLevelLineStandsWhiteAndBoldAlone) {
    openCar(player);
    player.receive(car(8));
    const TextField *name = nullptr, *level = nullptr;
    for (const TextField* field : player.all<TextField>()) {
        if (field->text() == "Test Car") name = field;
        // car() gives stage 4, which the level line writes as "Lv4"; the number of stars after it
        // does not matter here.
        if (field->text().starts_with("Lv4")) level = field;
    }
    ASSERT_TRUE(name && level);
    for (const TextField* line : {name, level}) {
        EXPECT_EQ(line->formatAt(0).color, 0xFFFFFFu) << line->text();
        EXPECT_TRUE(line->formatAt(0).bold) << line->text();
    }
    EXPECT_THAT(level->filters(), IsEmpty());
    if (!GameConfig::isPhone()) EXPECT_THAT(name->filters(), IsEmpty());
}

TEST_P(Cars, ThePictureStandsInTheMiddleOfItsRoom) {
    const Rect room = GameConfig::isPhone() ? Rect{48, 143, 544, 407} : Rect{19, 97, 292, 297};
    tapFunction(player, MainFuncButtonType::RIDE);
    player.wait(300ms);
    const RideMainView* view = player.all<RideMainView>().at(0);
    const Node* holder = view->picture();
    const Size size = holder->localBounds().size();  // of the picture, at the holder's corner
    ASSERT_GT(size.height, 0);
    // The room left over is halved and rounded down. A picture 301 wide on the phone leaves 243,
    // half of which is 121.5, so it stands at 48 + 121 = 169.
    EXPECT_EQ(holder->x(), room.x + std::floor((room.width - size.width) / 2));
    EXPECT_EQ(holder->y(), room.y + std::floor((room.height - size.height) / 2));
}

TEST_P(Cars, TheGoldCountIsHeldFromOneToFifty) {
    player.tap(openCar(player)->trainings[0]);
    player.sent();
    InputText* field = player.all<RideCountPrompt>().at(0)->field();
    EXPECT_EQ(field->text(), "50");
    // A count over 50 falls to 50, 0 is raised to 1, and a leading zero is dropped.
    for (const auto& [typed, shown] : {std::pair{"75", "50"}, {"0", "1"}, {"07", "7"}, {"999", "50"}, {"12", "12"}}) {
        // The whole text is selected first, so that what is typed replaces the old count instead
        // of being added to it.
        field->setSelection(0, field->length());
        field->inputText(typed, "");
        EXPECT_EQ(field->text(), shown) << typed;
    }
    // The tap gives the field the keyboard. With the text selected, the backspace clears it in one
    // stroke, and an empty field falls back to the least count.
    player.tap(field);
    field->setSelection(0, field->length());
    player.type("\b");
    EXPECT_EQ(field->text(), "1") << "cleared";
    player.tap(player.all<RideUpgradePromptBase>().at(0)->cancelButton);
    EXPECT_THAT(player.sent(), IsEmpty());
    // The field was left at 1 by the cancelled prompt, so finding 50 shows that the old count was
    // not kept.
    player.tap(player.all<RideMainView>().at(0)->trainings[0]);
    EXPECT_EQ(player.all<RideCountPrompt>().at(0)->field()->text(), "50") << "every close starts again";
}

TEST_P(Cars, ShorterListsBlankWhatTheLongerOnesShowed) {
    RideMainView* view = openCar(player);
    player.receive(car(8));
    EXPECT_EQ(view->attribute(7)->text().empty(), false);
    // The trees write the bonus differently: the tablet puts a space and full-width brackets
    // around it.
    EXPECT_EQ(view->attribute(0)->text(), GameConfig::isPhone() ? "COM ATK:100(+5)" : "COM ATK:100 （+5）");
    player.receive(car(2));
    for (int line = 2; line < RideMainView::ATTRIBUTES; ++line) EXPECT_EQ(view->attribute(line)->text(), "") << line;
    player.receive(gc::GC_CAR_INFO_SKILL_PANAL{});
    // With no skills the phone hides the button and leaves it enabled, while the tablet keeps it
    // in sight and disables it.
    EXPECT_EQ(view->skills->visible(), !GameConfig::isPhone()) << "no skills";
    EXPECT_EQ(view->skills->enable(), GameConfig::isPhone());
    // An icon's place may hold a null pointer, so it is tested before its skill is read.
    EXPECT_TRUE(std::ranges::none_of(view->skillIcons(), [](const auto& icon) { return icon && icon->skill(); }));
    player.receive(gc::GC_CAR_SKILL_PANAL{});
    EXPECT_EQ(player.all<RideSkillListView>().at(0)->rows->count(), 0);

    player.receive(parts(6, 6, 5));
    player.wait(300ms);
    RideChangePropView* ring = player.all<RideChangePropView>().at(0);
    // The arc covers 60 degrees for each part before the current one, so index 5 gives 300.
    EXPECT_DOUBLE_EQ(ring->sector->degrees(), 300);
    // Index 4 in a list of two parts has no cell. The arc must then be empty, and neither the four
    // unused cells nor the longer list's bonus of 20 may remain.
    player.receive(parts(2, 1, 4));
    for (int cell = 2; cell < RideChangePropView::PARTS; ++cell) EXPECT_FALSE(ring->cells[std::size_t(cell)]->record());
    EXPECT_DOUBLE_EQ(ring->sector->degrees(), 0) << "an index outside the list draws no arc";
    EXPECT_TRUE(player.sees("HP: 10"));
    EXPECT_FALSE(player.sees("HP: 20"));

    player.receive(gc::GC_CAR_SKILL_LEVEL_PANAL{11, 2, 150, 100, "Flame", 3, items(3)});
    player.wait(300ms);
    RideSkillStrengthenView* enhance = player.all<RideSkillStrengthenView>().at(0);
    // The same window gets one item after three, so its second and third rows have to be blanked,
    // with their buttons disabled.
    player.receive(gc::GC_CAR_SKILL_LEVEL_PANAL{11, 2, 150, 100, "Flame", 3, items(1)});
    EXPECT_EQ(enhance->upgradeItems[0]->getItemId(), 801);
    EXPECT_EQ(enhance->upgradeItems[2]->getItemId(), 0);
    EXPECT_FALSE(enhance->upgradeItems[2]->use->enable());
    player.tap(enhance->upgradeItems[2]->use);
    EXPECT_THAT(player.sent(), IsEmpty()) << "a blank row's Use does nothing";
    player.tap(enhance->upgradeItems[0]->use);
    // The skill is 11 (0x0b) and the item 801 (0x321), the first that items() makes.
    EXPECT_EQ(player.sent(), frames({{11223, "0000000b 00000321"}}));
}

TEST_P(Cars, PicturesThatWouldLeaveTheirRootLoadNothing) {
    openCar(player);
    // The planted name is tried in three places: as the car's picture, as a look's and as the
    // picture of a skill item.
    player.receive(car(1, outside));
    player.receive(gc::GC_CAR_CHANGE_PANAL{{{1, outside, "Bad", 1}, {2, "24_1", "Good", 1}}});
    player.wait(1s);
    player.receive(gc::GC_CAR_SKILL_LEVEL_PANAL{11, 2, 1, 3, "Flame", 3, {{"Bad", outside, 1, 7, 2}}});
    player.wait(1s);
    EXPECT_FALSE(asked("planted"));
    // This look came in the same message as a planted one. Its request proves that pictures were
    // being loaded at all; without it, the missing request above would show nothing.
    EXPECT_TRUE(asked("ride/24_1.png")) << "a name inside the root loads";
}

TEST_P(Cars, ALookIsAskedAboutAndWornButALockedOneIsNot) {
    player.tap(openCar(player)->looks);
    EXPECT_EQ(player.sent(), frames({{11207, ""}}));
    player.wait(300ms);
    const bool phone = GameConfig::isPhone();
    // The cells are read from the view at each call, so that a count after turning the page or
    // after a new list is that of the cells then in use. The two views are unrelated here and are
    // joined through the cells' base class.
    const auto cells = [&] {
        std::vector<RideClothItemBase*> shown;
        if (phone)
            for (const auto& cell : player.all<RideChangeClothView>().at(0)->cells()) shown.push_back(cell);
        else
            for (const auto& cell : player.all<WebRideChangeClothView>().at(0)->cells()) shown.push_back(cell);
        return shown;
    };
    // On the phone each cell has its own Alter button. The tablet has one for the whole view,
    // which acts on the selected cell, so the cell is tapped first, and that tap asks for the
    // tooltip of an open look as well.
    const auto alter = [&](std::size_t cell) {
        if (phone) return player.tap(player.all<RideChangeClothView>().at(0)->cells().at(std::size_t(cell))->alter);
        player.tap(cells()[cell]);
        player.tap(player.all<WebRideChangeClothView>().at(0)->alter);
    };
    EXPECT_EQ(std::ranges::count_if(cells(), [](auto* cell) { return cell->visible(); }), 6);

    // A locked look must send nothing, neither for its tooltip nor for being worn. On the tablet
    // alter() taps the cell once more before the button.
    player.tap(cells()[5]);  // Night Cruiser, locked
    alter(5);
    EXPECT_THAT(player.sent(), IsEmpty());

    player.tap(cells()[1]);
    // 0xbba is 3002, the id of the second look.
    EXPECT_EQ(player.sent(), frames({{11229, "00000bba"}})) << "a press asks for the tooltip";
    EXPECT_TRUE(player.sees("Storm RS"));
    EXPECT_TRUE(player.sees("COM ATK: 50 （+5）")) << "the look's tooltip";

    TipsPanel::getInstance()->hide();
    if (phone) {
        const Rect first = cells()[0]->stageBounds();
        // The swipe begins four pixels beyond the first cell and half way down it, because a touch
        // that begins on a look is a press for its tooltip.
        const Point middle{first.x + first.width + 4, first.y + first.height / 2};  // between the cells
        player.swipe(middle, middle - Point{400, 0}, 1s);
    } else {
        player.all<WebRideChangeClothView>().at(0)->nav->clickRight();
    }
    player.wait(1s);
    // A page holds six looks, so of the server's seven one is left for the second page.
    EXPECT_EQ(std::ranges::count_if(cells(), [](auto* cell) { return cell->visible(); }), 1) << "the seventh look";

    // The empty list arrives while the second page is shown, and the next list has one look only.
    // Its cell must be reachable again, which alter(0) checks.
    player.receive(gc::GC_CAR_CHANGE_PANAL{});
    EXPECT_EQ(std::ranges::count_if(cells(), [](auto* cell) { return cell->visible(); }), 0) << "an empty list";
    player.receive(gc::GC_CAR_CHANGE_PANAL{{{3002, "21_1", "Storm RS", 1}}});
    player.sent();
    alter(0);
    EXPECT_EQ(player.sent(), phone ? frames({{11209, "00000bba"}}) : frames({{11229, "00000bba"}, {11209, "00000bba"}}))
        << "the tablet's tap on a cell both asks and selects";
}

TEST_P(Cars, ALongListOfLooksMakesOnlyThePagesBesideTheShownOneAndTheKeptPagesShowTheNewLooks) {
    player.tap(openCar(player)->looks);
    player.wait(300ms);
    const bool phone = GameConfig::isPhone();
    const auto names = [&] {
        std::vector<std::string> shown;
        // A cell counts only when it is visible and has a record, so blanked cells at the end of a
        // page add no name.
        const auto add = [&](const RideClothItemBase* cell) {
            if (cell->visible() && cell->record()) shown.push_back(cell->record()->name);
        };
        if (phone)
            for (const auto& cell : player.all<RideChangeClothView>().at(0)->cells()) add(cell);
        else
            for (const auto& cell : player.all<WebRideChangeClothView>().at(0)->cells()) add(cell);
        return shown;
    };
    player.receive(looks(1, "A"));
    player.wait(1s);
    // The number of live objects is the measure of what was made. One page and three pages give
    // two points to compare the long list with.
    const int onePage = Object::liveCount();
    player.receive(looks(18, "B"));  // three pages on the phone, which the pager all holds
    player.wait(1s);
    const int threePages = Object::liveCount();
    player.receive(looks(600, "C"));  // a hundred
    player.wait(1s);
    // Going from 18 to 600 looks may cost less than two more pages did. The floor of 50 keeps the
    // limit from falling to zero where the step to three pages made hardly any new objects; a view
    // that built its hundred pages would go far beyond either.
    EXPECT_LT(Object::liveCount() - threePages, std::max(threePages - onePage, 50))
        << "a page beside the shown one is made, not every page of the list";
    EXPECT_EQ(names(), (std::vector<std::string>{"C 0", "C 1", "C 2", "C 3", "C 4", "C 5"}));

    if (phone) {
        const Rect first = player.all<RideChangeClothView>().at(0)->cells().at(0)->stageBounds();
        const Point middle{first.x + first.width + 4, first.y + first.height / 2};
        player.swipe(middle, middle - Point{400, 0}, 1s);
    } else {
        player.all<WebRideChangeClothView>().at(0)->nav->clickRight();
    }
    player.wait(1s);
    EXPECT_EQ(names(), (std::vector<std::string>{"C 6", "C 7", "C 8", "C 9", "C 10", "C 11"}))
        << "a page kept from the shorter list shows the new looks";
}

TEST_P(Cars, PartsAreConvertedOnceAndManyTimes) {
    RideChangePropView* ring = openParts(player);
    EXPECT_EQ(player.sent(), frames({{11212, ""}}));
    // Two parts lie before the third, at 60 degrees each.
    EXPECT_DOUBLE_EQ(ring->sector->degrees(), 120) << "the current part is the third";
    player.tap(ring->conversions[0]);
    EXPECT_EQ(player.sent(), frames({{11214, ""}}));
    player.tap(ring->conversions[1]);
    EXPECT_EQ(player.sent(), frames({{11215, ""}}));
    player.wait(300ms);
    const auto prompt = player.all<RideGaiZhuangPromptBase>().at(0);
    EXPECT_EQ(player.all<RideCountPrompt>().at(0)->field()->text(), "20")
        << "the server's most, which the diamonds allow";
    player.tap(prompt->okButton);
    // 0x14 is the 20 that the prompt offered.
    EXPECT_EQ(player.sent(), frames({{11217, "00000014"}}));
}

// A part's name and level on its cell are white, with a black glow of blur 2 and strength 5; a conversion button's
// caption is white, bold, of 16 on the phone and 13 on the tablet, centred under it in 80 and 60, on a second line
// where one does not hold it, and with no outline.
TEST_P(Cars, ThePartsCellsAndTheConversionsWriteAsTheScreenGivesThem) {
    RideChangePropView* ring = openParts(player);
    const bool phone = GameConfig::isPhone();
    for (const Button* conversion : ring->conversions) {
        // The caption lies beside the button and not inside it, so it is looked for among the
        // children of the button's parent.
        const Sprite* button = conversion->parent();
        const TextField* caption = nullptr;
        for (const Node* child : button->children())
            if (const auto* line = dynamic_cast<const TextField*>(child)) caption = line;
        ASSERT_TRUE(caption);
        const std::string text = caption->text();
        const TextFormat& format = caption->formatAt(0);
        EXPECT_EQ(format.size, phone ? 16 : 13) << text;
        EXPECT_TRUE(format.bold) << text;
        EXPECT_EQ(format.color, 0xFFFFFFu) << text;
        EXPECT_THAT(caption->filters(), IsEmpty()) << text;
        // The caption's middle is compared with the button's in their common parent, so no
        // conversion of coordinates is needed.
        const double room = phone ? 80 : 60, middle = conversion->x() + conversion->width() / 2;
        EXPECT_LE(caption->width(), room) << text;
        EXPECT_NEAR(caption->x() + caption->width() / 2, middle, 0.5) << text;
        EXPECT_GE(caption->y(), conversion->y() + conversion->height()) << text;
        EXPECT_FALSE(caption->overflows()) << text;
        EXPECT_GE(caption->letterScale(), 0.82) << text;
        // Neither an ellipsis nor a hyphen may appear: a caption that does not fit on one line
        // goes on to the second at a space and is not cut.
        EXPECT_EQ(text.find("…"), std::string::npos) << text;
        EXPECT_EQ(text.find('-'), std::string::npos) << "whole words: " << text;
    }
    const Filters outline{GlowFilter{.color = 0x000000, .alpha = 1, .blurX = 2, .blurY = 2, .strength = 5}};
    for (const Ref<PropItem>& cell : ring->cells) {
        // The count makes sure that both texts of a cell were found; a loop over no texts would
        // pass without checking anything.
        int lines = 0;
        for (const Node* child : cell->children())
            if (const auto* line = dynamic_cast<const TextField*>(child)) {
                ++lines;
                EXPECT_EQ(line->formatAt(0).color, 0xFFFFFFu) << line->text();
                EXPECT_EQ(line->formatAt(0).size, GameConfig::isPhone() ? 16 : 13) << line->text();
                EXPECT_EQ(line->filters(), outline) << line->text();
            }
        EXPECT_EQ(lines, 2);
    }
}

TEST_P(Cars, TheAffordableCountDividesByTheServersCost) {
    openParts(player);
    // The count is the diamonds divided by the cost, held between 1 and the server's most. 35 / 5
    // gives 7, 1000 / 10 is capped at 10, and 9 / 10 is raised from 0 to 1, as is a most of 0. A
    // cost of 0 must not divide: 35 then gives 3, as a cost of 10 would.
    for (const auto& [diamonds, cost, most, shown] :
         {std::tuple{35, 5, 10, "7"}, {35, 0, 10, "3"}, {1000, 10, 10, "10"}, {9, 10, 10, "1"}, {500, 10, 0, "1"}}) {
        // The diamonds are set before the message arrives, because the prompt works out its count
        // from them when it is filled.
        PlayerDataLocator::edit(ModelWriter())->humanInfo->allBond.set(diamonds);
        player.receive(gc::GC_CAR_MODIFY_ONEKEY_PANAL{0, cost, most});
        EXPECT_EQ(player.all<RideCountPrompt>().at(0)->field()->text(), shown)
            << diamonds << " " << cost << " " << most;
    }
}

TEST_P(Cars, SkillsAreEnhancedResetAndLeftTheWayTheyCame) {
    RideMainView* view = openCar(player);
    if (GameConfig::isPhone()) {
        EXPECT_TRUE(player.sees("Car's Skills: 2"));
    } else {
        const auto& icons = view->skillIcons();
        EXPECT_TRUE(icons[1]->skill());
        EXPECT_FALSE(icons[2]->skill()) << "a lock";
    }
    RideSkillListView* list = openSkills(player, view);
    EXPECT_EQ(player.sent(), frames({{11219, ""}}));
    EXPECT_EQ(list->rows->count(), 3);
    // The third place is locked, so its row has no button to enhance with and names the car level
    // that opens it.
    EXPECT_FALSE(list->rows->row(2)->button->visible()) << "the locked place";
    EXPECT_TRUE(player.sees("20Lv Car unlocked"));
    EXPECT_TRUE(player.sees(GameConfig::isPhone() ? "Skill1Lv:8（60%）" : "Skill1Lv: 8（60%）"));

    player.tap(list->rows->row(0)->button);
    player.wait(600ms);
    RideSkillStrengthenView* enhance = player.all<RideSkillStrengthenView>().at(0);
    EXPECT_EQ(player.sent(), frames({{11221, "0000000b"}}));
    player.tap(enhance->upgradeItems[0]->use);
    EXPECT_EQ(player.sent(), frames({{11223, "0000000b 00000321"}}));

    // The second tab holds the reset. Its content is asked for only when the tab is first chosen,
    // here with 11224.
    player.tap(enhance->tabs->itemList().at(1).get());
    EXPECT_EQ(player.sent(), frames({{11224, "0000000b"}}));
    EXPECT_TRUE(player.sees("Jr. Tonic*3"));
    player.tap(enhance->resetItems[0]->use);
    // 0x324 is 804, the item in the reset tab's first row.
    EXPECT_EQ(player.sent(), frames({{11226, "0000000b 00000324"}}));
    player.tap(enhance->resetIcon);
    EXPECT_EQ(player.sent(), frames({{11227, "0000000b"}}));
    EXPECT_TRUE(player.sees("Raises the attack of the whole team in the first round."));
    player.tap(enhance->tabs->itemList().at(1).get());
    EXPECT_THAT(player.sent(), IsEmpty()) << "the selected tab";

    if (GameConfig::isPhone()) {
        player.tap(player.all<BaseFace>().back()->backBtn);
    } else {
        player.tap(player.all<BasePanel>().back()->closeBtn);
    }
    // Going back asks again for the screen underneath, first the skill list and then the car, so
    // that they show what the enhancing changed.
    EXPECT_EQ(player.sent(), frames({{11219, ""}}));
    player.wait(600ms);
    if (GameConfig::isPhone()) {
        player.tap(player.all<BaseFace>().back()->backBtn);
    } else {
        player.tap(player.all<BasePanel>().back()->closeBtn);
    }
    EXPECT_EQ(player.sent(), frames({{11201, ""}}));
}

/// The texts that the node itself holds, not those of its buttons or icons.
std::vector<const TextField*> ownLines(const Sprite* node) {
    std::vector<const TextField*> lines;
    for (const Node* child : node->children())
        if (const auto* line = dynamic_cast<const TextField*>(child)) lines.push_back(line);
    return lines;
}

// The open skills get the ids 11, 12 and on and qualities from 2 upwards, the closed places the
// levels 20, 30 and on. The item is always 807, the book that the bag test uses.
gc::GC_CAR_SKILL_ITEM_PANAL skillItem(int open, int closed) {
    gc::GC_CAR_SKILL_ITEM_PANAL message;
    for (int i = 0; i < open; ++i) message.skills.push_back({"Flame Start", "1", 2 + i, "", 8, 60, 100, 11 + i});
    for (int i = 0; i < closed; ++i) message.closedPlaces.push_back({std::to_string(20 + 10 * i)});
    message.itemId = 807;
    return message;
}

// The skills' names and grades stand in their quality's colour and the level and locked lines in white, none outlined
// or bold: on the list, in the skill item window and on the enhance screen, with its items' names.
TEST_P(Cars, TheSkillsNamesAndLinesStandInTheirColoursAlone) {
    RideSkillListView* list = openSkills(player, openCar(player));
    // Pointers to the texts are gathered from three screens and read only at the end, so the list
    // and the window have to stay alive while the next ones open over them.
    std::vector<const TextField*> lines;
    for (int i = 0; i < list->rows->count(); ++i) {
        std::ranges::copy(ownLines(list->rows->row(i)), back_inserter(lines));
        std::ranges::copy(ownLines(list->rows->row(i)->icon.get()), back_inserter(lines));
    }
    player.receive(skillItem(2, 1));
    player.wait(300ms);
    const auto window = player.all<RideSkillSwapPanelBase>().at(0);
    for (int i = 0; i < window->rows->count(); ++i) {
        std::ranges::copy(ownLines(window->rows->row(i)), back_inserter(lines));
        std::ranges::copy(ownLines(window->rows->row(i)->icon.get()), back_inserter(lines));
    }
    player.receive(gc::GC_CAR_SKILL_LEVEL_PANAL{11, 8, 60, 100, "Iron Shell", 3, items(3)});
    player.receive(gc::GC_CAR_SKILL_RARITY_PANAL{11, "Storm Guard", "1", 5, items(2)});
    player.wait(300ms);
    RideSkillStrengthenView* enhance = player.all<RideSkillStrengthenView>().at(0);
    std::ranges::copy(ownLines(enhance->resetIcon.get()), back_inserter(lines));
    for (const auto& item : enhance->upgradeItems) std::ranges::copy(ownLines(item), back_inserter(lines));
    for (const auto& item : enhance->resetItems) std::ranges::copy(ownLines(item), back_inserter(lines));
    int names = 0;
    // The names lie deeper than the direct children that ownLines looks at, so the whole screen is
    // searched. It is a std::function because a lambda cannot call itself by its own name.
    std::function<void(const Sprite*)> findNames = [&](const Sprite* under) {
        for (const Node* child : under->children()) {
            if (const auto* line = dynamic_cast<const TextField*>(child);
                line && (line->text() == "Iron Shell" || line->text() == "Storm Guard"))
                lines.push_back(line), ++names;
            if (const auto* holder = dynamic_cast<const Sprite*>(child)) findNames(holder);
        }
    };
    findNames(enhance);
    EXPECT_EQ(names, 2) << "the upgrade and the reset tab's names";
    const std::set<Color> colours{0xFFFFFF, 0x22AB37, 0x00B6FE, 0xFF00FF, 0xFF6500};
    int shown = 0;
    for (const TextField* line : lines) {
        // Blank rows keep their empty text fields, which have no colour to judge.
        if (line->text().empty()) continue;
        ++shown;
        EXPECT_THAT(line->filters(), IsEmpty()) << line->text();
        EXPECT_FALSE(line->formatAt(0).bold) << line->text();
        EXPECT_TRUE(colours.contains(line->formatAt(0).color)) << line->text();
    }
    // The sum is 20. A fixed number keeps the loop from passing on screens that drew too little,
    // and shows when a line was added that is not gathered as meant.
    EXPECT_EQ(shown, 5 + 2 + 3 + 2 + 3 + 2 + 2 + 1) << "the rows' lines and grades, the items', the tabs' names";
}

// The attribute lines are white and the bonus line the text field's black, at the sizes given, with no edge drawn
// round them: they stand on a ground of their own, on which the white, the black and the bonus's green all read.
TEST_P(Cars, TheAttributesAndTheBonusLineStandPlainOnAGroundOnWhichTheyRead) {
    const bool phone = GameConfig::isPhone();
    RideMainView* car = openCar(player);
    std::vector<const TextField*> lines{car->bonusLine()};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(drawnLook(car->attribute(i)), phone ? "22 0xFFFFFF" : "14 0xFFFFFF") << car->attribute(i)->text();
        lines.push_back(car->attribute(i));
    }
    const TextField* bonus = car->bonusLine();
    EXPECT_EQ(drawnLook(bonus), phone ? "24 0x000000" : "14 0x000000");
    // The line changes colour within itself: its first character is judged as black above, and its
    // last belongs to the bonus, in green.
    EXPECT_EQ(bonus->formatAt(bonus->length() - 1).color, 0x00FF00u) << bonus->text();
    // A text may be measured more than once, on different ground, and the lowest ratio counts. The
    // lines are matched by their words, so an equal text elsewhere on the screen is counted in.
    std::map<std::string, double> worst;
    for (const InkOnGround& one : measureInks())
        for (const TextField* line : lines)
            if (one.text == line->text())
                worst[one.text] = std::min(worst.contains(one.text) ? worst[one.text] : 99.0, one.ratio);
    for (const TextField* line : lines) {
        // The check has to come before the map is read: operator[] would add a missing text with a
        // ratio of 0 and hide that it was never measured.
        ASSERT_TRUE(worst.contains(line->text())) << line->text();
        EXPECT_GE(worst[line->text()], leastContrast) << line->text();
    }
}

// The buttons of the car's screens take their skins and the labels their Parts give: Change white on both trees and
// Skill white on the tablets, each at the tree's size; every other label the button's own dark brown. The phone's skill
// rows lie on the blue frame and its enhance tabs are the tab bar's own.
TEST_P(Cars, TheButtonsRowsAndTabsTakeTheLooksGivenThem) {
    const bool phone = GameConfig::isPhone();
    const int size = phone ? 24 : 16;
    const Color brown = ColorUtil::DefaultButtonTextColor;
    RideMainView* car = openCar(player);
    // The buttons are paired with the colour expected of their label while the screens are opened
    // one after another, and are judged together in one loop below.
    std::vector<std::pair<const Button*, Color>> buttons{
        {car->looks.get(), 0xFFFFFF}, {car->skills.get(), phone ? brown : 0xFFFFFF}, {car->stageUp.get(), brown}};
    RideSkillListView* list = openSkills(player, car);
    ASSERT_GT(list->rows->count(), 0);
    for (int i = 0; i < list->rows->count(); ++i) {
        const RideSkillRow* row = list->rows->row(i);
        if (row->button->visible()) buttons.emplace_back(row->button.get(), brown);  // Enhance
        if (!phone) continue;
        // Adds one for every nine-slice child that uses the blue frame, so a row with no frame and
        // a row with two both fail.
        int grounds = 0;
        for (const Node* child : row->children())
            if (const auto* frame = dynamic_cast<const NineSlice*>(child))
                grounds += frame->image() == EmbedResource::getEmbedResource("blueRect").get();
        EXPECT_EQ(grounds, 1) << "row " << i;
    }
    player.receive(skillItem(2, 1));
    player.wait(300ms);
    const auto window = player.all<RideSkillSwapPanelBase>().at(0);
    for (int i = 0; i < window->rows->count(); ++i)
        if (window->rows->row(i)->button->visible()) buttons.emplace_back(window->rows->row(i)->button.get(), brown);
    player.receive(gc::GC_CAR_SKILL_LEVEL_PANAL{11, 8, 60, 100, "Iron Shell", 3, items(3)});
    player.wait(300ms);
    RideSkillStrengthenView* enhance = player.all<RideSkillStrengthenView>().at(0);
    for (const auto& item : enhance->upgradeItems) buttons.emplace_back(item->use.get(), brown);  // Use
    for (const auto& [button, ink] : buttons) {
        ASSERT_TRUE(button->getLabel()) << button->label();
        const TextFormat& look = button->getLabel()->formatAt(0);
        EXPECT_EQ(look.color, ink) << button->label();
        EXPECT_EQ(look.size, size) << button->label();
        EXPECT_TRUE(look.bold) << button->label();
        EXPECT_FALSE(button->getLabel()->overflows()) << button->label();
        // Letters can be made smaller by the text field or by scaling the label, so the two
        // factors are multiplied before they are compared with the least readable scale.
        EXPECT_GE(button->getLabel()->letterScale() * button->getLabel()->scaleX(), readableScale) << button->label();
    }
    const Image* selected = EmbedResource::getEmbedResource(phone ? "jingjichangSelected" : "webTapBarSelected").get();
    const Image* unselected =
        EmbedResource::getEmbedResource(phone ? "jingjichangUnselected" : "webTapbarUnselected").get();
    ASSERT_EQ(enhance->tabs->itemList().size(), 2u);
    for (const auto& tab : enhance->tabs->itemList()) {
        const Bitmap* skin = nullptr;
        for (const Node* child : tab->children())
            if (const auto* picture = dynamic_cast<const Bitmap*>(child)) skin = picture;
        ASSERT_TRUE(skin) << tab->label();
        // The tab that is selected when the screen opens must have the other skin than its
        // neighbour, so both skins are seen without a tap.
        EXPECT_EQ(skin->image(), tab->selected() ? selected : unselected) << tab->label();
    }
}

// The skill item window's rows, and the tablet list's, are parted by a thin white line: one between each two rows,
// none under the last.
TEST_P(Cars, AThinWhiteLineStandsBetweenTheSkillRowsAndNotUnderTheLast) {
    RideSkillListView* list = openSkills(player, openCar(player));
    player.wait(300ms);
    const auto linesOf = [](const RowList<RideSkillRow>& rows) {
        std::vector<Rect> lines;
        for (int i = 0; i < rows.count(); ++i)
            for (const Node* child : rows.row(i)->children())
                if (typeid(*child) == typeid(Shape) && child->visible()) lines.push_back(child->stageBounds());
        return lines;
    };
    // Below all of one row, its icon and its button, and above all of the next.
    const auto expectBetween = [&](const RowList<RideSkillRow>& rows, const std::string& name) {
        // There is one line fewer than there are rows, so line i has to lie between row i and row
        // i + 1.
        const std::vector<Rect> lines = linesOf(rows);
        ASSERT_EQ(lines.size(), std::size_t(rows.count() - 1)) << name;
        const auto bottom = [](const RideSkillRow* row) {
            return std::max(row->icon->stageBounds().bottom(), row->button->stageBounds().bottom());
        };
        const auto top = [](const RideSkillRow* row) {
            return std::min(row->icon->stageBounds().y, row->button->stageBounds().y);
        };
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const double middle = lines[i].center().y;
            EXPECT_GT(middle, bottom(rows.row(int(i)))) << name << ", line " << i;
            EXPECT_LT(middle, top(rows.row(int(i) + 1))) << name << ", line " << i;
        }
    };
    if (!GameConfig::isPhone()) expectBetween(*list->rows, "the list");
    // Three rows, then one, then three again. The single row must lose the lines of the longer
    // list, since 1 - 1 leaves none, and the last list must get them back.
    for (const auto& [open, closed] : {std::pair{2, 1}, {1, 0}, {3, 0}}) {
        player.receive(skillItem(open, closed));
        player.wait(300ms);
        const auto window = player.all<RideSkillSwapPanelBase>().at(0);
        ASSERT_EQ(window->rows->count(), open + closed);
        expectBetween(*window->rows, fmt::format("the window of {} rows", open + closed));
    }
}

TEST_P(Cars, TheSkillBookOfTheBagIsUsedOnASkill) {
    tapFunction(player, MainFuncButtonType::BAG);
    player.wait(300ms);
    // Finds the cell anew at each call, since turning a page moves the cells. A cell on a
    // neighbouring page has data too but cannot be tapped, hence the inView.
    const auto book = [&]() -> BagItem* {
        for (BagItem* cell : player.all<BagItem>())
            if (cell->data() && cell->data()->templateId == 807 && inView(cell)) return cell;
        return nullptr;
    };
    // Swipes at most twice and stops as soon as the book is in sight. The swipe begins on a cell,
    // so a tip that it may have opened is put away before the next look.
    for (int page = 0; page < 2 && !book(); ++page) {
        const Point start = player.all<BagItem>().at(0)->stageBounds().center();
        player.swipe(start, start - Point{GameConfig::isPhone() ? 400.0 : 300.0, 0});
        player.wait(1s);
        TipsPanel::getInstance()->hide();
    }
    ASSERT_TRUE(book());
    player.tap(book());
    player.tap(tr(288));  // Use
    player.wait(300ms);
    player.sent();
    const auto window = player.all<RideSkillSwapPanelBase>().at(0);
    EXPECT_EQ(window->rows->count(), 3);
    // The server's answer is replaced by a refusal, so that the window's behaviour after a failure
    // can be seen; the success is pushed by hand afterwards.
    player.server().replace(MessageType::CG_CAR_SKILL_ITEM_USE, [this](Request&) {
        player.server().push(gc::GC_CAR_SKILL_ITEM_USE{0, "no"});
    });
    player.tap(window->rows->row(1)->button);
    // The second row is skill 12 (0x0c), and 0x327 is the book, 807.
    EXPECT_EQ(player.sent(), frames({{11234, "0000000c 00000327"}}));
    EXPECT_TRUE(window->inShow()) << "a refusal leaves it open";
    player.receive(gc::GC_CAR_SKILL_ITEM_USE{1, ""});
    EXPECT_FALSE(window->inShow());
    // A second success finds the window already closed and must pass without harm.
    player.receive(gc::GC_CAR_SKILL_ITEM_USE{1, ""});
}

TEST_P(Cars, AnotherRoleSeesNothingOfTheLastCar) {
    openCar(player);
    player.receive(car(8));
    // Faces and panels are both cleared, since the car's screen is a face on the phone and a panel
    // on the tablet.
    FaceManager::getInstance()->clearAllFace();
    PanelManager::getInstance()->clearAllPanel();
    player.wait(300ms);
    // The screen is opened through Doors and not by the HUD's button. The empty lines expected
    // below hold only while no car has been received for the new view, so what it shows could come
    // only from the old one.
    if (GameConfig::isPhone()) {
        Doors::open(FaceType::FACE_RIDE, {.move = Opening::Move::JumpOn});
    } else {
        Doors::open(PanelType::PANEL_RIDE_MAIN);
    }
    player.wait(300ms);
    // The view opened last is taken, in case the earlier one still exists.
    RideMainView* view = player.all<RideMainView>().back();
    EXPECT_FALSE(player.sees("Test Car"));
    EXPECT_EQ(texts(std::vector{view->attribute(0), view->attribute(7)}), (std::vector<std::string>{"", ""}));
}

/// What the screen-by-screen gallery cannot reach: the pop-up, the reset tab and a look's tooltip.
/// On the phone the looks turn by a swipe across the gap between two of them, in a loop, and not by a short one: a look
/// itself is pressed for its tooltip.
TEST(CarsOnThePhone, TheLooksTurnBySwipesAcrossTheirPage) {
    Player player = enterGame("android");
    player.tap(openCar(player)->looks);
    player.wait(300ms);
    player.receive(looks(18, "B"));
    player.wait(1s);
    RideChangeClothView* view = player.all<RideChangeClothView>().at(0);
    ViewScrollHolder* pages = swipedPagesOf(player, view);
    ASSERT_TRUE(pages);
    // Worked out at each call from where the first cell stands at that moment, so the swipe still
    // begins between two looks after the pages have turned.
    const auto gap = [&] {
        const Rect first = view->cells().at(0)->stageBounds();
        return Point{first.x + first.width + 4, first.y + first.height / 2};
    };
    expectSwipesTurnPages(player, {.name = "the looks",
                                   .page = [&] { return pages->currentIndex(); },
                                   .pages = pages->pageCount(),
                                   .threshold = 181,
                                   .ground = gap});
}

// The parameter holds the platform and the language together, and std::apply hands them to
// enterGame as separate arguments.
class CarsGallery : public testing::TestWithParam<TreeAndLanguage> {
protected:
    Player player = std::apply(enterGame, GetParam());

    // Waits before the picture is taken, so that the screen has come to rest, and fails when a
    // text on it is clipped, naming the state.
    void shoot(const std::string& state) {
        player.wait(400ms);
        galleryShot(player.shotName("cars-" + state));
        EXPECT_THAT(player.clippedTexts(), IsEmpty()) << state;
    }
};
INSTANTIATE_TEST_SUITE_P(, CarsGallery, bothTreesAndLanguages);
// The suite is instantiated a second time for the web tree, and needs a prefix because two
// instantiations of one suite must differ in name.
INSTANTIATE_TEST_SUITE_P(Web, CarsGallery, webTreeAndLanguages);

// The tablet's looks and skills buttons write their labels in white on their red skins.
TEST(CarsOnTheTablet, TheLooksAndSkillsButtonsWriteInWhite) {
    Player player = enterGame("ipad");
    RideMainView* car = openCar(player);
    for (const Button* button : {car->looks.get(), car->skills.get()}) {
        const TextField* label = nullptr;
        for (const Node* child : button->children())
            if (const auto* line = dynamic_cast<const TextField*>(child)) label = line;
        ASSERT_TRUE(label) << button->label();
        EXPECT_EQ(label->formatAt(0).color, 0xFFFFFFu) << button->label();
    }
}

// A look's name on the tablet is white, of 13 and not bold, centred in 70 on its plate, on one line at 0.82 or more;
// a name too long for that is cut in its middle.
TEST(CarsOnTheTablet, TheLooksNamesAreWhiteOfThirteenAndNotBoldInSeventy) {
    Player player = enterGame("ipad");
    player.tap(openCar(player)->looks);
    player.wait(300ms);
    WebRideChangeClothView* view = player.all<WebRideChangeClothView>().at(0);
    // Run once with the server's names and once with long ones, so that shortening a name is shown
    // to change neither its look nor its place.
    const auto expectNames = [&](const std::string& state) {
        int names = 0;
        for (const auto& cell : view->cells())
            for (const TextField* name : ownLines(cell)) {
                ++names;
                const std::string text = name->text();
                const TextFormat& format = name->formatAt(0);
                EXPECT_EQ(format.color, 0xFFFFFFu) << state << text;
                EXPECT_EQ(format.size, 13) << state << text;
                EXPECT_FALSE(format.bold) << state << text;
                EXPECT_EQ(format.align, Align::Center) << state << text;
                EXPECT_THAT(name->filters(), IsEmpty()) << state << text;
                EXPECT_LE(name->width(), 70) << state << text;
                // The cell is 170 wide, so a centred name has its middle at 85.
                EXPECT_NEAR(name->x() + name->width() / 2, 85, 0.5) << state << text;
                EXPECT_FALSE(name->overflows()) << state << text;
                EXPECT_EQ(name->numLines(), 1) << state << text;
                EXPECT_GE(name->letterScale(), 0.82) << state << text;
            }
        // Six names, one for each cell of the page; without the count, cells that had lost their
        // text would pass.
        EXPECT_EQ(names, 6) << state;
    };
    expectNames("the server's looks: ");
    ASSERT_TRUE(player.sees("Night Cruiser"));
    player.receive(looks(6, "Midnight Thunderbolt"));
    expectNames("long names: ");
    // Only the full name is looked for. The cells still hold one text each, as the count showed,
    // so what they show is the shortened form.
    EXPECT_FALSE(player.sees("Midnight Thunderbolt 0")) << "cut in its middle";
}

// A look's picture stands at half its size in the middle of its cell: on the phone clear of the name above it and of
// the Alter button below it.
TEST_P(Cars, ALooksPictureStandsAtHalfItsSizeInTheMiddleOfItsCell) {
    player.tap(openCar(player)->looks);
    player.wait(300ms);
    std::vector<const RideClothItemBase*> cells;
    if (GameConfig::isPhone()) {
        for (const RideClothItem* cell : player.all<RideChangeClothView>().at(0)->cells()) cells.push_back(cell);
    } else {
        for (const auto& cell : player.all<WebRideChangeClothView>().at(0)->cells()) cells.push_back(cell.get());
    }
    ASSERT_EQ(cells.size(), 6u);
    for (const RideClothItemBase* cell : cells) {
        const GameImage* picture = nullptr;
        for (const Node* child : cell->children())
            if (const auto* image = dynamic_cast<const GameImage*>(child)) picture = image;
        ASSERT_TRUE(picture);
        // A picture that has not loaded has no height, and its middle would say nothing about
        // where the loaded one stands.
        ASSERT_GT(picture->localBounds().height, 0) << "loaded";
        EXPECT_DOUBLE_EQ(picture->scaleX(), 0.5);
        const Rect box = picture->stageBounds(), ground = cell->stageBounds();
        // One unit of the cell as it is drawn on the stage, used as the tolerance. A phone cell of
        // 268 drawn 134 wide gives 0.5.
        const double unit = ground.width / (GameConfig::isPhone() ? 268 : 170);
        EXPECT_NEAR(box.center().x, ground.center().x, unit) << cell->record()->name;
        EXPECT_NEAR(box.center().y, ground.center().y, unit) << cell->record()->name;
        // Only the phone's cells are of this type, with a name above the picture and an Alter
        // button of their own below it; for the tablet's the cast gives null.
        if (const auto* phone = dynamic_cast<const RideClothItem*>(cell)) {
            EXPECT_LE(box.bottom(), phone->alter->stageBounds().y) << cell->record()->name;
            for (const TextField* name : ownLines(cell))
                EXPECT_GE(box.y, name->stageBounds().bottom()) << cell->record()->name;
        }
    }
}

TEST_P(CarsGallery, TheStatesOfTheCarsScreens) {
    RideMainView* view = openCar(player);
    player.tap(view->trainings[1]);
    player.wait(200ms);
    // Taken directly and not through shoot(), whose longer wait would let more of the pop-up pass
    // before the picture.
    galleryShot(player.shotName("cars-trained"));
    player.wait(2s);
    player.tap(view->looks);
    player.wait(300ms);
    const Rect first = GameConfig::isPhone() ? player.all<RideChangeClothView>().at(0)->cells().at(1)->stageBounds()
                                             : player.all<WebRideChangeClothView>().at(0)->cells().at(1)->stageBounds();
    player.tapAt(first.center());
    shoot("look-tip");
    TipsPanel::getInstance()->hide();
    // The message brings up the enhance screen by itself, and the tap then turns it to the reset
    // tab.
    player.receive(gc::GC_CAR_SKILL_RARITY_PANAL{11, "Flame Start", "1", 4, items(2)});
    player.wait(300ms);
    player.tap(player.all<RideSkillStrengthenView>().at(0)->tabs->itemList().at(1).get());
    shoot("skill-reset");
    // openCar starts from the HUD, so the panel and the faces are left before the car is opened
    // again.
    PanelManager::getInstance()->closeCurrentPanel();
    Doors::home();
    player.wait(500ms);
    openSkills(player, openCar(player));
    shoot("skills");
    player.receive(skillItem(2, 1));
    shoot("skill-item");
}

TEST(CarSkillPercent, RoundsHalfUpAndNeverOverflows) {
    // A half is rounded up: 2 of 3 is 66.7 and gives 67, while 1 of 3 gives 33. The result is not
    // capped at 100, as 150 shows, and a need of 0 gives 0 instead of dividing. In the last case
    // 2000000000 * 100 is beyond 32 bits, so the product has to be formed in a wider type to
    // arrive at 200.
    for (const auto& [exp, need, percent] : {std::tuple{60, 100, 60},
                                             {29, 100, 29},
                                             {1, 3, 33},
                                             {2, 3, 67},
                                             {1, 2, 50},
                                             {150, 100, 150},
                                             {5, 0, 0},
                                             {2000000000, 1000000000, 200}}) {
        EXPECT_EQ(skillPercent(exp, need), percent) << exp << "/" << need;
    }
}

}  // namespace
