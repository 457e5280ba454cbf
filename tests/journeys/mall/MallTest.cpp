#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "components/Button.h"
#include "components/ButtonWithEffect.h"
#include "components/GameImage.h"
#include "components/InputText.h"
#include "components/MoneyItem.h"
#include "components/ProgressBar.h"
#include "components/Scroller.h"
#include "components/TapBar.h"
#include "lang/Texts.h"
#include "model/PlayerDataLocator.h"
#include "net/MessageType.h"
#include "net/message/c2s/MysteryshopCGMessage.h"
#include "net/message/c2s/PrizeCGMessage.h"
#include "net/message/c2s/SigninCGMessage.h"
#include "net/message/s2c/HumanGCMessage.h"
#include "net/message/s2c/ItemGCMessage.h"
#include "net/message/s2c/MysteryshopGCMessage.h"
#include "net/message/s2c/PrizeGCMessage.h"
#include "net/message/s2c/ShopGCMessage.h"
#include "net/message/s2c/SigninGCMessage.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "shell/constants/ConstantType.h"
#include "shell/constants/MainFuncButtonType.h"
#include "support/PlainFields.h"
#include "support/ScreenProbe.h"
#include "support/game/Hud.h"
#include "support/game/Player.h"
#include "support/game/ShownNames.h"
#include "support/game/SwipedPages.h"
#include "view/common/frame/BaseFace.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/links/LinkManager.h"
#include "view/common/lists/ViewScrollHolder.h"
#include "view/common/tips/TipsPanel.h"
#include "view/mall/ContinuePrizeDayRow.h"
#include "view/mall/ContinuePrizePanel.h"
#include "view/mall/MallPanel.h"
#include "view/mall/MysteryGoodsRow.h"
#include "view/mall/MysteryShopView.h"
#include "view/mall/OnlinePresent.h"
#include "view/mall/PresentBag.h"
#include "view/mall/PresentItem.h"
#include "view/mall/QiandaoPresent.h"
#include "view/mall/ShopItem.h"
#include "view/mall/ShopPanel.h"
#include "view/mall/SignInDayRow.h"
#include "view/mall/SignInPanel.h"
#include "view/mall/VipPanel.h"

namespace {

using testing::IsEmpty;

void openStore(Player& player) {
    player.tap(player.named("shop"));
    player.wait(500ms);
}

void openMall(Player& player) {
    player.tap(player.named("vip"));
    player.wait(500ms);
}

Ref<CommonItem> goodsItem(std::string name) {
    const auto item = make<CommonItem>();
    item->name = std::move(name);
    item->icon = "501";
    item->rarity = 2;
    return item;
}

/// A page of `count` goods whose ids start at `firstId`.
gc::GC_SHOP_ITEM_LIST storePage(int page, int pageCount, int count, int firstId = 100) {
    gc::GC_SHOP_ITEM_LIST list{1, page, pageCount, {}, {}};
    for (int i = 0; i < count; ++i) {
        list.goods.push_back({.id = firstId + i, .moneyType = 2, .cost = 10});
        list.items.push_back(goodsItem("Goods " + std::to_string(i + 1)));
    }
    return list;
}

ShopPanelBase* store(Player& player) { return player.all<ShopPanelBase>().at(0); }

/// The words of the tooltip that shows, empty when none does.
std::string tipText(const Player& player) {
    const TipsPanel* tips = TipsPanel::getInstance();
    std::string shown;
    if (!tips->onStage()) return shown;
    for (const TextField* field : player.all<TextField>())
        if (tips->contains(field)) shown += field->text();
    return shown;
}

/// The tooltip's first letters, which show the name of what it is about.
const TextField* tipField(const Player& player) {
    for (const TextField* field : player.all<TextField>())
        if (TipsPanel::getInstance()->contains(field) && field->length() > 0) return field;
    return nullptr;
}

/// Waits a few frames at most for what a touch brings.
bool soon(Player& player, const std::function<bool()>& done) {
    for (int frames = 0; frames < 120 && !done(); ++frames) player.waitFrames(1);
    return done();
}

/// The item's picture on a row.
const GameImage* pictureOf(const Player& player, const Sprite* row) {
    for (const GameImage* picture : player.all<GameImage>())
        if (row->contains(picture)) return picture;
    return nullptr;
}

/// The dots under the pages: the strip and the bar come first.
std::vector<const Node*> dotsOf(const ViewScrollHolder* pages) {
    std::vector<const Node*> dots;
    for (std::size_t i = 2; i < pages->children().size(); ++i) dots.push_back(pages->children()[i]);
    return dots;
}
MallPanelBase& mall() { return *ScreenProbe::panel<MallPanelBase>(PanelType::PANEL_CHARGE); }

/// The rows of the packs that show, without the tablet's redeem row.
std::vector<PresentItem*> packRows(const Player& player) {
    std::vector<PresentItem*> rows;
    for (PresentItem* row : player.all<PresentItem>()) {
        if (!row->redeems()) rows.push_back(row);
    }
    return rows;
}

class Mall : public testing::TestWithParam<std::string> {
protected:
    Player player = enterGame(GetParam());
};
INSTANTIATE_TEST_SUITE_P(, Mall, bothTrees);

TEST_P(Mall, TheStoreAsksForItsFirstPageOnceAndBuysTheChosenGoods) {
    openStore(player);
    EXPECT_EQ(player.sent(), frames({{6401, "00000001 00000001"}}));
    EXPECT_TRUE(player.sees("Silk Tie"));
    player.tap(player.all<ShopItem>().at(3));
    EXPECT_TRUE(player.sees("Lucky Ribbon"));
    player.tap("Buy");
    player.wait(600ms);
    player.tap("Buy");
    EXPECT_EQ(player.sent(), frames({{6403, "00000067 00000001"}, {6403, "00000067 00000001"}}));

    player.tap(store(player)->closeBtn);
    openStore(player);
    EXPECT_THAT(player.sent(), IsEmpty());
    EXPECT_TRUE(player.sees("Lucky Ribbon"));
}

/// A press on a cell shows its goods' name at the finger, which stays while the finger holds and after it lifts; the
/// next press, on the page's ground, takes it away.
TEST_P(Mall, APressOnACellShowsItsGoodsNameAtTheFingerUntilTheNextPress) {
    openStore(player);
    const TipsPanel* tips = TipsPanel::getInstance();
    const auto tipText = [&] {
        std::string shown;
        for (const TextField* field : player.all<TextField>())
            if (tips->contains(field)) shown += field->text();
        return shown;
    };
    Stage& stage = *Stage::instance();
    const Point at = player.all<ShopItem>().at(3)->stageBounds().center();
    stage.press(at);
    player.wait(1200ms);
    ASSERT_TRUE(tips->onStage()) << "the press shows it";
    EXPECT_THAT(tipText(), testing::HasSubstr("Lucky Ribbon"));
    const Rect box = tips->stageBounds();
    EXPECT_LT(std::max({box.x - at.x, at.x - box.right(), 0.0}) + std::max({box.y - at.y, at.y - box.bottom(), 0.0}),
              40)
        << "beside the finger";
    stage.release(at);
    player.wait(300ms);
    EXPECT_TRUE(tips->onStage()) << "the finger has lifted";

    ViewScrollHolder* pages = swipedPagesOf(player, store(player));
    ASSERT_TRUE(pages);
    const Point ground = groundOf(pages->page<Sprite>(pages->currentIndex()).get());
    stage.press(ground);
    player.wait(300ms);
    EXPECT_FALSE(tips->onStage()) << "a press elsewhere";
    stage.release(ground);
}

/// A cell's tooltip writes the goods' name in the store's colour of its rarity: rarity 6 "#fe0000", and a rarity
/// beyond the table the colour of its nearest end; the name takes the tooltip's own text size (20 on the phones, 16
/// on the iPad, 13 on the web), no size of its own.
TEST_P(Mall, TheStoresTooltipWritesTheNameInTheColourOfItsRarity) {
    openStore(player);
    const double tipSize = GameConfig::isPhone() ? 20 : GameConfig::isIpad() ? 16 : 13;
    const std::pair<int, Color> rarities[] = {{1, 0xFFFFFF}, {2, 0x22AB37}, {3, 0x00B6FE}, {4, 0xFF00FF}, {5, 0xFF6500},
                                              {6, 0xFE0000}, {7, 0xFFF100}, {9, 0xFFF100}, {0, 0xFFFFFF}};
    gc::GC_SHOP_ITEM_LIST page = storePage(1, 3, int(std::size(rarities)));
    for (std::size_t i = 0; i < std::size(rarities); ++i) page.items[i]->rarity = rarities[i].first;
    player.receive(page);
    Stage& stage = *Stage::instance();
    for (std::size_t i = 0; i < std::size(rarities); ++i) {
        const Point at = player.all<ShopItem>().at(i)->stageBounds().center();
        stage.press(at);
        ASSERT_TRUE(soon(player, [&] { return tipField(player) != nullptr; })) << rarities[i].first;
        EXPECT_EQ(tipField(player)->text(), "Goods " + std::to_string(i + 1));
        EXPECT_EQ(tipField(player)->formatAt(0).color, rarities[i].second) << rarities[i].first;
        EXPECT_EQ(tipField(player)->formatAt(0).size, tipSize) << rarities[i].first;
        stage.release(at);
        player.wait(300ms);
    }
}

/// The goods of three pages turn in a loop, by a drag beyond the swipe width or by a quick flick, from the ground of
/// the page or from a cell; each page settled on is asked for by its number, and a drag that turns nothing asks
/// nothing.
TEST_P(Mall, TheGoodsTurnBySwipesInALoopAndEachPageSettledOnIsAskedFor) {
    openStore(player);
    player.sent();
    ViewScrollHolder* pages = swipedPagesOf(player, store(player));
    ASSERT_TRUE(pages);
    expectDotsInSight(pages, "the goods");
    EXPECT_EQ(dotsOf(pages).size(), 3u);
    const double width = GameConfig::isPhone() ? 160 : 100;  // the swipe width
    const auto ground = [&] { return groundOf(pages->page<Sprite>(pages->currentIndex()).get()); };
    const auto cell = [&] { return store(player)->cells().at(1)->stageBounds().center(); };
    enum Kind { Slow, FromACell, FlickInAFrame, FlickAtTheLift };
    struct Gesture {
        const char* what;
        Kind kind;
        double by;
        int page;  // the page in view afterwards, and asked for when it is another
    };
    const Gesture gestures[] = {
        {"a slow drag just past the swipe width", Slow, -(width + 20), 1},
        {"a slow drag just short of it", Slow, -(width - 20), 1},
        {"a flick shorter than the swipe width", FlickInAFrame, -0.9 * width, 2},
        {"a drag from a cell, from the last page", FromACell, -(width + 20), 0},
        {"a slow drag back from the first page", Slow, width + 20, 2},
        {"a slow drag back just short of the swipe width", Slow, width - 20, 2},
        {"a flick back that the finger throws as it lifts", FlickAtTheLift, 90, 1},
    };
    Stage& stage = *Stage::instance();
    int page = 0;
    for (const Gesture& gesture : gestures) {
        SCOPED_TRACE(gesture.what);
        const Point from = gesture.kind == FromACell ? cell() : ground();
        const Point to = from + Point{gesture.by, 0};
        switch (gesture.kind) {
            case Slow: player.swipe(from, to, 1s); break;
            case FromACell: player.swipe(from, to, 400ms); break;
            case FlickInAFrame:  // the whole way between two frames, and off
                stage.press(from);
                player.waitFrames(1);
                stage.move(to);
                player.waitFrames(1);
                stage.release(to);
                break;
            case FlickAtTheLift:  // the finger lifts half as far again beyond its last move, at once
                stage.press(from);
                player.waitFrames(1);
                stage.move(from + Point{gesture.by * 2 / 3, 0});
                stage.release(to);
                break;
        }
        player.wait(1s);
        EXPECT_EQ(pages->currentIndex(), gesture.page);
        const std::string asked = fmt::format("00000001 {:08x}", gesture.page + 1);
        EXPECT_EQ(player.sent(),
                  gesture.page == std::exchange(page, gesture.page) ? frames({}) : frames({{6401, asked}}));
        // The page in view holds the goods that came for it: ten, and four on the last.
        const auto shown = pages->page<Sprite>(pages->currentIndex());
        EXPECT_EQ(std::ranges::count_if(player.all<ShopItem>(),
                                        [&](ShopItem* one) { return one->hasGoods() && shown->contains(one); }),
                  gesture.page == 2 ? 4 : 10);
    }
}

/// A tap on a dot goes to its page and asks for it, the page in view asks nothing, and the first page then shows its
/// goods again.
TEST_P(Mall, ADotTurnsToItsPageAndAsksForIt) {
    openStore(player);
    player.sent();
    ViewScrollHolder* pages = swipedPagesOf(player, store(player));
    ASSERT_TRUE(pages);
    player.tap(dotsOf(pages).at(2));
    player.wait(1s);
    EXPECT_EQ(pages->currentIndex(), 2);
    EXPECT_EQ(player.sent(), frames({{6401, "00000001 00000003"}}));
    const auto cells = store(player)->cells();
    EXPECT_EQ(cells.size(), GameConfig::isPhone() ? 10u : 4u);
    EXPECT_EQ(std::ranges::count_if(cells, &ShopItem::hasGoods), 4);
    if (GameConfig::isPhone()) {
        player.tap(cells.at(7));  // an empty cell takes no tap
        EXPECT_EQ(store(player)->selectedIndex(), 0);
    }
    player.tap(dotsOf(pages).at(2));
    player.wait(1s);
    EXPECT_THAT(player.sent(), IsEmpty());
    player.tap(dotsOf(pages).at(0));
    player.wait(1s);
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(player.sent(), frames({{6401, "00000001 00000001"}}));
    EXPECT_TRUE(player.sees("Silk Tie"));
}

/// However many pages the server counts, the store makes the cells of one and the pages near the one in view; a page
/// beyond the count shows none, and Buy then has nothing to buy; a count of none shows no page.
TEST_P(Mall, AHugePageCountMakesNoPagesAndAPageBeyondItPlacesNothing) {
    openStore(player);
    player.receive(storePage(1, 2'000'000'000, 3));
    EXPECT_EQ(store(player)->cells().size(), GameConfig::isPhone() ? 10u : 3u);
    ViewScrollHolder* pages = swipedPagesOf(player, store(player));
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pageCount(), 2'000'000'000);
    expectDotsInSight(pages, "the goods of many pages");
    player.receive(storePage(5, 3, 3));
    EXPECT_THAT(store(player)->cells(), IsEmpty());
    EXPECT_FALSE(player.sees("Goods 1"));
    player.sent();
    player.tap("Buy");
    EXPECT_THAT(player.sent(), IsEmpty());
    player.receive(storePage(1, 0, 0));
    EXPECT_FALSE(swipedPagesOf(player, store(player)));
    EXPECT_THAT(store(player)->cells(), IsEmpty());
}

/// A new page count makes the pages anew: from another page than the first the list goes back to it and asks for it.
TEST_P(Mall, AChangedPageCountLeadsBackToTheFirstPage) {
    openStore(player);
    ViewScrollHolder* pages = swipedPagesOf(player, store(player));
    ASSERT_TRUE(pages);
    player.server().silence(MessageType::CG_SHOP_ITEM_LIST);
    struct Case {
        int standOn, page, count;
        bool asks;
    };
    const Case cases[] = {{2, 3, 2, true}, {2, 3, 3, false}, {0, 1, 5, false}, {1, 2, 5, true}};
    for (const Case& one : cases) {
        SCOPED_TRACE(testing::Message() << "page " << one.page << " of " << one.count << " on page "
                                        << one.standOn + 1);
        player.receive(storePage(1, 3, 10));
        player.wait(1s);
        if (pages->currentIndex() != one.standOn) player.tap(dotsOf(pages).at(std::size_t(one.standOn)));
        player.wait(1s);
        player.sent();
        player.receive(storePage(one.page, one.count, 2));
        player.wait(1s);
        EXPECT_EQ(player.sent(), one.asks ? frames({{6401, "00000001 00000001"}}) : frames({}));
        EXPECT_EQ(pages->currentIndex(), one.asks ? 0 : one.standOn);
        EXPECT_EQ(pages->pageCount(), one.count);
        EXPECT_EQ(dotsOf(pages).size(), std::size_t(one.count));
    }
}

TEST_P(Mall, TheMysteryShopBuysRefreshesAndAsksWhenItsCountdownEnds) {
    tapFunction(player, MainFuncButtonType::MYSTICAL_SHOP);
    player.wait(600ms);
    EXPECT_EQ(player.sentIds(), std::vector<int>{10801});
    EXPECT_EQ(player.all<MysteryGoodsRow>().size(), 4u);
    EXPECT_TRUE(player.sees("Crystal Ball X5"));
    EXPECT_GT(player.all<MysteryShopView>().at(0)->secondsLeft(), 12290);
    player.tap(player.all<MysteryGoodsRow>().at(0)->buyBtn);
    EXPECT_EQ(player.sent(), frames({{10803, "000002bc"}}));
    EXPECT_TRUE(player.sees("Bought√"));
    player.tap(GameConfig::isPhone() ? tr(10058) : tr(10045));  // Refresh
    EXPECT_EQ(player.sentIds(), std::vector<int>{10804});

    auto offer = gc::GC_MYSTERY_SHOP_PANNEL{};
    offer.secondsToRefresh = 61;
    player.receive(offer);
    EXPECT_TRUE(player.sees("00:01:01"));
    player.wait(1s);
    EXPECT_TRUE(player.sees("00:01:00"));
    EXPECT_THAT(player.all<MysteryGoodsRow>(), IsEmpty());
    player.server().silence(MessageType::CG_ENTER_MYSTERY_SHOP);
    player.wait(61s);
    EXPECT_EQ(player.sentIds(), std::vector<int>{10801});
}

/// The shop's own texts (heading, interval, time, cost, luck heading and list) have no look of the screen's own: black,
/// not bold, with no edge, each held by its band; a plain field's 32 where the band holds it (the phone's heading and
/// time), the screen's sizes where it does not.
TEST_P(Mall, TheMysteryShopsTextsStandPlainInBlack) {
    tapFunction(player, MainFuncButtonType::MYSTICAL_SHOP);
    const auto shops = [&] { return player.all<MysteryShopView>(); };
    ASSERT_TRUE(soon(player, [&] { return !shops().empty() && shops().front()->secondsLeft() > 0; }));
    const MysteryShopView* shop = shops().front();
    const bool phone = GameConfig::isPhone();
    struct Text {
        std::string words;
        int size;
    };
    const std::vector<Text> texts{{tr(10054), phone ? 32 : 14},  // Items Refreshed
                                  {tr(10055), phone ? 24 : 14},  // Refreshes every 6hr
                                  {"Jordan", phone ? 20 : 13}};
    int found = 0;
    for (const Node* child : shop->children()) {
        const auto* field = dynamic_cast<const TextField*>(child);
        if (field == nullptr || field->text().empty()) continue;
        SCOPED_TRACE(field->text());
        EXPECT_EQ(field->defaultFormat().color, 0x000000u);
        EXPECT_FALSE(field->defaultFormat().bold);
        EXPECT_TRUE(field->filters().empty());
        if (field->visible()) EXPECT_FALSE(field->overflows());
        for (const Text& text : texts)
            if (field->text().starts_with(text.words)) {
                EXPECT_EQ(field->defaultFormat().size, text.size);
                ++found;
            }
    }
    EXPECT_EQ(found, 3);
    EXPECT_EQ(shop->timeText()->defaultFormat().size, phone ? 32 : 14);

    // The bought mark keeps its ink on the row's dark ground, where black does not read, and takes no weight or edge.
    player.tap(player.all<MysteryGoodsRow>().at(0)->buyBtn);
    int marks = 0;
    for (const TextField* field : player.all<TextField>())
        if (field->visible() && field->text() == tr(10033) + "√") {  // Bought
            EXPECT_FALSE(field->defaultFormat().bold);
            EXPECT_TRUE(field->filters().empty());
            ++marks;
        }
    EXPECT_EQ(marks, 1);
}

/// A press on a goods icon shows its item's tooltip by the item's kind; a scroll's is asked of the server, and a kind
/// without one shows none.
TEST_P(Mall, APressOnAMysteryGoodsIconShowsItsItemsTooltip) {
    tapFunction(player, MainFuncButtonType::MYSTICAL_SHOP);
    ASSERT_TRUE(soon(player, [&] { return player.all<MysteryGoodsRow>().size() == 4; }));
    struct Kind {
        const char* name;
        int catalogue;
        bool shown;
    };
    const Kind kinds[] = {
        {"Gold Watch", 1, true}, {"Iron Ore", 10, true}, {"Red Packet", 15, true}, {"Rose", 99, false}};
    gc::GC_MYSTERY_SHOP_PANNEL offer{.canRefresh = 1, .secondsToRefresh = 600, .refreshPeriodHours = 6};
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        offer.goods.push_back({.iconId = "501", .mysteryItemType = 700 + int(i), .name = kinds[i].name});
        const auto item = goodsItem(kinds[i].name);
        item->itemCatalogue = kinds[i].catalogue;
        offer.items.push_back(item);
    }
    player.receive(offer);
    player.sent();
    Stage& stage = *Stage::instance();
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        const GameImage* icon = pictureOf(player, player.all<MysteryGoodsRow>().at(i));
        ASSERT_TRUE(icon) << kinds[i].name;
        const Point at = icon->stageBounds().center();
        stage.press(at);
        const bool shown = soon(player, [&] { return tipText(player).find(kinds[i].name) != std::string::npos; });
        EXPECT_EQ(shown, kinds[i].shown) << kinds[i].name;
        stage.release(at);
        player.wait(300ms);
    }
    EXPECT_THAT(player.sent(), IsEmpty());

    offer.items[3]->itemCatalogue = 14;  // a scroll
    offer.items[3]->templateId = 9601;
    player.receive(offer);
    const Point at = pictureOf(player, player.all<MysteryGoodsRow>().at(3))->stageBounds().center();
    stage.press(at);
    stage.release(at);
    player.wait(300ms);
    EXPECT_EQ(player.sent(), frames({{2232, "00002581 0000"}}));
}

/// The refresh button's tooltip is the server's tip 7656.
TEST_P(Mall, TheMysteryShopsRefreshShowsItsTipAsItIsPressed) {
    tapFunction(player, MainFuncButtonType::MYSTICAL_SHOP);
    ASSERT_TRUE(soon(player, [&] { return player.all<MysteryGoodsRow>().size() == 4; }));
    const MysteryShopView* view = player.all<MysteryShopView>().at(0);
    ASSERT_TRUE(view->refreshBtn->visible());
    const Point at = view->refreshBtn->stageBounds().center();
    Stage::instance()->press(at);
    EXPECT_TRUE(soon(player, [&] { return tipText(player) == "Refreshes the goods at once"; })) << tipText(player);
    Stage::instance()->release(at);
    player.wait(300ms);
    EXPECT_EQ(player.sentIds(), (std::vector<int>{10801, 10804}));
}

/// WCAG's relative luminance of an sRGB colour.
double luminance(Color color) {
    const auto channel = [](unsigned value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color >> 16 & 0xFF) + 0.7152 * channel(color >> 8 & 0xFF) + 0.0722 * channel(color & 0xFF);
}

/// A goods name stands in its item's quality colour alone: no outline, no glow and not bold; the row's ground holds
/// every quality's colour, at the contrast of large print or more.
TEST_P(Mall, TheMysteryGoodsNamesStandPlainInTheirQualitysColour) {
    tapFunction(player, MainFuncButtonType::MYSTICAL_SHOP);
    player.wait(600ms);
    const std::pair<int, Color> qualities[] = {{1, 0xFFFFFF}, {2, 0x22AB37}, {3, 0x00B6FE}, {4, 0xFF00FF},
                                               {5, 0xFF6500}, {6, 0xFF0000}, {7, 0xFFF100}, {9, 0x000000}};
    for (std::size_t first = 0; first < std::size(qualities); first += 4) {
        gc::GC_MYSTERY_SHOP_PANNEL offer{.canRefresh = 1, .secondsToRefresh = 600, .refreshPeriodHours = 6};
        for (std::size_t i = first; i < std::min(first + 4, std::size(qualities)); ++i) {
            const std::string name = "Quality " + std::to_string(qualities[i].first);
            offer.goods.push_back({.iconId = "501", .mysteryItemType = int(i), .name = name, .num = 2});
            const auto item = goodsItem(name);
            item->rarity = qualities[i].first;
            offer.items.push_back(item);
        }
        player.receive(offer);
        for (std::size_t i = first; i < std::min(first + 4, std::size(qualities)); ++i) {
            const std::string name = "Quality " + std::to_string(qualities[i].first) + " X2";
            const auto fields = player.all<TextField>();
            const auto line = std::find_if(fields.begin(), fields.end(), [&](const TextField* field) {
                return dynamic_cast<const MysteryGoodsRow*>(field->parent()) && field->text() == name;
            });
            ASSERT_NE(line, fields.end()) << name;
            EXPECT_TRUE((*line)->filters().empty()) << name;
            EXPECT_FALSE((*line)->formatAt(0).bold) << name;
            EXPECT_EQ((*line)->formatAt(0).color, qualities[i].second) << name;
            if (qualities[i].first > 7) continue;  // a quality that the server does not send
            const auto* ground = dynamic_cast<const NineSlice*>((*line)->parent()->childAt(0));
            ASSERT_TRUE(ground && ground->image()) << name;
            const Image& picture = *ground->image();  // drawn over the whole row: where the name's first line lies
            const Pixel under = picture.pixel(int(picture.width() * ((*line)->x() + 20) / ground->width()),
                                              int(picture.height() * ((*line)->y() + 10) / ground->height()));
            const double ink = luminance(qualities[i].second), behind = luminance(under & 0xFFFFFF);
            EXPECT_GE((std::max(ink, behind) + 0.05) / (std::min(ink, behind) + 0.05), 3) << name;
        }
    }
}

TEST_P(Mall, LeavingTheMysteryShopStopsItsCountdown) {
    tapFunction(player, MainFuncButtonType::MYSTICAL_SHOP);
    player.wait(600ms);
    auto offer = gc::GC_MYSTERY_SHOP_PANNEL{};
    offer.secondsToRefresh = 2;
    player.receive(offer);
    if (GameConfig::isPhone()) {
        player.tap(player.all<BaseFace>().back()->backBtn);
    } else {
        player.tap(player.all<BasePanel>().back()->closeBtn);
    }
    player.sent();
    player.wait(5s);
    EXPECT_THAT(player.sent(), IsEmpty());
}

/// An offer that comes already due asks at once the first time, and then at most once a second, while the shop shows;
/// the tablet only stops its countdown.
TEST_P(Mall, AnOfferAlreadyDueIsAskedForAtMostOnceASecond) {
    player.server().replace(MessageType::CG_ENTER_MYSTERY_SHOP,
                            [&] { player.server().push(gc::GC_MYSTERY_SHOP_PANNEL{}); });
    tapFunction(player, MainFuncButtonType::MYSTICAL_SHOP);
    player.wait(500ms);
    const auto first = std::ranges::count(player.sentIds(), 10801);  // the tap, then at once
    EXPECT_TRUE(GameConfig::isPhone() ? first >= 2 : first == 1) << first;
    player.wait(10s);
    EXPECT_EQ(std::ranges::count(player.sentIds(), 10801), GameConfig::isPhone() ? 10 : 0);
    if (!GameConfig::isPhone()) return;
    player.tap(player.all<BaseFace>().back()->backBtn);
    player.wait(3s);
    EXPECT_THAT(player.sentIds(), IsEmpty());
}

TEST_P(Mall, TheLuckListLinksAskForItemsAndOpenThePlayersMenu) {
    tapFunction(player, MainFuncButtonType::MYSTICAL_SHOP);
    player.wait(600ms);
    player.sent();
    MysteryShopView* view = player.all<MysteryShopView>().at(0);
    view->luckList()->linkActivated.emit("10000-0-m1");
    view->luckList()->linkActivated.emit("10000-9601");
    view->luckList()->linkActivated.emit("30000-9601-m1");
    EXPECT_THAT(player.sent(), IsEmpty());
    view->luckList()->linkActivated.emit("10000-9601-m1");
    EXPECT_EQ(player.sent(), frames({{2232, "00002581 0002 6d31"}}));
    view->luckList()->linkActivated.emit("20000-2002-Jordan");
    player.wait(300ms);
    EXPECT_TRUE(player.sees(tr(133)));  // Befriend
}

TEST_P(Mall, TheVipButtonOpensThePacksWhileSomeWaitAndElseTheVipPage) {
    openMall(player);
    const std::vector<int> asked = GameConfig::isPhone() ? std::vector<int>{3602, 1816} : std::vector<int>{3602};
    EXPECT_EQ(player.sentIds(), asked);
    EXPECT_EQ(mall().chosenTab(), 2);
    EXPECT_EQ(packRows(player).size(), 3u);
    player.tap(packRows(player).at(0)->pickBtn);
    EXPECT_EQ(player.sent(), frames({{3604, "00000001 00000001 00000029"}}));
    EXPECT_FALSE(player.sees("Newcomer Pack"));
    EXPECT_EQ(packRows(player).size(), 2u);

    player.tap(mall().closeBtn);
    player.receive(gc::GC_CAN_GET_PRIZE_NUM{0});
    openMall(player);
    EXPECT_EQ(player.sentIds(), std::vector<int>{1816});
    EXPECT_TRUE(player.sees("Lv Now: VIP3"));
    EXPECT_TRUE(player.sees("Privileges of VIP4:"));
}

/// The store's "Item" heading and the balances that the store and the VIP page show on their paper have no look of the
/// screens' own: black, not bold. (The goods' own texts stand in the rarity colours the store gives them.)
TEST_P(Mall, TheStoresHeadingAndThePaperBalancesStandInBlack) {
    const auto expectBlack = [](const TextField* field) {
        SCOPED_TRACE(field->text());
        EXPECT_EQ(field->defaultFormat().color, 0x000000u);
        EXPECT_FALSE(field->defaultFormat().bold);
        EXPECT_FALSE(field->overflows());
    };
    const auto balancesOf = [&](const Sprite* screen, const MoneyItem* price) {
        int found = 0;
        for (const TextField* field : player.all<TextField>())
            if (const auto* money = dynamic_cast<const MoneyItem*>(field->parent());
                money && money != price && screen->contains(money) && !dynamic_cast<const ShopItem*>(money->parent())) {
                expectBlack(field);
                ++found;
            }
        return found;
    };
    openStore(player);
    const ShopPanelBase* shop = store(player);
    if (GameConfig::isPhone()) {
        EXPECT_EQ(balancesOf(shop, shop->costLine()), 2) << "gold and diamonds";
    } else {
        bool heading = false;
        for (const TextField* field : player.all<TextField>())
            if (field->text() == tr(342) && shop->contains(field)) {  // Item
                expectBlack(field);
                heading = true;
            }
        EXPECT_TRUE(heading);
    }
    player.tap(shop->closeBtn);
    player.receive(gc::GC_CAN_GET_PRIZE_NUM{0});  // no pack waits: the VIP button opens the VIP page
    openMall(player);
    const auto pages = player.all<VipPanelBase>();
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(balancesOf(pages.front(), nullptr), GameConfig::isPhone() ? 1 : 0) << "the phone's diamonds";
}

/// The VIP page's texts (the level line, the heading, the privileges, the phone's progress and notice, the tablet's
/// missing amount) have no look of the page's own: black on its paper and not bold, each held by its box.
TEST_P(Mall, TheVipPagesTextsStandInBlackWithoutAWeight) {
    player.receive(gc::GC_CAN_GET_PRIZE_NUM{0});  // no pack waits: the VIP button opens the VIP page
    openMall(player);
    const auto pages = [&] { return player.all<VipPanelBase>(); };
    ASSERT_TRUE(soon(player, [&] { return !pages().empty() && !pages().front()->levelLine()->text().empty(); }));
    std::vector<const TextField*> texts;
    const std::function<void(const Node*)> collect = [&](const Node* node) {
        if (dynamic_cast<const Button*>(node) || dynamic_cast<const ProgressBar*>(node) ||
            dynamic_cast<const MoneyItem*>(node))
            return;  // the widgets' own labels
        if (const auto* text = dynamic_cast<const TextField*>(node); text && text->length() > 0) texts.push_back(text);
        if (const auto* sprite = dynamic_cast<const Sprite*>(node))
            for (const Node* child : sprite->children()) collect(child);
    };
    collect(pages().front());
    EXPECT_GE(texts.size(), GameConfig::isPhone() ? 7u : 5u);
    for (const TextField* field : texts) {
        SCOPED_TRACE(field->text());
        EXPECT_EQ(field->defaultFormat().color, 0x000000u);
        EXPECT_FALSE(field->defaultFormat().bold);
        EXPECT_TRUE(field->filters().empty());
        EXPECT_FALSE(field->overflows());
    }
}

/// The pack view leaves its sizes and colours to the screen, not a weight or an edge: the code's caption and the packs'
/// names stand in neither, and the phone's VIP level is the plain field that the VIP page writes beside the same badge.
TEST_P(Mall, ThePackViewsTextsStandInNeitherBoldNorAnEdge) {
    openMall(player);
    ASSERT_EQ(packRows(player).size(), 3u);
    int found = 0;
    for (const TextField* field : player.all<TextField>()) {
        const std::string& text = field->text();
        if (text == "Lv.3") {
            EXPECT_TRUE(GameConfig::isPhone());
            expectAPlainField(*field);
            ++found;
        } else if (text == tr(484) + ":" || text == "Newcomer Pack" || text == "VIP Pack" || text == "Weekend Pack") {
            SCOPED_TRACE(text);
            EXPECT_FALSE(field->formatAt(0).bold);
            EXPECT_TRUE(field->filters().empty());
            EXPECT_FALSE(field->overflows());
            ++found;
        }
    }
    EXPECT_EQ(found, GameConfig::isPhone() ? 5 : 4) << "the caption, three packs and the phone's level";
}

TEST_P(Mall, ACodeIsSentAsTypedAndTheFieldEmpties) {
    openMall(player);
    player.sent();
    InputText* code = mall().packView()->codeField();
    player.fill(code, " WELCOME ");
    player.tap(tr(63));  // OK
    player.tap(tr(63));
    EXPECT_EQ(player.sent(), frames({{3601, "0009 2057454c434f4d4520"}}));
    EXPECT_EQ(code->text(), "");
}

TEST_P(Mall, AnEmptyListShowsOnlyTheRedeemLine) {
    openMall(player);
    player.receive(gc::GC_PRIZE_LIST{});
    EXPECT_THAT(packRows(player), IsEmpty());
    EXPECT_TRUE(player.sees(tr(484) + ":"));  // Enter code
    player.receive(gc::GC_PRIZE_SUCCESS{7});
    EXPECT_TRUE(player.sees(tr(484) + ":"));
}

/// Drags the list by the finger until its end shows, or until its start does.
void dragToEnd(Player& player, const Scroller& scroller, bool toEnd) {
    const Rect view = scroller.stageBounds();
    const Point low{view.center().x, view.bottom() - 8}, high{view.center().x, view.y + 8};
    for (int drag = 0; drag < 40; ++drag) {
        if (toEnd ? !scroller.moreBeyondEnd() : scroller.verticalScrollPosition() <= 0) break;
        toEnd ? player.swipe(low, high, 150ms) : player.swipe(high, low, 150ms);
    }
    player.wait(1500ms);
}

class MallPacks : public testing::TestWithParam<std::string> {
protected:
    Player player = enterGame(GetParam());
};
INSTANTIATE_TEST_SUITE_P(, MallPacks, everyTree);

// The pack rows are reused for their places by every later list, and the tablet's redeem row is one
// further `PresentItem` in redeem mode, always first in the scrolled list. A list long enough to scroll hands its rows
// to other places as it is dragged: each stays a pack's row, the redeem row stays first, and both still work after.
TEST_P(MallPacks, TwentyPacksDragToTheEndAndBackAndTheRedeemRowStaysFirst) {
    // The web has no HUD: there the mall opens by its link code, and the player taps the pack tab.
    if (GameConfig::isWeb()) {
        LinkManager::link("22");
        player.wait(500ms);
        player.tap(tr(175));  // Pack
        player.wait(500ms);
    } else {
        openMall(player);
    }
    ASSERT_EQ(mall().chosenTab(), 2);
    gc::GC_PRIZE_LIST list;
    for (int i = 1; i <= 20; ++i) list.prizes.push_back({100 + i, 40 + i, 1, fmt::format("Pack {}", i)});
    player.receive(list);
    player.wait(300ms);
    const RowList<PresentItem>& rows = *mall().packView()->packRows();
    ASSERT_TRUE(rows.scroller());
    const Scroller& scroller = *rows.scroller();
    const bool tablet = !GameConfig::isPhone();
    const auto* lead = static_cast<const PresentItem*>(rows.lead());
    ASSERT_EQ(lead != nullptr, tablet);
    if (tablet) {
        EXPECT_TRUE(lead->redeems());
        EXPECT_EQ(lead->codeField(), mall().packView()->codeField());
    }
    const auto expectRows = [&](const char* where) {
        EXPECT_LT(rows.made(), 20) << "a window of rows, " << where;
        for (int index = rows.firstShown(); index < rows.endShown(); ++index) {
            const PresentItem* row = rows.row(index);
            ASSERT_TRUE(row) << index << ", " << where;
            EXPECT_FALSE(row->redeems()) << index << ", " << where;
            EXPECT_EQ(row->uniqueId(), 101 + index) << where;
            if (lead) EXPECT_GT(row->y(), lead->y()) << index << ", " << where;
        }
        if (lead) EXPECT_EQ(lead->y(), 0) << "the redeem row first, " << where;
    };
    expectRows("at the top");
    dragToEnd(player, scroller, true);
    EXPECT_FALSE(scroller.moreBeyondEnd());
    EXPECT_TRUE(player.sees("Pack 20"));
    expectRows("at the end");
    dragToEnd(player, scroller, false);
    EXPECT_EQ(scroller.verticalScrollPosition(), 0);
    expectRows("back at the top");
    EXPECT_TRUE(player.sees(tr(484) + ":"));  // Enter code
    EXPECT_TRUE(player.sees("Pack 1"));

    player.sent();
    const auto shown = packRows(player);
    const auto first = std::ranges::find(shown, 101, &PresentItem::uniqueId);
    ASSERT_NE(first, shown.end());
    player.tap((*first)->pickBtn);
    EXPECT_EQ(player.sent(), frames({{3604, "00000065 00000001 00000029"}}));
    player.receive(gc::GC_PRIZE_SUCCESS{101});
    EXPECT_EQ(rows.count(), 19);
    EXPECT_EQ(rows.row(0)->uniqueId(), 102);
    player.fill(mall().packView()->codeField(), "GIFT");
    player.tap(tr(63));  // OK
    EXPECT_EQ(player.sent(), frames({{3601, "0004 47494654"}}));
    EXPECT_EQ(mall().packView()->codeField()->text(), "");
    dragToEnd(player, scroller, true);
    EXPECT_TRUE(player.sees("Pack 20"));
    EXPECT_EQ(rows.row(rows.endShown() - 1)->uniqueId(), 120);
}

TEST_P(Mall, LinkCodeTwentyTwoOpensTheVipPageAndTheTabletAsksOnlyOnAChange) {
    LinkManager::link("22");
    player.wait(300ms);
    EXPECT_EQ(player.sentIds(), std::vector<int>{1816});
    mall().setCurrentTapIndex(1);
    EXPECT_EQ(player.sentIds(), GameConfig::isPhone() ? std::vector<int>{1816} : std::vector<int>());
    mall().setCurrentTapIndex(0);
    mall().setCurrentTapIndex(3);
    EXPECT_THAT(player.sentIds(), IsEmpty());
}

/// The mall of the role that leaves keeps nothing for the next: not its packs, its code or its tab.
TEST_P(Mall, AnotherRoleFindsTheMallEmptyAndAsksAfresh) {
    openMall(player);
    player.receive(gc::GC_PRIZE_LIST{{{9, 1, 1, "Old Role Pack"}}});
    player.fill(mall().packView()->codeField(), "HALF");
    LinkManager::link("22");
    player.wait(300ms);
    player.server().player.id = Long(2002);
    player.server().player.name = "Blake";
    player.server().dropConnection();
    player.wait(1s);
    player.logIn();
    player.wait(2s);
    ASSERT_TRUE(player.inGameWorld());
    EXPECT_EQ(mall().chosenTab(), 0);
    EXPECT_THAT(mall().packView()->packs(), IsEmpty());
    EXPECT_EQ(mall().packView()->codeField()->text(), "");
    player.sent();
    LinkManager::link("22");
    player.wait(300ms);
    EXPECT_EQ(player.sentIds(), std::vector<int>{1816});
    EXPECT_FALSE(player.sees("Old Role Pack"));
}

TEST_P(Mall, TheSignInListsTheDaysAndSignsTheOpenOne) {
    openFunction(player, MainFuncButtonType::SIGN_IN_EACHDAY);
    tapFunction(player, MainFuncButtonType::SIGN_IN_EACHDAY);
    player.wait(600ms);
    EXPECT_EQ(player.sentIds(), std::vector<int>{11401});
    const auto rows = player.all<SignInDayRow>();
    ASSERT_GE(rows.size(), 3u);
    EXPECT_FALSE(rows[0]->getBtn()->enable());
    EXPECT_TRUE(player.sees("Registered"));
    player.tap(rows[3]->getBtn());  // not yet due
    player.tap(rows[2]->getBtn());
    EXPECT_EQ(player.sent(), frames({{11402, "000001f7"}}));
    EXPECT_EQ(player.all<SignInPanelBase>().size(), 1u);
    EXPECT_FALSE(rows[2]->getBtn()->enable());
    EXPECT_TRUE(rows[3]->getBtn()->enable());
}

class MallOnThePhone : public testing::TestWithParam<Language> {};
INSTANTIATE_TEST_SUITE_P(, MallOnThePhone, testing::Values(Language::English, Language::Chinese));

/// The level line, the heading, the badge's level and the privileges have no look of the page's own: plain fields, the
/// first three whole in their bands and clear of the bar, the diamonds and the list.
TEST_P(MallOnThePhone, TheVipPagesLevelLineHeadingAndBadgeStandPlain) {
    Player player = enterGame("android", GetParam());
    openMall(player);
    player.tap(std::string("VIP"));
    const auto pages = [&] { return player.all<VipPanel>(); };
    ASSERT_TRUE(soon(player, [&] { return !pages().empty() && !pages().front()->badgeLevel()->text().empty(); }));
    const VipPanel* page = pages().front();
    const std::vector<const TextField*> heads{page->levelLine(), page->heading(), page->badgeLevel()};
    for (const TextField* head : heads) expectAPlainField(*head);
    for (const TextField* column : {page->bullets(), page->privileges()}) expectAPlainField(*column);
    std::vector<Rect> others;  // the bar, the diamonds and the list
    for (const Node* child : page->children())
        if (std::ranges::find(heads, child) == heads.end() && dynamic_cast<const TextField*>(child) == nullptr &&
            child->visible())
            others.push_back(child->stageBounds());
    ASSERT_FALSE(others.empty());
    for (const TextField* head : heads) {
        const Rect letters = head->worldMatrix().mapRect(head->rangeBounds(0, head->length()));
        for (const Rect& other : others) EXPECT_FALSE(letters.intersects(other)) << head->text();
        for (const TextField* next : heads)
            if (next != head) EXPECT_FALSE(head->stageBounds().intersects(next->stageBounds())) << head->text();
    }
}

/// The mystery shop's heading and time have no look of the screen's own: plain fields on the phone, whole in their
/// bands above the goods.
TEST_P(MallOnThePhone, TheMysteryShopsHeadingAndTimeStandPlain) {
    Player player = enterGame("android", GetParam());
    tapFunction(player, MainFuncButtonType::MYSTICAL_SHOP);
    const auto shops = [&] { return player.all<MysteryShopView>(); };
    ASSERT_TRUE(soon(player, [&] { return !shops().empty() && shops().front()->secondsLeft() > 0; }));
    const MysteryShopView* shop = shops().front();
    const Rect goods = player.all<MysteryGoodsRow>().at(0)->stageBounds();
    for (const TextField* text : {shop->heading(), shop->timeText()}) {
        expectAPlainField(*text);
        EXPECT_LE(text->stageBounds().bottom(), goods.y + 1) << text->text();
    }
}

/// "Rules" has no look of the window's own: the phone's band over the rules holds it as a plain field.
TEST_P(MallOnThePhone, TheSignInsRulesCaptionStandsPlain) {
    Player player = enterGame("android", GetParam());
    openFunction(player, MainFuncButtonType::SIGN_IN_EACHDAY);
    tapFunction(player, MainFuncButtonType::SIGN_IN_EACHDAY);
    const auto panels = [&] { return player.all<SignInPanelBase>(); };
    ASSERT_TRUE(soon(player, [&] { return !panels().empty() && !player.all<SignInDayRow>().empty(); }));
    const TextField* caption = panels().front()->rulesCaption();
    expectAPlainField(*caption);
    for (const SignInDayRow* day : player.all<SignInDayRow>())
        EXPECT_FALSE(caption->stageBounds().intersects(day->stageBounds()));
}

/// A signed day's "Registered" and a due day's "Register" read whole in each language, on buttons within their day.
class MallInEachLanguage : public testing::TestWithParam<TreeAndLanguage> {};
INSTANTIATE_TEST_SUITE_P(, MallInEachLanguage, bothTreesAndLanguages);

TEST_P(MallInEachLanguage, TheSignInButtonsReadWholeWithinTheirDay) {
    Player player = std::apply(enterGame, GetParam());
    openFunction(player, MainFuncButtonType::SIGN_IN_EACHDAY);
    tapFunction(player, MainFuncButtonType::SIGN_IN_EACHDAY);
    for (int frames = 0; frames < 600 && player.all<SignInDayRow>().size() < 3; ++frames) player.waitFrames(1);
    const auto rows = player.all<SignInDayRow>();
    ASSERT_GE(rows.size(), 3u);
    EXPECT_TRUE(player.sees(tr(10244)));  // Registered
    for (const SignInDayRow* row : rows) {
        const TextField* label = row->getBtn()->getLabel();
        ASSERT_TRUE(label);
        EXPECT_THAT(unreadableOrCutName(player, label->text()), IsEmpty());
        const Rect day = row->stageBounds(), button = row->getBtn()->skin()->stageBounds();
        EXPECT_TRUE(button.x >= day.x && button.right() <= day.right() + 0.5 && button.y >= day.y &&
                    button.bottom() <= day.bottom() + 0.5)
            << label->text();
    }
}

/// Every currency of a day stands on its row, in the server's order, up to one of each kind: inside the row, clear
/// of its button and of each other; a later day with fewer takes the others off.
TEST_P(Mall, EveryRewardOfADayStandsOnItsRowClearOfItsButton) {
    openFunction(player, MainFuncButtonType::SIGN_IN_EACHDAY);
    tapFunction(player, MainFuncButtonType::SIGN_IN_EACHDAY);
    ASSERT_TRUE(soon(player, [&] { return !player.all<SignInDayRow>().empty(); }));
    const auto fill = [&](int rewards) {
        SignInPrizeInfo day{.dayNum = 1, .signId = 501, .signState = 2};
        for (int kind = 1; kind <= rewards; ++kind) day.moneyPrizeList.push_back({kind, 100 * kind});
        player.receive(gc::GC_SIGNIN_PANNEL{"Rules", {day}});
        player.wait(300ms);
    };
    const auto amounts = [&] {
        const SignInDayRow* row = player.all<SignInDayRow>().at(0);
        std::vector<const TextField*> shown;
        for (const TextField* field : player.all<TextField>())
            if (row->contains(field) && field->text().ends_with("00")) shown.push_back(field);
        return shown;
    };
    for (const int rewards : {5, 3, 1}) {
        fill(rewards);
        const SignInDayRow* row = player.all<SignInDayRow>().at(0);
        const Rect day = row->stageBounds(), button = row->getBtn()->skin()->stageBounds();
        const auto shown = amounts();
        ASSERT_EQ(shown.size(), std::size_t(rewards));
        std::vector<Rect> boxes;
        for (std::size_t j = 0; j < shown.size(); ++j) {
            EXPECT_EQ(shown[j]->text(), std::to_string(100 * (j + 1)));
            const Rect letters = shown[j]->worldMatrix().mapRect(shown[j]->rangeBounds(0, shown[j]->length()));
            EXPECT_TRUE(letters.x >= day.x && letters.right() <= day.right() && letters.y >= day.y &&
                        letters.bottom() <= day.bottom())
                << rewards << " rewards: " << shown[j]->text();
            EXPECT_FALSE(letters.intersects(button)) << rewards << " rewards: " << shown[j]->text();
            for (const Rect& before : boxes)
                EXPECT_FALSE(letters.intersects(before)) << rewards << " rewards: " << shown[j]->text();
            boxes.push_back(letters);
        }
    }
    // A list of hundreds repeats kinds of money: the day shows the first of each kind there is, eight, and no more.
    fill(300);
    const auto shown = amounts();
    ASSERT_EQ(shown.size(), 8u);
    EXPECT_EQ(shown.front()->text(), "100");
    EXPECT_EQ(shown.back()->text(), "800");
}

/// An amount stands in decimal where its box holds it, and takes the short form of the game's money only where not.
TEST_P(Mall, ASignInAmountTooLongForItsFieldTakesTheShortFormAndFits) {
    SignInPrizeInfo day{.dayNum = 1, .signId = 501};
    day.moneyPrizeList = {{ConstantType::MONEY_TYPE_JIN_BI, 123'456}, {ConstantType::MONEY_TYPE_JIN_BI, 1'234'567'890}};
    player.receive(gc::GC_SIGNIN_PANNEL{"Rules", {day}});
    player.wait(300ms);
    for (const char* text : {"123456", "1200M"}) {
        const auto fields = player.all<TextField>();
        const auto field = std::ranges::find_if(fields, [&](const auto& each) { return each->text() == text; });
        ASSERT_NE(field, fields.end()) << text;
        EXPECT_FALSE((*field)->overflows()) << text;
    }
}

/// The texts of the sign-in and the login packs, above their days and in them, have no look of the window's own: none
/// bold, outlined or centred, black on the paper and on the tablet's light days; the phone's days keep white on their
/// dark ground, on which black does not read.
TEST_P(Mall, TheDayWindowsTextsStandInBlackWithoutAWeight) {
    const bool phone = GameConfig::isPhone();
    const auto expectPlain = [&](const Node* window, std::size_t least) {
        std::vector<const TextField*> fields;
        const std::function<void(const Node*)> collect = [&](const Node* node) {
            if (const auto* text = dynamic_cast<const TextField*>(node)) {
                const bool title = text->parent() == window && text->y() < 40;
                if (text->length() > 0 && !title && !dynamic_cast<const Button*>(text->parent()))
                    fields.push_back(text);
            }
            if (const auto* sprite = dynamic_cast<const Sprite*>(node))
                for (const Node* child : sprite->children()) collect(child);
        };
        collect(window);
        EXPECT_GE(fields.size(), least);
        for (const TextField* field : fields) {
            SCOPED_TRACE(field->text());
            bool inADay = false;
            for (const Node* up = field; up; up = up->parent())
                inADay =
                    inADay || dynamic_cast<const SignInDayRow*>(up) || dynamic_cast<const ContinuePrizeDayRow*>(up);
            EXPECT_EQ(field->defaultFormat().color, phone && inADay ? 0xFFFFFFu : 0x000000u);
            EXPECT_FALSE(field->defaultFormat().bold);
            EXPECT_EQ(field->defaultFormat().align, Align::Left);
            EXPECT_TRUE(field->filters().empty());
        }
    };
    openFunction(player, MainFuncButtonType::SIGN_IN_EACHDAY);
    tapFunction(player, MainFuncButtonType::SIGN_IN_EACHDAY);
    ASSERT_TRUE(soon(player, [&] { return player.all<SignInDayRow>().size() >= 3; }));
    expectPlain(player.all<SignInPanelBase>().at(0), 8);  // the caption, the rules, the days and their amounts
    player.tap(player.all<SignInPanelBase>().at(0)->closeBtn);
    player.tap(player.all<QiandaoPresentBase>().at(0)->button());
    ASSERT_TRUE(soon(player, [&] { return player.all<ContinuePrizeDayRow>().size() >= 3; }));
    expectPlain(player.all<ContinuePrizePanelBase>().at(0), 5);  // the duration, the details and the days
}

TEST_P(Mall, TheLoginPacksArePickedUntilNoneIsLeftAndTheButtonStaysWithoutItsGlow) {
    const auto button = player.all<QiandaoPresentBase>().at(0);
    EXPECT_TRUE(button->canGet());
    player.tap(button->button());
    player.wait(300ms);
    EXPECT_EQ(player.sentIds(), std::vector<int>{3608});
    const auto rows = player.all<ContinuePrizeDayRow>();
    ASSERT_GE(rows.size(), 4u);
    EXPECT_FALSE(rows[3]->getBtn()->enable());
    player.tap(rows[1]->getBtn());
    EXPECT_EQ(player.sent(), frames({{3610, "00000002"}, {3608, ""}}));
    player.tap(rows[2]->getBtn());
    player.wait(300ms);
    EXPECT_EQ(player.sent(), frames({{3610, "00000003"}, {3608, ""}}));
    EXPECT_FALSE(button->canGet());
    EXPECT_TRUE(button->visible());
    EXPECT_EQ(PlayerDataLocator::getInstance()->continueOnLinePresent, 1);
}

/// The pack's picture shows the pack's tooltip, on the phone as the finger lifts from it, on the tablet as it presses.
TEST_P(Mall, ThePacksPictureShowsItsTooltipOnThePhonesTapAndTheTabletsPress) {
    player.tap(player.all<QiandaoPresentBase>().at(0)->button());
    ASSERT_TRUE(soon(player, [&] { return player.all<ContinuePrizeDayRow>().size() >= 2; }));
    const GameImage* picture = pictureOf(player, player.all<ContinuePrizeDayRow>().at(1));
    ASSERT_TRUE(picture);
    const Point at = picture->stageBounds().center();
    Stage::instance()->press(at);
    player.wait(300ms);
    EXPECT_EQ(tipText(player).find("Day 2 Pack") != std::string::npos, !GameConfig::isPhone()) << "the press";
    Stage::instance()->release(at);
    player.wait(300ms);
    EXPECT_THAT(tipText(player), testing::HasSubstr("Day 2 Pack")) << "after the finger lifts";
    EXPECT_EQ(TipsPanel::getInstance()->box().width, 260);
}

TEST_P(Mall, TheOnlinePresentCountsDownThenCollects) {
    const auto present = player.all<OnlinePresentBase>().at(0);
    player.receive(gc::GC_GIFT_NEXT{{2, 3725, ""}});
    player.wait(1s);
    EXPECT_EQ(present->timeText()->text(), "02:04");
    player.tap(present->button());
    EXPECT_THAT(player.sentIds(), IsEmpty());

    player.receive(gc::GC_GIFT_NEXT{{2, 1, ""}});
    EXPECT_EQ(present->canGet(), GameConfig::isPhone());
    player.wait(1100ms);
    EXPECT_TRUE(present->canGet());
    EXPECT_EQ(present->timeText()->text(), "Collect");
    player.tap(present->button());
    EXPECT_EQ(player.sentIds(), std::vector<int>{1811});

    player.receive(gc::GC_GIFT_NEXT{{2, 100, ""}});
    player.receive(gc::GC_GIFT_NEXT{{2, 0, ""}});
    player.wait(3s);
    EXPECT_EQ(present->timeText()->text(), "Collect") << "a ready present stops the countdown";
}

/// The time stands over the lower part of the present's own picture, on no plate of its own, and a tap on its letters
/// is the button's.
TEST_P(Mall, TheOnlinePresentsTimeStandsOnItsPictureAndATapOnItCollects) {
    const auto present = player.all<OnlinePresentBase>().at(0);
    player.receive(gc::GC_GIFT_NEXT{{2, 0, ""}});
    ASSERT_TRUE(soon(player, [&] { return present->canGet(); }));
    const TextField* time = present->timeText();
    const Rect letters = time->worldMatrix().mapRect(time->rangeBounds(0, time->length()));
    const Rect picture = present->button()->skin()->stageBounds();
    EXPECT_TRUE(letters.x >= picture.x - 0.5 && letters.right() <= picture.right() + 0.5 &&
                letters.y >= picture.y - 0.5 && letters.bottom() <= picture.bottom() + 0.5)
        << "within the picture";
    EXPECT_GT(letters.center().y, picture.center().y) << "over its lower part";
    for (const Node* part : present->children())
        EXPECT_TRUE(part == present->button() || part == time) << "nothing else, as a plate under the time";
    player.sent();
    player.tapAt(letters.center());
    EXPECT_EQ(player.sentIds(), std::vector<int>{1811});
}

class MallGallery : public testing::TestWithParam<TreeAndLanguage> {};

/// Shoots the screen as it stands, under `mall-` and the state's name, with every text whole.
auto shooter(Player& player) {
    return [&player](const std::string& name) {
        player.wait(600ms);
        galleryShot(player.shotName("mall-" + name));
        EXPECT_THAT(player.clippedTexts(), IsEmpty()) << name;
    };
}
INSTANTIATE_TEST_SUITE_P(, MallGallery, bothTreesAndLanguages);

TEST_P(MallGallery, Screens) {
    Player player = std::apply(enterGame, GetParam());
    const auto shot = shooter(player);
    shot("hud");
    player.receive(gc::GC_GIFT_NEXT{{.leftTimes = 1, .timeRest = 0}});
    shot("hud-ready");  // the present reads "Collect"
    openStore(player);
    shot("store");
    player.tap(player.all<ShopItem>().at(3));
    shot("store-fourth");
    PanelManager::getInstance()->closeCurrentPanel();
    openMall(player);
    shot("packs");
    player.tap(GameConfig::isPhone() ? std::string("VIP") : tr(13));  // VIP Intro
    shot("vip");
    PanelManager::getInstance()->closeCurrentPanel();
    MysteryshopCGMessage::CG_ENTER_MYSTERY_SHOP();
    shot("mystery");
    const auto pressed = [&](const Sprite* row, const std::string& name) {  // the tooltip of the row's picture
        const Point at = pictureOf(player, row)->stageBounds().center();
        Stage::instance()->press(at);
        Stage::instance()->release(at);
        shot(name);
    };
    pressed(player.all<MysteryGoodsRow>().at(3), "mystery-tip");
    player.tap(player.all<MysteryGoodsRow>().at(0)->buyBtn);
    shot("mystery-bought");
    Doors::home();
    PanelManager::getInstance()->closeCurrentPanel();
    SigninCGMessage::CG_SIGNIN_PANNEL();
    shot("sign-in");
    // More rewards a day than the row has room for, of ten digits each.
    gc::GC_SIGNIN_PANNEL rich{"Rules", {}};
    for (int day = 1; day <= 7; ++day) {
        SignInPrizeInfo info{.dayNum = day, .signId = 500 + day, .signState = day == 1 ? 2 : 0};
        for (int kind = 1; kind <= 5; ++kind) info.moneyPrizeList.push_back({kind, 1'234'567'890});
        rich.days.push_back(info);
    }
    player.receive(rich);
    shot("sign-in-rich");
    PanelManager::getInstance()->closeCurrentPanel();
    PrizeCGMessage::CG_CONLOGIN_PRIZE_LIST();
    shot("login-packs");
    pressed(player.all<ContinuePrizeDayRow>().at(1), "login-packs-tip");

    // A pack of a long name and a large count, whole in its row.
    gc::GC_CONLOGIN_PRIZE_LIST packs;
    for (int day = 1; day <= 8; ++day) {
        const auto pack = make<CommonItem>();
        pack->name = "Maximilian Rodriguez";  // 20 characters
        pack->icon = "501";
        pack->count = 32'000;
        packs.prizes.push_back(pack);
        packs.days.push_back({day, 0});
    }
    player.receive(packs);
    shot("login-packs-long");
}

/// The store's pages: the last of the stand-in's, then many pages of goods of long names and prices of ten digits,
/// where the dots stand for the pages around the one in view.
TEST_P(MallGallery, StorePages) {
    Player player = std::apply(enterGame, GetParam());
    const auto shot = shooter(player);
    openStore(player);
    ViewScrollHolder* pages = swipedPagesOf(player, store(player));
    ASSERT_TRUE(pages);
    player.tap(dotsOf(pages).at(2));
    shot("store-last-page");
    player.server().silence(MessageType::CG_SHOP_ITEM_LIST);
    const auto manyPage = [&](int page) {
        gc::GC_SHOP_ITEM_LIST many = storePage(page, 30, 10);
        for (std::size_t i = 0; i < many.goods.size(); ++i) {
            many.goods[i].cost = 1'234'567'890;
            many.goods[i].moneyType = i % 2 == 0 ? 2 : 1;
            many.items[i]->name = "Maximilian Rodriguez";  // 20 characters
        }
        player.receive(many);
    };
    manyPage(1);
    shot("store-many");
    player.tap(dotsOf(pages).back());
    player.wait(1s);
    manyPage(pages->currentIndex() + 1);
    player.tap(player.all<ShopItem>().at(1));
    shot("store-many-far");
}

}  // namespace
