#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "components/Button.h"
#include "components/ButtonWithTips.h"
#include "components/DropDownMenu.h"
#include "lang/Texts.h"
#include "model/SkyscraperModelLocator.h"
#include "net/message/data/CommonItem.h"
#include "net/message/s2c/ItemGCMessage.h"
#include "net/message/s2c/SkyscraperGCMessage.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "resource/Effect.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "standin/StandInServer.h"
#include "standin/scripts/BagScript.h"
#include "support/Frames.h"
#include "support/Rig.h"
#include "support/game/Hud.h"
#include "support/game/Player.h"
#include "support/game/SwipedPages.h"
#include "support/game/WebGallery.h"
#include "utils/ColorUtil.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/lists/ViewScrollHolder.h"
#include "view/tower/EquipAddStarPanel.h"
#include "view/tower/MedalExchangePanel.h"
#include "view/tower/SkyscraperFace.h"

namespace {

using testing::IsEmpty;

constexpr s16 itemBag = 1;

// The fields are set by position: canFight is the fourth, luck the tenth, passed the eleventh and
// the reason the last. Tests that write the message out in full follow the same order, so their
// 99999 in the tenth place is the luck.
gc::GC_SKYSCRAPER_PANNEL tower(int passed, int canFight, std::string reason = "Closed today", int luck = 360) {
    return {101, 0, 103, canFight, 4, 1, "Rival", 3, 0, luck, passed, "<b>Hint</b>", std::move(reason)};
}

// The id doubles as the template id, so medal(2, 0) can be recognised in its row by templateId 2.
GoldStarShopInfoData medal(int id, int canBuy) {
    return {id, "515", "Star " + std::to_string(id), 9, 100, canBuy, "Not enough luck", "Attack +2%", "Watches"};
}

class Tower : public testing::TestWithParam<std::string> {
protected:
    // As a member it is built before a test's body runs, so the helpers can count on a player who
    // is already in the game.
    Player player = enterGame(GetParam());

    SkyscraperFaceBase* openTower() {
        openFunction(player, MainFuncButtonType::SKYSCRAPER);
        tapFunction(player, MainFuncButtonType::SKYSCRAPER);
        // Opening has to ask for the tower exactly once. This reading also empties the list, which
        // openExchange's exact check relies on.
        EXPECT_EQ(player.sentIds(), std::vector<int>{13001});
        player.wait(1s);
        // at(0) throws when no face is shown, which ends the test here instead of handing on a bad
        // pointer.
        return player.all<SkyscraperFaceBase>().at(0);
    }

    // Needs the tower's face open and the sent list already read, because an older message would
    // break the comparison with 13003.
    MedalExchangePanelBase* openExchange(SkyscraperFaceBase* face) {
        player.tap(face->exchangeButton());
        EXPECT_EQ(player.sentIds(), std::vector<int>{13003});
        player.wait(300ms);
        return player.all<MedalExchangePanelBase>().at(0);
    }

    /// The unused equipment of the bag, from the HUD.
    EquipAddStarPanelBase* openUnused() {
        // Unlike openTower and openExchange, this leaves the sent messages unread, so a caller can
        // look at what the selection asked for.
        openFunction(player, MainFuncButtonType::EQUIP_ADD_STAR);
        tapFunction(player, MainFuncButtonType::EQUIP_ADD_STAR);
        player.wait(300ms);
        const auto window = player.all<EquipAddStarPanelBase>().at(0);
        player.tap(window->menu->defaultButton);
        player.wait(300ms);
        player.tap(tr(333));  // Unused
        player.wait(300ms);
        return window;
    }

    // Puts the piece into the server's bag and waits for the client to hear of it. The uuid also
    // ends the name, which tells the pieces apart on the screen. The rarity decides whether the
    // add-star window lists the piece: 4 is listed, 3 is not.
    Ref<CommonItem> putEquipment(const std::string& uuid, s16 rarity) {
        const auto item = make<CommonItem>();
        item->uuid = uuid;
        item->templateId = 503;
        item->icon = "503";
        item->name = "Piece " + uuid;
        item->itemCatalogue = 1;
        item->rarity = rarity;
        item->baseAttrs = {{101, "+10"}};
        player.server().script<BagScript>()->put(item);
        player.wait(300ms);
        return item;
    }
};
INSTANTIATE_TEST_SUITE_P(, Tower, bothTrees);

TEST_P(Tower, TheTowersLinesWriteInTheTextsOwnSizeAndTheHintInItsInk) {
    SkyscraperFaceBase* face = openTower();
    player.receive(gc::GC_SKYSCRAPER_PANNEL{0, 104, 0, 0, 9, 3, "Rival", 3, 0, 99999, 1, "Hint", ""});
    const bool phone = GameConfig::isPhone();
    // The lines are given their ink, white, and no size: the text field's own, 32, on the phone; the tablets' rows
    // hold them at 13. The hint is given nothing, but keeps the white: on its dark box the text field's own black
    // reads at 1.1 to 1.7 : 1.
    const std::string floor = "Located    No.9Tier";
    // Counted, because a loop that found none of these fields would otherwise pass without a
    // single check.
    int lines = 0, hints = 0;
    for (const TextField* field : player.all<TextField>()) {
        const bool line =
            field->text() == floor || field->text().starts_with("Progress") || field->text().starts_with("Luck");
        if (!line && field->text() != "Hint") continue;
        // A field that got past the filter is either a line or the hint, so the bool adds 1 to
        // exactly one of the two counts.
        lines += line;
        hints += !line;
        EXPECT_EQ(field->formatAt(0).size, phone ? 32 : 13) << field->text();
        EXPECT_EQ(field->formatAt(0).color, 0xFFFFFFu) << field->text();
        EXPECT_FALSE(field->overflows()) << field->text();
    }
    EXPECT_EQ(lines, 3);
    EXPECT_EQ(hints, 1);
    EXPECT_EQ(face->reason()->defaultFormat().size, phone ? 32 : 13);
}

TEST_P(Tower, TheFightControlFollowsTheServer) {
    SkyscraperFaceBase* face = openTower();
    EXPECT_TRUE(player.sees("Skyscraper")) << "the title on its banner";
    EXPECT_TRUE(player.sees("Located    No.1Tier"));
    // A passed floor outranks the right to fight: with both at 1 the button is hidden and a text
    // other than the server's "Closed today" is shown. When the fight is open the reason stays
    // empty although one was sent. When it is closed the server's words appear as they are, even
    // if they are empty.
    const struct {
        int passed, canFight;
        std::string reason;
        bool fight;
        std::string shown;
    } cases[] = {
        {1, 1, "Closed today", false, GetParam() == "android" ? "Pass stage" : "Passed"},
        {0, 1, "Closed today", true, ""},
        {0, 0, "Closed today", false, "Closed today"},
        {0, 0, "", false, ""},
    };
    for (const auto& one : cases) {
        player.receive(tower(one.passed, one.canFight, one.reason));
        EXPECT_EQ(face->fightButton()->visible(), one.fight) << one.passed << one.canFight;
        EXPECT_EQ(face->reason()->text(), one.shown) << one.passed << one.canFight;
    }
    // The last case left the luck at its default of 360. Going to 3600000 adds four digits, so the
    // line grows and has to push the button to the right.
    const double before = face->exchangeButton()->x();
    player.receive(tower(0, 1, "", 3600000));
    EXPECT_GT(face->exchangeButton()->x(), before) << "it follows the luck";

    // The server is kept from answering, so the check rests on the request alone.
    player.server().silence(MessageType::CG_SKYSCRAPER_START_BATTLE);
    player.tap(face->fightButton());
    EXPECT_EQ(player.sentIds(), std::vector<int>{13008});
}

// The tower's OK and Enter take a skin and no look of their own: the button's dark brown, bold, at the tree's size.
TEST_P(Tower, TheTowersButtonsWriteInTheButtonsOwnLook) {
    SkyscraperFaceBase* face = openTower();
    // An empty reason with canFight at 1 brings out the fight button, so both buttons can be
    // measured.
    player.receive(tower(0, 1, ""));
    for (const Button* button : {face->exchangeButton(), face->fightButton()}) {
        ASSERT_TRUE(button->getLabel()) << button->label();
        const TextFormat& look = button->getLabel()->formatAt(0);
        EXPECT_EQ(look.color, ColorUtil::DefaultButtonTextColor) << button->label();
        EXPECT_EQ(look.size, GameConfig::isPhone() ? 24 : 16) << button->label();
        EXPECT_TRUE(look.bold) << button->label();
        EXPECT_FALSE(button->getLabel()->overflows()) << button->label();
        // The two shrinkings multiply: letters fitted to 0.9 on a label scaled to 0.9 come to 0.81
        // and fail, though each alone would pass.
        EXPECT_GE(button->getLabel()->letterScale() * button->getLabel()->scaleX(), 0.82) << button->label();
    }
}

TEST_P(Tower, ACrossedFloorDropsTheFiguresOnce) {
    SkyscraperFaceBase* face = openTower();
    // The resting height is taken before the notice, as the later checks compare with it exactly.
    const double rest = face->figures()->y();
    player.receive(gc::GC_SKYSCRAPER_NOTICE_CROSS_FLOOR{});
    // The height is read directly after this message, without a wait, while the figures are still
    // on their way down.
    player.receive(tower(0, 1));
    EXPECT_LT(face->figures()->y(), rest) << "from above";
    player.wait(2s);
    EXPECT_EQ(face->figures()->y(), rest);
    // The same data again, this time without a notice: figures that moved now would show that the
    // first notice had not been used up.
    player.receive(tower(0, 1));
    EXPECT_EQ(face->figures()->y(), rest) << "one notice, one drop";
}

TEST_P(Tower, TheMedalExchangeBuysRefillsAndAsksForTheTowerAsItCloses) {
    MedalExchangePanelBase* shop = openExchange(openTower());
    ASSERT_EQ(shop->offers->count(), 4);
    // In the server's own list row 0 can be bought and row 3 cannot, which gives the test one
    // offer of each kind.
    MedalListItem* bronze = shop->offers->row(0);
    MedalListItem* royal = shop->offers->row(3);
    EXPECT_FALSE(royal->button->enable());
    player.tap(royal->button);
    EXPECT_THAT(player.sentIds(), IsEmpty()) << "greyed";
    EXPECT_TRUE(player.sees("Not enough luck")) << "its reason shows on touch";
    player.tap(bronze->button);
    EXPECT_EQ(player.sent(), frames({{13005, "00000385"}}));
    player.wait(300ms);
    EXPECT_TRUE(player.sees("Luck: 260"));

    // A new list replaces the old one and is not added to it: four offers become none, and then
    // two. Template 2 in row 1 also shows that the message's order is kept.
    player.receive(gc::GC_SKYSCRAPER_BUY_GOLD_STAR_PANNEL{9, 5, {}});
    EXPECT_EQ(shop->offers->count(), 0);
    player.receive(gc::GC_SKYSCRAPER_BUY_GOLD_STAR_PANNEL{9, 5, {medal(1, 1), medal(2, 0)}});
    EXPECT_EQ(shop->offers->count(), 2) << "no row offers a star that is no longer listed";
    EXPECT_EQ(shop->offers->row(1)->data().templateId, 2);

    // Empties the list, so that the exact check below sees what the closing alone sends.
    player.sent();
    player.tap(shop->closeBtn);
    EXPECT_EQ(player.sentIds(), std::vector<int>{13001}) << "over the tower";
    // Going home first takes the tower away, so the second closing has no tower under it to
    // refresh. The pointer from the first opening is tapped again, which counts on the window
    // being kept between openings and not rebuilt.
    Doors::home();
    player.wait(1s);
    Doors::open(PanelType::PANEL_MEDAL_EXCHANGE);
    // Opening may send messages of its own. They are dropped here so that the empty list speaks
    // for the closing.
    player.sent();
    player.tap(shop->closeBtn);
    EXPECT_THAT(player.sentIds(), IsEmpty()) << "elsewhere";
}

// Each offer's Exchange, in the button's usual look, reads whole at no less than 0.82 of its size on a button that
// stays within its offer's tile, under the name and the price.
TEST_P(Tower, TheExchangeLabelsReadWholeOnTheirButtons) {
    MedalExchangePanelBase* shop = openExchange(openTower());
    ASSERT_EQ(shop->offers->count(), 4);
    for (int i = 0; i < shop->offers->count(); ++i) {
        const MedalListItem* offer = shop->offers->row(i);
        // The label is looked for among the button's children, the last text field winning. A
        // button without one stops the test before the pointer is used.
        const TextField* label = nullptr;
        for (const Node* child : offer->button->children())
            if (const auto* line = dynamic_cast<const TextField*>(child)) label = line;
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), tr(GameConfig::isPhone() ? 20060 : 20377));  // Exchange
        EXPECT_EQ(label->formatAt(0).size, GameConfig::isPhone() ? 24 : 16);
        EXPECT_EQ(label->formatAt(0).color, ColorUtil::DefaultButtonTextColor);
        EXPECT_TRUE(label->formatAt(0).bold);
        EXPECT_FALSE(label->overflows());
        EXPECT_GE(label->letterScale() * label->scaleX(), 0.82) << i;
        // Bounds on the stage put tile and button into the same coordinates, whatever scales lie
        // between them. The right and bottom edges get 0.01 of slack for rounding.
        const Rect tile = offer->stageBounds(), button = offer->button->stageBounds();
        EXPECT_GE(button.x, tile.x) << i;
        EXPECT_LE(button.right(), tile.right() + 0.01) << i;
        EXPECT_LE(button.bottom(), tile.bottom() + 0.01) << i;
        // Fields without text are passed over, since they draw nothing that the button could
        // cover.
        for (const Node* child : offer->children())
            if (const auto* line = dynamic_cast<const TextField*>(child); line && !line->text().empty())
                EXPECT_FALSE(button.intersects(line->stageBounds())) << line->text();
    }
}

// The line between a star's effect and its requirement is as long as the channel's tips are wide, on any device.
/// The exchange's balance line is given its size alone, 24 on the phone and 14 on the tablet: it stands in the plain
/// field's black on the window's light ground.
TEST_P(Tower, TheMedalExchangesBalanceStandsInThePlainInk) {
    MedalExchangePanelBase* shop = openExchange(openTower());
    const TextField* balance = nullptr;
    // The tower has a luck line too, so a field counts only if it lies inside this window.
    // Stopping at the first match keeps a later price with the same beginning from taking the
    // balance's place.
    for (const TextField* field : player.all<TextField>()) {
        if (shop->contains(field) && field->text().starts_with(tr(20008))) {  // Luck: the balance, over the prices
            balance = field;
            break;
        }
    }
    ASSERT_TRUE(balance);
    const TextFormat look = balance->formatAt(0);
    EXPECT_EQ(look.color, 0x000000u) << balance->text();
    EXPECT_EQ(look.size, GameConfig::isPhone() ? 24 : 14);
    EXPECT_FALSE(look.bold);
    EXPECT_FALSE(balance->overflows());
}

TEST_P(Tower, TheMedalTipsLineFollowsTheChannel) {
    MedalExchangePanelBase* shop = openExchange(openTower());
    const bool phone = GetParam() == "android";
    // The dashes expected for each channel. The tree matters for the first alone, 9 on the phone
    // and 14 on the tablet; "ipad" gives 11 and "web" 14 on both.
    const std::pair<const char*, int> channels[] = {{"kesmigame", phone ? 9 : 14}, {"ipad", 11}, {"web", 14}};
    for (const auto& [channel, dashes] : channels) {
        // Set before the tap, so that the tip is made under the channel being checked.
        GameConfig::gameplatform = channel;
        player.tap(shop->offers->row(0));
        std::string tip;
        // If no text holds the star's effect, tip stays empty, the count below is 0 and the check
        // fails.
        for (const std::string& text : player.texts()) {
            if (text.find("Attack +2%") != std::string::npos) tip = text;
        }
        int drawn = 0;
        // The dash takes three bytes in UTF-8. Going on from at + 1 lands inside the dash just
        // counted, which cannot match again, so two dashes at bytes 0 and 3 are counted once each.
        for (std::size_t at = tip.find("—"); at != std::string::npos; at = tip.find("—", at + 1)) ++drawn;
        EXPECT_EQ(drawn, dashes) << channel;
        player.wait(1s);
    }
}

TEST_P(Tower, UpgStarLeavesTheExchangeForTheAddStarWindow) {
    MedalExchangePanelBase* shop = openExchange(openTower());
    player.tap(shop->starsAdd);
    const auto sent = player.sentIds();
    // front() on an empty vector is undefined, so an empty list has to stop the test first. The
    // first id alone is compared, because the window that opens next may send requests of its own.
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), 13001) << "the exchange closes over the tower";
    EXPECT_TRUE(PanelManager::getInstance()->shows(PanelType::PANEL_EQUIP_ADD_STAR));
}

TEST_P(Tower, OnlyPurplePiecesAreListedAndTheStarIsCelebratedOnItsOwnAnswer) {
    // One rarity below the limit, so a filter that let 3 through would be caught by the loop over
    // the cells.
    putEquipment("blue", 3);
    player.sent();
    EquipAddStarPanelBase* window = openUnused();
    for (const auto* cell : window->shownCells()) {
        // Cells beyond the last piece hold no data and are skipped.
        if (cell->data()) EXPECT_GE(cell->data()->rarity, 4);
    }
    const auto sent = player.sentIds();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), 13006) << "the first piece is asked about";
    EXPECT_TRUE(player.sees("→"));
    EXPECT_TRUE(window->starsAdd->enable());

    player.tap(window->starsAdd);
    EXPECT_EQ(player.sentIds(), std::vector<int>{13009});
    // Long enough for the answer to arrive and short enough for the effect to be still running;
    // having a parent is the sign that it is on the display list.
    player.waitFrames(3);
    EXPECT_TRUE(window->starEffect()->parent()) << "the answer about that piece";
    player.wait(3s);
    EXPECT_FALSE(window->nameLine->text().empty()) << "the piece's detail stays after the star";
    EXPECT_TRUE(window->starsAdd->enable()) << "a star short of the most";
    // The same piece is answered again without a new star being asked for. The effect has ended
    // during the wait and must not come back, since the first answer used up the request.
    player.receive(gc::GC_SKYSCRAPER_EQUIP_UPDATE_GOLD_STAR_INFO{{.uuid = window->shownCells()[0]->data()->uuid}});
    EXPECT_FALSE(window->starEffect()->parent()) << "once";
}

/// On the phone the unused pieces turn by a swipe across a page, also from a piece, in a loop, and not by a short one.
class TowerOnThePhone : public Tower {};
// Googletest ties parameters to the suite's name, so the derived fixture has a list of its own and
// its tests run for the phone alone.
INSTANTIATE_TEST_SUITE_P(, TowerOnThePhone, testing::Values<std::string>("android"));

TEST_P(TowerOnThePhone, TheUnusedPiecesTurnBySwipesAcrossTheirPages) {
    // The bag's other things make room for pieces enough for three pages.
    BagScript& bag = *player.server().script<BagScript>();
    // Loops over a copy, because take() changes the bag's own list and would upset the iteration.
    // Each item is taken with its full count, so that a stack leaves whole.
    for (const auto& item : std::vector(bag.items))
        if (item->rarity < 4) bag.take(item.get(), item->count);
    // With n pieces to a page, 2n + 1 fill two pages and put one on a third. Pieces of rarity 4
    // and up that stayed in the bag can only add to that.
    for (int i = 0; i < 2 * EquipAddStarPanelBase::perPage + 1; ++i) putEquipment("purple" + std::to_string(i), 4);
    EquipAddStarPanelBase* window = openUnused();
    ViewScrollHolder* pages = window->pager;
    ASSERT_TRUE(pages);
    // Gives the first filled cell of the page now shown, looked up at each call because a swipe
    // changes the cells. ADD_FAILURE is used since a fatal assertion returns without a value,
    // which a lambda that returns a pointer does not allow.
    const auto piece = [&]() -> EquipAddStarPanelBase::EquipUpgradeItem* {
        for (auto* cell : window->shownCells())
            if (cell->data()) return cell;
        ADD_FAILURE() << "no piece on page " << pages->currentIndex();
        return nullptr;
    };
    // The current page and the two touch points are passed as functions, as they have to be worked
    // out again after a turn; the page count is read once. The ground is a point on the page
    // itself, the control a point on a piece.
    expectSwipesTurnPages(player, {.name = "the unused pieces",
                                   .page = [&] { return pages->currentIndex(); },
                                   .pages = pages->pageCount(),
                                   .threshold = 150,
                                   .ground = [&] { return groundOf(pages->page<Sprite>(pages->currentIndex()).get()); },
                                   .control = [&] { return piece()->stageBounds().center(); }});
}

TEST_P(Tower, TheAddStarInfoWritesInTheTextsOwnInkFromTheLeft) {
    EquipAddStarPanelBase* window = openUnused();
    // The arrow comes with the answer about the first piece, so the fields below have their text
    // by then.
    ASSERT_TRUE(player.sees("→"));
    // The info is given a size (24 on the phone, 13 on the tablets) and nothing else: the text field's alignment,
    // from the left, and white, as the text field's own black does not read on the dark box under the info. Only
    // the no-equipment text is centred across the window.
    const int size = GameConfig::isPhone() ? 24 : 13;
    for (const auto& [field, what] : {std::pair{window->nameLine.get(), "name"},
                                      {window->beforeAttrs.get(), "now"},
                                      {window->arrows.get(), "arrows"},
                                      {window->afterAttrs.get(), "after"},
                                      {window->costLines.get(), "cost"}}) {
        // An empty field has no first character, so its format at 0 would say nothing about the
        // look.
        ASSERT_FALSE(field->text().empty()) << what;
        EXPECT_EQ(field->formatAt(0).size, size) << what;
        EXPECT_EQ(field->formatAt(0).color, 0xFFFFFFu) << what;
        EXPECT_EQ(field->formatAt(0).align, Align::Left) << what;
        EXPECT_FALSE(field->formatAt(0).bold) << what;
    }
    EXPECT_EQ(window->noItemText->formatAt(0).color, 0xFFFFFFu);
    EXPECT_EQ(window->noItemText->formatAt(0).align, Align::Center);
}

TEST_P(Tower, AWornPieceIsDescribedAsAnUnusedOneIs) {
    // The same way in as openUnused up to the menu, where another entry is chosen, so the steps
    // are written out here.
    openFunction(player, MainFuncButtonType::EQUIP_ADD_STAR);
    tapFunction(player, MainFuncButtonType::EQUIP_ADD_STAR);
    player.wait(300ms);
    const auto window = player.all<EquipAddStarPanelBase>().at(0);
    player.tap(window->menu->defaultButton);
    player.wait(300ms);
    player.tap("Ivy");
    player.wait(300ms);
    ASSERT_TRUE(window->shownCells().at(0)->data()) << "her watch";
    EXPECT_TRUE(player.sees("Onyx Watch")) << "the server's answer about it";
    EXPECT_TRUE(window->starsAdd->enable());
}

TEST_P(Tower, AStarWithoutAnswerCelebratesNoOtherPiece) {
    // Makes sure of a second piece, as the test moves the selection between two.
    putEquipment("purple", 4);
    EquipAddStarPanelBase* window = openUnused();
    const auto cells = window->shownCells();
    // The size comes first, as && stops there and cells that do not exist are never indexed.
    ASSERT_TRUE(cells.size() >= 2 && cells[0]->data() && cells[1]->data());
    // Without an answer the star stays asked for, which is the state in which a wrong piece could
    // be celebrated.
    player.server().silence(MessageType::CG_SKYSCRAPER_UPDATE_GOLD_STAR);
    player.tap(window->starsAdd);
    // This uuid belongs to no listed piece, so an effect started by the arrival of just any answer
    // would show here.
    player.receive(gc::GC_SKYSCRAPER_EQUIP_UPDATE_GOLD_STAR_INFO{{.uuid = "late"}});
    EXPECT_FALSE(window->starEffect()->parent()) << "another piece's late answer";
    player.tap(cells[1]);
    player.wait(300ms);
    EXPECT_FALSE(window->starEffect()->parent()) << "the piece selected since";
    player.tap(cells[0]);
    player.wait(300ms);
    EXPECT_FALSE(window->starEffect()->parent()) << "the star was dropped with the other selection";
}

TEST_P(Tower, ABagWithoutPurplePiecesHasNothingToEnhance) {
    // An update without items empties the client's bag, so the purple pieces it held are gone
    // before the blue one is put in.
    player.receive(gc::GC_BAG_UPDATE{{}, itemBag, 16, {}});
    putEquipment("blue", 3);
    EquipAddStarPanelBase* window = openUnused();
    EXPECT_TRUE(window->noItemText->visible());
    EXPECT_TRUE(player.sees("Unable to enhance without equip"));
    EXPECT_FALSE(window->starsAdd->enable());
    EXPECT_FALSE(window->pager->visible());
}

}  // namespace

namespace {

class TowerGallery : public testing::TestWithParam<TreeAndLanguage> {};
INSTANTIATE_TEST_SUITE_P(, TowerGallery, bothTreesAndLanguages);
// Two instantiations of one suite need different prefixes, so this one is named and the other is
// not.
INSTANTIATE_TEST_SUITE_P(Web, TowerGallery, webTreeAndLanguages);

TEST_P(TowerGallery, Screens) {
    // The parameter holds tree and language together; std::apply spreads them over enterGame's
    // arguments.
    Player player = std::apply(enterGame, GetParam());
    openFunction(player, MainFuncButtonType::SKYSCRAPER);
    openFunctionOnAnyTree(player, MainFuncButtonType::SKYSCRAPER);
    player.wait(1s);
    player.receive(gc::GC_SKYSCRAPER_PANNEL{0, 104, 0, 0, 9, 3, "Rival", 3, 0, 99999, 1, "Hint", ""});
    // The picture comes before the check, so a clipped text leaves an image to look at.
    galleryShot(player.shotName("tower-passed"));
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
    player.tap(player.all<SkyscraperFaceBase>().at(0)->exchangeButton());
    player.wait(600ms);
    player.tap(player.all<MedalExchangePanelBase>().at(0)->offers->row(0));
    galleryShot(player.shotName("tower-medal-tip"));
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

}  // namespace
