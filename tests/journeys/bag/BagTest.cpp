#include <array>
#include <string>
#include <utility>

#include "components/Button.h"
#include "components/CheckBox.h"
#include "components/DropDownMenu.h"
#include "components/Names.h"
#include "components/SliderBar.h"
#include "components/TapBar.h"
#include "lang/Texts.h"
#include "model/BagModelLocator.h"
#include "model/GemModelLocator.h"
#include "model/ModelWriter.h"
#include "model/SecretaryModelLocator.h"
#include "model/ShangHunModelLocator.h"
#include "net/message/s2c/ItemGCMessage.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "shell/ReflectUtil.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "standin/scripts/BagScript.h"
#include "standin/scripts/LoginScript.h"
#include "support/game/Hud.h"
#include "support/game/SwipedPages.h"
#include "utils/ColorUtil.h"
#include "view/bag/BagAndEquipUpgradePanel.h"
#include "view/bag/BagGrid.h"
#include "view/bag/EquipMakePanel.h"
#include "view/bag/EquipUpgradeInfo.h"
#include "view/bag/EquipUpgradeItem.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/items/CDButton.h"
#include "view/common/lists/ViewScrollHolder.h"
#include "view/common/prompts/PromptPanel.h"
#include "view/common/tips/TipsPanel.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Cells of the stand-in's bag.
constexpr int coat = 0, giftPack = 1, gears = 2, watchPlan = 3, ringPlan = 4;

Ref<CommonItem> item(int bagId, int index, int catalogue = 1) {
    const auto made = make<CommonItem>();
    made->bagId = s16(bagId);
    made->index = s16(index);
    made->itemCatalogue = s16(catalogue);
    made->uuid = fmt::format("{}-{}", bagId, index);
    made->icon = "501";
    made->count = 1;
    return made;
}

/// A player with the bag window open.
struct Owner : Player {
    explicit Owner(const std::string& platform, Language language = Language::English)
        : Owner(enterGame(platform, language)) {}
    explicit Owner(Player&& player) : Player(std::move(player)) {
        tapFunction(*this, MainFuncButtonType::BAG);
        sent();
    }

    BagWindow* window() const { return all<BagWindow>().at(0); }
    void tapTab(int index) { tap(all<TapBar>().back()->itemList().at(std::size_t(index))); }
    BagItem* cell(int slot) const {
        for (BagItem* one : all<BagItem>()) {
            if (one->slot() == slot) return one;
        }
        throw std::out_of_range("no such cell in view");
    }
    /// Taps the cell, and then a button of its tooltip.
    void choose(int slot, int textId) {
        tap(cell(slot));
        tap(tr(textId));
    }
    void use(int slot) { choose(slot, 288); }
    void sell(int slot) { choose(slot, 42); }
    PromptPanel* prompt() const { return all<PromptPanel>().at(0); }
    /// From the middle of a cell.
    void turnPage(const Node* from) {
        const Point start = from->stageBounds().center();
        swipe(start, start - Point{window()->bgWidth * 0.65, 0});
        wait(1s);
        galleryShot(shotName("bag-turned"));
    }

    EquipUpgradeBase* enhancing() const { return all<EquipUpgradeBase>().at(0); }
    /// Lists the equipment of the bag, whatever secretaries the stand-in has.
    void openEnhancing() {
        SecretaryModelLocator::edit(ModelWriter())->clear();
        tapTab(2);
        sent();
    }
    EquipMakeBase* forge() const { return all<EquipMakeBase>().at(0); }
};

struct Bag : testing::TestWithParam<std::string> {};

// As a player opens it, with the secretaries that the game sent: the first one's worn watch is described.
TEST_P(Bag, TheUpgradeTabDescribesAWornPiece) {
    Owner player(GetParam());
    player.tapTab(2);
    player.wait(1s);
    EXPECT_FALSE(MaskLoading::inShowing()) << "the piece's figures have come";
    EXPECT_TRUE(player.sees("Onyx Watch"));
    EXPECT_TRUE(player.sees("1600 Gold"));
}

/// A cell's count of four digits reads whole at its place, ending where the count's box of the cell ends; the tablet's
/// box is 24 px from (30, 43).
TEST_P(Bag, AFourDigitCountReadsWhole) {
    Owner player(GetParam());
    BagItem* cell = player.cell(giftPack);
    const auto pile = item(1, giftPack, cell->data()->itemCatalogue);
    pile->count = 9999;
    cell->setData(pile.get(), true);
    const TextField* count = nullptr;
    for (const auto& part : cell->children()) {
        if (const auto* text = dynamic_cast<const TextField*>(part.get()); text && text->text() == "9999") count = text;
    }
    ASSERT_TRUE(count);
    EXPECT_FALSE(count->overflows());
    EXPECT_GE(count->letterScale(), readableScale - 0.001);
    if (!GameConfig::isPhone()) {
        EXPECT_EQ(count->position(), (Point{30, 43}));
        EXPECT_EQ(count->width(), 24);
    }
}

/// The phone's notebook has no title and a column of tabs 45 x 174 that overlap by 25; the tablet's window is titled
/// and has a row of tabs 110 x 34 that overlap by 5. Either bar stands within its window, the tablet's on its paper
/// clear of its frame, its labels whole.
TEST_P(Bag, TheTabsStandAsTheWindowGivesThem) {
    Owner player(GetParam());
    const bool phone = GameConfig::isPhone();
    const TapBar* bar = player.all<TapBar>().back();
    const auto& tabs = bar->itemList();
    ASSERT_EQ(tabs.size(), 3u);
    EXPECT_EQ(bar->options().width, phone ? 45 : 110);
    EXPECT_EQ(bar->options().height, phone ? 174 : 34);
    const Point step = tabs[1]->position() - tabs[0]->position();
    EXPECT_EQ(step, (phone ? Point{0, 149} : Point{105, 0}));
    const std::string selected = phone ? "questSeclected" : "webTapBarSelected",
                      unselected = phone ? "questUnSeclected" : "webTapbarUnselected";
    for (const auto& tab : tabs) {
        const Image* skin = cast<Bitmap>(tab->childAt(0))->image();
        EXPECT_EQ(skin, EmbedResource::getEmbedResource(tab->selected() ? selected : unselected)) << tab->label();
    }
    const BagWindow* window = player.window();
    const Point corner = window->localToGlobal({0, 0});
    const Rect frame{corner.x, corner.y, window->bgWidth, window->bgHeight};
    const Point first = bar->localToGlobal(tabs[0]->position()),
                last = bar->localToGlobal(tabs[2]->position() + Point{bar->options().width, bar->options().height});
    EXPECT_TRUE(first.x >= frame.x && first.y >= frame.y && last.x <= frame.right() && last.y <= frame.bottom())
        << "the bar stays within the window";
    if (!phone) {
        // The tablet's bar lies on the window's paper from end to end, over none of its frame.
        const auto ground = EmbedResource::getEmbedResource("web328_421WithTabPanelBg");
        const Point left = window->globalToLocal(first), right = window->globalToLocal(last);
        const int y = int((left.y + right.y) / 2);
        // The cream of the paper and of its rim has its blue above 140, the wood and the gold trim of the frame below.
        const auto blue = [&](double x) { return int(ground->pixel(int(x), y) & 0xFF); };
        ASSERT_GT(blue(ground->width() / 2.0), 140) << "the paper";
        for (const double x : {left.x, right.x - 1}) EXPECT_GT(blue(x), 140) << "beneath x " << x;
    }
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
    EXPECT_EQ(std::ranges::count(player.texts(), std::string("Item")), phone ? 0 : 2) << "the title and the tab";
}

TEST_P(Bag, AGiftPackIsUsedAndEquipmentIsSold) {
    Owner player(GetParam());
    player.use(giftPack);
    EXPECT_EQ(player.sent(), frames({{2210, "0001 0001 00000000 00000000"}}));
    EXPECT_EQ(player.cell(giftPack)->data()->count, 2);

    player.sell(coat);
    player.tap(player.prompt()->okButton);
    EXPECT_EQ(player.sent(), frames({{2211, "0001 0000 00000001"}}));
    EXPECT_EQ(player.cell(coat)->data(), nullptr);
    EXPECT_TRUE(player.cell(coat)->isOpen());

    player.tap(player.cell(gears));
    EXPECT_TRUE(player.sees(tr(42)));
    EXPECT_FALSE(player.sees(tr(288))) << "a material can only be sold";
}

TEST_P(Bag, ALockedCellOnTheSecondPageIsOpened) {
    Owner player(GetParam());
    player.turnPage(player.cell(gears));
    ASSERT_FALSE(player.cell(16)->isOpen());
    player.sent();
    player.tap(player.cell(16));
    EXPECT_EQ(player.sent(), frames({{2222, "0010"}}));
    EXPECT_TRUE(player.cell(16)->isOpen());
    EXPECT_FALSE(player.cell(17)->isOpen());
}

TEST_P(Bag, ABagThatArrivedBehindTheClosedWindowShowsAtItsOpening) {
    Owner player(GetParam());
    PanelManager::getInstance()->closeCurrentPanel();
    gc::GC_BAG_UPDATE full{
        {}, 1, 3, {item(1, 0, 10), item(1, 1, 10), item(1, 2), item(1, 5), item(1, 900), item(1, -4)}};
    player.receive(full);
    player.receive(gc::GC_ITEM_UPDATE{item(1, -20)});
    tapFunction(player, MainFuncButtonType::BAG);
    EXPECT_FALSE(player.cell(3)->isOpen());
    EXPECT_TRUE(player.cell(5)->isOpen());
    const auto target =
        ReflectUtil::eval(GameConfig::isPhone() ? "BagInfo.ins.firstEquip" : "WebBagInfo.ins.firstEquip");
    EXPECT_EQ(std::get<Ref<Object>>(target).get(), static_cast<Object*>(player.cell(2)));
}

TEST_P(Bag, AnItemThatLeavesTheClosedBagLeavesItClosed) {
    Owner player(GetParam());
    const Ref<BagWindow> window = player.window();
    player.tap(window->closeBtn);
    player.receive(gc::GC_REMOVE_ITEM{{}, 1, coat});
    EXPECT_FALSE(window->inShow());
    tapFunction(player, MainFuncButtonType::BAG);
    EXPECT_EQ(player.cell(coat)->data(), nullptr);
    EXPECT_NE(player.cell(giftPack)->data(), nullptr);
}

/// The second role of the account with two, whose HUD has no chips.
Player withoutChips(const std::string& platform) {
    Player player(platform);
    player.launch();
    player.logIn(LoginScript::merged);
    player.tap("Blake");
    player.tap(player.named("start"));
    player.wait(3s);
    return player;
}

TEST_P(Bag, TheChipBagSortsOpensAndLeadsToTheInlay) {
    Owner player(GetParam());
    player.tapTab(1);
    const auto stacks = [&] {
        return std::ranges::count_if(player.all<BagItem>(), [](const BagItem* cell) { return bool(cell->data()); });
    };
    const auto before = stacks();
    ASSERT_GT(before, 1);
    GameConfig::isPhone() ? player.tap(player.named("tidy")) : player.tap(tr("clear_up"));
    player.wait(300ms);
    EXPECT_EQ(stacks(), before) << "no stack is lost or merged";
    EXPECT_EQ(player.sent(), frames({{2208, "0007"}}));

    // A bag of seven cells with one stack: the eighth cell opens for diamonds.
    player.receive(gc::GC_BAG_UPDATE{{}, 7, 7, {make<CommonItem>(*player.cell(0)->data())}});
    player.tap(player.cell(7));
    EXPECT_EQ(player.sent(), frames({{12201, "0007"}}));
    EXPECT_TRUE(player.cell(7)->isOpen());
    player.use(0);
    player.wait(1s);
    EXPECT_FALSE(player.sees(tr(20073)));
    if (GameConfig::isPhone()) {
        EXPECT_EQ(FaceManager::getInstance()->currentShowFaceType(), FaceType::FACE_CHIP);
    } else {
        EXPECT_EQ(PanelManager::getInstance()->currentShowPanelType(), PanelType::PANEL_CHIP);
    }
}

/// Both bags' grids show their pages through the chip grid's window: on the phone pages of 375 x 370, 376 apart,
/// through 370 x 370 at (7, 25) of the grid that stands at (53, 74) in the window, on the tablet pages of 280 x 250
/// through 280 x 250 at (24, 97), with Sort at (210, 360) and Inlay at (20, 360) under the chips. A cell's count ends
/// at x 79 from the top 60 at size 24 on the phone, at x 54 from the top 43 at size 12 on the tablet, white and
/// without an outline.
TEST_P(Bag, TheGridsStandWhereTheChipBagGivesThem) {
    const struct {
        Rect window;
        Size page;
        double pageWidth;
        double countRight, countTop;
        int countSize;
    } phone{{60, 99, 370, 370}, {375, 370}, 376, 79, 60, 24}, tablet{{24, 97, 280, 250}, {280, 250}, 280, 54, 43, 12};
    const bool onPhone = GetParam() == "android";
    const auto& look = onPhone ? phone : tablet;
    Owner player(GetParam());
    for (const int tab : {1, 0}) {
        if (tab == 1)
            player.tapTab(tab);
        else
            player.tap(player.all<TapBar>().back()->itemList().at(0));
        const BagWindow* window = player.window();
        const BagGrid* grid = player.all<BagGrid>().back();
        const ViewScrollHolder* pages = swipedPagesOf(player, grid);
        ASSERT_TRUE(pages && pages->clipRect()) << tab;
        const Rect clip = pages->clipRect()->moved(pages->position());
        EXPECT_EQ(window->globalToLocal(grid->localToGlobal(clip.topLeft())), look.window.topLeft()) << tab;
        EXPECT_EQ(clip.size(), look.window.size()) << tab;
        EXPECT_EQ(-pages->childAt(0)->x(), look.pageWidth) << tab << ": the strip rests one page to the left";
        const auto page = pages->page<Sprite>(pages->currentIndex());
        ASSERT_TRUE(page) << tab;
        EXPECT_EQ(page->localBounds().size(), look.page) << tab;
        const BagItem* cell = player.cell(tab == 1 ? 0 : giftPack);
        const TextField* count = nullptr;
        for (const auto& part : cell->children()) {
            if (const auto* text = dynamic_cast<const TextField*>(part); text && !text->text().empty()) count = text;
        }
        ASSERT_TRUE(count) << tab;
        EXPECT_EQ(count->x() + count->width(), look.countRight) << tab;
        EXPECT_EQ(count->y(), look.countTop) << tab;
        EXPECT_EQ(count->formatAt(0).size, look.countSize) << tab;
        EXPECT_EQ(count->formatAt(0).color, 0xFFFFFFu) << tab;
        EXPECT_TRUE(count->filters().empty()) << tab << ": white alone, without an outline";
    }
    if (onPhone) return;
    player.tapTab(1);
    const BagGrid* chips = player.all<BagGrid>().back();
    for (const auto& [label, place] : {std::pair{tr("clear_up"), Point{210, 360}}, {tr(20072), Point{20, 360}}}) {
        const auto buttons = player.all<Button>();
        const auto button = std::ranges::find(buttons, label, &Button::label);  // Sort, Inlay
        ASSERT_NE(button, buttons.end()) << label;
        EXPECT_EQ(chips->globalToLocal((*button)->localToGlobal()), place) << label;
    }
}

TEST_P(Bag, AChipStaysLockedForInlayWhileTheChipsAreClosed) {
    Owner player(withoutChips(GetParam()));
    player.tapTab(1);
    GameConfig::isPhone() ? player.tap(player.named("tidy")) : player.tap(tr("clear_up"));
    player.use(0);
    EXPECT_TRUE(player.sees(tr(20073)));
}

TEST_P(Bag, EnhancingStartsACoolDownThatATapEnds) {
    Owner player(GetParam());
    player.openEnhancing();
    EXPECT_TRUE(player.sees("Silk Coat"));
    EXPECT_TRUE(player.all<EquipUpgradeItem>().at(1)->showsTopLevel());
    player.tap(player.enhancing()->enhanceButton);
    EXPECT_EQ(player.sent(), frames({{2220, "0005 6974656D31 00"}}));
    EXPECT_TRUE(player.sees("1200 Gold"));

    player.wait(2s);
    player.tap(player.enhancing()->enhanceButton);
    EXPECT_EQ(player.sent(), frames({{1808, "00000004 00000000"}}));
    EXPECT_TRUE(player.sees(tr(228)));
    EXPECT_FALSE(MaskLoading::inShowing());
}

/// A piece enhanced plays its burst on an effect layer 57 right of and 150 below the selected cell's place on its page
/// on the phone, 62 and 205 on the tablet, and the burst stands over that cell.
TEST_P(Bag, TheEnhancedPiecesBurstPlaysOverItsCell) {
    Owner player(GetParam());
    player.openEnhancing();
    const auto loaded = [] {
        const FrameList* frames = CommonEffectPngResource::getEffect("secretaryPropReplaceEffect");
        return frames && frames->size() > 0;
    };
    for (int step = 0; step < 50 && !loaded(); ++step) player.wait(100ms);
    ASSERT_TRUE(loaded());
    const EquipUpgradeItem* cell = player.all<EquipUpgradeItem>().at(0);
    player.tap(cell);
    player.wait(300ms);
    player.tap(player.enhancing()->enhanceButton);
    player.wait(100ms);
    const std::vector<Effect*> effects = player.all<Effect>();
    const auto burst = std::ranges::find_if(effects, [&](const Effect* effect) {
        return effect->parent() && effect->parent()->parent() == player.enhancing();
    });
    ASSERT_NE(burst, effects.end()) << "no burst plays";
    const Point layer = (*burst)->parent()->position();
    EXPECT_EQ(layer, cell->position() + (GameConfig::isPhone() ? Point{57, 150} : Point{62, 205}));
    const Bitmap* ground = nullptr;  // the cell's picture, under its icon
    for (const Node* child : cell->children()) {
        if (!ground) ground = dynamic_cast<const Bitmap*>(child);
    }
    ASSERT_TRUE(ground);
    const Point anchor = layer + (*burst)->offsetPosition();
    const Point cellMiddle = player.enhancing()->globalToLocal(ground->stageBounds().center());
    EXPECT_NEAR(anchor.x, cellMiddle.x, 0.5);
    EXPECT_NEAR(anchor.y, cellMiddle.y, 0.5);
    const Rect drawn = (*burst)->stageBounds(), under = ground->stageBounds();
    EXPECT_TRUE(drawn.contains(under.topLeft()) && drawn.contains({under.right() - 1, under.bottom() - 1}))
        << "the burst covers the cell";
}

TEST_P(Bag, TurningTheStripKeepsTheSelectionAndAnotherOwnerMovesIt) {
    Owner player(GetParam());
    player.openEnhancing();
    player.turnPage(player.all<EquipUpgradeItem>().at(3));
    EXPECT_THAT(player.sent(), IsEmpty());
    EXPECT_TRUE(player.sees("Silk Coat"));

    const auto secretary = make<SecretaryData>();
    secretary->id = Long(77);
    secretary->name = "Nora";
    SecretaryModelLocator::edit(ModelWriter())->setSecretaryList({secretary});
    const auto worn = item(3, 2);
    player.server().script<BagScript>()->items.push_back(worn);
    player.receive(gc::GC_BAG_UPDATE{Long(77), 3, 6, {item(3, 0), worn}});
    player.receive(gc::GC_SHOW_EQUIP_ENHANCE_PANEL{});
    EXPECT_EQ(player.sent(), frames({{2218, "0003 332D32"}})) << "the watch's slot is listed first";

    player.tap(player.all<DropDownMenu>().back()->defaultButton);
    player.tap(tr(333));
    EXPECT_TRUE(player.sees("Silk Coat"));
    SecretaryModelLocator::edit(ModelWriter())->clear();  // the remembered entry now lies beyond the menu
    player.receive(gc::GC_SHOW_EQUIP_ENHANCE_PANEL{});
    EXPECT_TRUE(player.sees("Silk Coat"));
}

TEST_P(Bag, WithoutEquipmentEnhancingOnlyPrompts) {
    Owner player(GetParam());
    player.receive(gc::GC_BAG_UPDATE{{}, 1, 15, {}});
    player.openEnhancing();
    EXPECT_TRUE(player.sees(tr(339)));
    player.tap(player.enhancing()->enhanceButton);
    EXPECT_TRUE(player.sees(tr(239)));
    EXPECT_THAT(player.sent(), IsEmpty());
}

TEST_P(Bag, OnlyOkLeavesTheDiamondOptionTicked) {
    Owner player(GetParam());
    player.openEnhancing();
    const Ref<CheckBox> fast = player.enhancing()->strengthOnce, clearing = player.enhancing()->clearCD;
    player.tap(fast);
    player.tap(player.prompt()->cancelButton);
    EXPECT_FALSE(fast->selected());

    player.tap(fast);
    ASSERT_TRUE(fast->selected());
    PanelManager::getInstance()->closeCurrentPanel();  // as when another screen takes over
    EXPECT_FALSE(fast->selected());

    tapFunction(player, MainFuncButtonType::EQUIP_UPGRADE);
    player.tap(fast);
    player.tap(player.prompt()->okButton);
    player.tap(clearing);
    EXPECT_TRUE(fast->selected() && clearing->selected());
    player.sent();
    player.tap(player.enhancing()->enhanceButton);
    EXPECT_EQ(player.sent(), frames({{2236, "0005 6974656D31 00000000 00000002 00000004 00000000"}}));

    player.tap(player.window()->closeBtn);
    EXPECT_FALSE(fast->selected() || clearing->selected());
}

TEST_P(Bag, ABlueprintIsForged) {
    Owner player(GetParam());
    player.use(watchPlan);
    EXPECT_THAT(player.sentIds(), ElementsAre(2230, 2210));
    EXPECT_TRUE(player.sees("6/6")) << "twelve are held";
    player.tap("Stage 1");
    player.tap(player.forge()->makeButton);
    EXPECT_EQ(player.sent(), frames({{2229, "0000020D"}, {2225, "0005 6974656D34"}}));
    EXPECT_EQ(player.cell(watchPlan)->data()->name, "Gold Watch");
}

/// On the phone a blueprint's materials turn by a swipe across a material, also from its link, in a loop, and not by a
/// short one; no swipe forges or leads to where a material is found.
TEST(BagOnThePhone, TheForgesMaterialsTurnBySwipesAcrossThem) {
    Owner player("android");
    player.use(watchPlan);
    player.sent();
    ViewScrollHolder* pages = swipedPagesOf(player, player.forge());
    ASSERT_TRUE(pages);
    const auto material = [&]() -> const Sprite* {
        if (const auto page = pages->page<Sprite>(pages->currentIndex()); page && page->numChildren() > 0)
            return dynamic_cast<const Sprite*>(page->childAt(0));
        ADD_FAILURE() << "no material on page " << pages->currentIndex();
        return nullptr;
    };
    const auto link = [&] {
        for (const auto& child : material()->children())
            if (dynamic_cast<const TextField*>(child)) return child->stageBounds().center();
        ADD_FAILURE() << "a material without its link";
        return Point{};
    };
    expectSwipesTurnPages(player, {.name = "the materials",
                                   .page = [&] { return pages->currentIndex(); },
                                   .pages = pages->pageCount(),
                                   .threshold = 153,
                                   .ground = [&] { return groundOf(material()); },
                                   .control = link});
    EXPECT_THAT(player.sent(), IsEmpty());
}

/// The forge's materials lie in pages of three that a looping strip with dots carries, within the window's material
/// box: on the phone a strip at (24, 210) of pages 460 wide, seen through 460 x 215 at (34, 220), its dots on a bar 12
/// high at the window's foot, below a material's link of two lines; on the tablet one at (12, 170) of pages 304 wide,
/// seen through 294 x 180 at (12, 180). No material's cell is cut by the window.
TEST_P(Bag, TheForgesMaterialPagesStandWithinTheMaterialBox) {
    const struct {
        Point at;
        double pageWidth;
        Rect window;  // of the window, as the strip cuts its pages
        double barY;  // on the strip
        Point firstCell;
        double cellStep;
    } phone{{24, 210}, 460, {34, 220, 460, 215}, 225 - 12, {41, 16}, 156},
        tablet{{12, 170}, 304, {12, 180, 294, 180}, 190 - 30, {20, 16}, 100};
    const auto& look = GetParam() == "android" ? phone : tablet;
    Owner player(GetParam());
    player.use(watchPlan);
    ViewScrollHolder* pages = swipedPagesOf(player, player.forge());
    ASSERT_TRUE(pages && pages->clipRect());
    EXPECT_EQ(pages->position(), look.at);
    EXPECT_EQ(-pages->childAt(0)->x(), look.pageWidth) << "the strip rests one page to the left";
    EXPECT_EQ(pages->clipRect()->moved(pages->position()), look.window);
    EXPECT_EQ(pages->childAt(1)->y(), look.barY);
    expectDotsInSight(pages, "the materials");
    const Rect seen = pages->worldMatrix().mapRect(*pages->clipRect());
    const auto page = pages->page<Sprite>(0);
    ASSERT_GE(page->numChildren(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto* cell = dynamic_cast<const Sprite*>(page->childAt(i));
        ASSERT_TRUE(cell) << i;
        EXPECT_EQ(cell->position(), (look.firstCell + Point{double(i) * look.cellStep, 0})) << i;
        const Rect picture = cell->childAt(0)->stageBounds();
        EXPECT_TRUE(picture.x >= seen.x - 0.01 && picture.right() <= seen.right() + 0.01 &&
                    picture.y >= seen.y - 0.01 && picture.bottom() <= seen.bottom() + 0.01)
            << "the picture of material " << i;
    }
}

/// The forge's Synth is the button's dark brown on the phone and brown on the tablets, DM Synth brown on both, each at
/// the tree's size; the enhancing's option boxes write white at 20 on the phone and in the box's own brown at 13
/// elsewhere, and its diamond prompt writes its lines 5 apart.
TEST_P(Bag, TheForgesLabelsAndTheEnhancePromptTakeTheirLooks) {
    const bool phone = GetParam() == "android";
    Owner player(GetParam());
    player.openEnhancing();
    for (const CheckBox* box : {player.enhancing()->clearCD.get(), player.enhancing()->strengthOnce.get()}) {
        const TextField* label = nullptr;
        for (const Node* child : box->children())
            if (const auto* line = dynamic_cast<const TextField*>(child)) label = line;
        ASSERT_TRUE(label);
        EXPECT_EQ(label->formatAt(0).color, phone ? Color(0xFFFFFF) : ColorUtil::TitleLableColor) << label->text();
        EXPECT_EQ(label->formatAt(0).size, phone ? 20 : 13) << label->text();
        EXPECT_FALSE(label->formatAt(0).bold) << label->text();
    }
    player.tap(player.enhancing()->strengthOnce);
    const TextField* message = nullptr;
    for (const TextField* field : player.all<TextField>())
        if (field->text() == tr("enhance_prompt")) message = field;  // It helps clear Enhance CD by costing diamonds
    ASSERT_TRUE(message);
    EXPECT_EQ(message->formatAt(0).leading, 5);
    EXPECT_EQ(message->formatAt(0).color, Color(0xFFFFFF));
    EXPECT_EQ(message->formatAt(0).size, phone ? 24 : 14);
    player.tap(player.prompt()->cancelButton);

    player.tapTab(0);
    player.use(watchPlan);
    player.receive(gc::GC_MEDAL_SYNTHETIC_BY_BOND{1, 50});
    const auto buttons = player.all<Button>();
    const auto diamonds = std::ranges::find(buttons, tr(10153), &Button::label);  // DM Synth
    ASSERT_NE(diamonds, buttons.end());
    for (const auto& [button, ink] : {std::pair{static_cast<const Button*>(player.forge()->makeButton.get()),
                                                phone ? ColorUtil::DefaultButtonTextColor : ColorUtil::RGB_BROWN},
                                      std::pair{static_cast<const Button*>(*diamonds), ColorUtil::RGB_BROWN}}) {
        ASSERT_TRUE(button->getLabel()) << button->label();
        EXPECT_EQ(button->getLabel()->formatAt(0).color, ink) << button->label();
        EXPECT_EQ(button->getLabel()->formatAt(0).size, phone ? 24 : 16) << button->label();
    }
}

/// The forge lays its product out as its look gives: the product's box, the picture of its icon, its name, level and
/// attributes, the forging button (raised while diamonds can pay) and the diamonds' button, and the name of a material
/// in its cell. The texts stop short of the buttons.
TEST_P(Bag, TheForgeLaysOutItsProductAndButtons) {
    const struct {
        Rect productBox;
        Point slot;
        Rect name, level, attributes;
        Point make, makeRaised, moneyMake;
        double materialNameY;
    } phone{{24, 70, 470, 134},
            {49, 99},
            {144, 84, 204, 32},
            {146, 116, 202, 30},
            {146, 143, 202, 61},
            {354, 120},
            {354, 88},
            {350, 146},
            86},
        tablet{{12, 55, 304, 110}, {31, 83},           {90, 76, 118, 23},
               {90, 99, 118, 21},  {90, 120, 118, 43}, {212, 95},
               {212, 73},          {212, 117},         56};
    const auto& look = GetParam() == "android" ? phone : tablet;
    Owner player(GetParam());
    player.use(watchPlan);
    const EquipMakeBase* forge = player.forge();
    const auto childAt = [&](Rect box) -> const Node* {
        for (const auto& child : forge->children()) {
            if (child->visible() && child->position() == box.topLeft() &&
                (box.width == 0 ||
                 (std::abs(child->width() - box.width) < 0.01 && std::abs(child->height() - box.height) < 0.01)))
                return child;
        }
        return nullptr;
    };
    EXPECT_TRUE(childAt(look.productBox)) << "the product's box";
    EXPECT_TRUE(childAt({look.slot.x, look.slot.y, 0, 0})) << "the product's slot";
    for (const Rect& text : {look.name, look.level, look.attributes}) {
        const auto* field = dynamic_cast<const TextField*>(childAt(text));
        EXPECT_TRUE(field) << "a text at " << text.x << ", " << text.y;
        if (field) EXPECT_LE(text.right(), std::min(look.make.x, look.moneyMake.x)) << field->text();
    }
    player.receive(gc::GC_MEDAL_SYNTHETIC_BY_BOND{1, 50});
    EXPECT_EQ(forge->makeButton->position(), look.makeRaised);
    const auto buttons = player.all<Button>();
    const auto diamonds = std::ranges::find(buttons, tr(10153), &Button::label);  // DM Synth
    ASSERT_NE(diamonds, buttons.end());
    EXPECT_EQ((*diamonds)->position(), look.moneyMake);
    player.receive(gc::GC_MEDAL_SYNTHETIC_BY_BOND{0, 0});
    EXPECT_EQ(forge->makeButton->position(), look.make);

    ViewScrollHolder* pages = swipedPagesOf(player, player.forge());
    ASSERT_TRUE(pages);
    const auto* material = dynamic_cast<const Sprite*>(pages->page<Sprite>(0)->childAt(0));
    ASSERT_TRUE(material);
    const TextField* name = nullptr;
    for (const auto& part : material->children()) {
        if (!name) name = dynamic_cast<const TextField*>(part);
    }
    ASSERT_TRUE(name);
    EXPECT_EQ(name->y(), look.materialNameY) << name->text();
}

/// Recipes of long names, in English and in Chinese: the product's 25 characters and more are not cut off at the edge
/// of their place, and the links of its materials show whole on their two lines, wrapped within the window, clear of
/// their neighbours' and of the dots.
struct BagLongNames : testing::TestWithParam<TreeAndLanguage> {};

TEST_P(BagLongNames, TheForgeShowsThemWhole) {
    const struct {
        const char* product;
        std::array<const char*, 3> links;
    } english{"Gold Watch Of The Sea King",
              {"Stage Twenty Two Long", "Stage Nineteen Longer", "Stage Thirty Three Long"}},
        chinese{"海王的金色手表海王的金色手表海王的金色手表海王的金",
                {"Stage 第二十二关长长长长", "Stage 第十九关更长更长更长", "Stage 第三十三关长长长长长"}};
    const auto& recipe = std::get<1>(GetParam()) == Language::Chinese ? chinese : english;
    Owner player(std::get<0>(GetParam()), std::get<1>(GetParam()));
    gc::GC_SYNTHESIS_ITEM_INFO offer{{SynthesisInfo{.name = recipe.product, .rarity = 4}}};
    for (const char* link : recipe.links)
        offer.recipe.push_back({.name = "Crystal", .needItemNum = 1, .missionName = link});
    player.receive(offer);
    player.wait(300ms);
    galleryShot(player.shotName("bag-forge-long"));
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
    ViewScrollHolder* pages = swipedPagesOf(player, player.forge());
    ASSERT_TRUE(pages && pages->clipRect());
    const Rect window = pages->worldMatrix().mapRect(*pages->clipRect());
    const auto page = pages->page<Sprite>(pages->currentIndex());
    std::vector<Rect> links;  // of the widest line of each
    for (const auto& child : page->children())
        for (const auto& part : dynamic_cast<const Sprite&>(*child).children())
            if (const auto* text = dynamic_cast<const TextField*>(part); text && text->text().find("Stage") == 0)
                links.push_back(text->worldMatrix().mapRect(
                    {text->width() / 2 - text->textWidth() / 2, 0, text->textWidth(), text->textHeight()}));
    ASSERT_EQ(links.size(), 3u);
    // The top of the disc of the dot in view, at its grown size.
    const double scale = pages->worldMatrix().mapRect({0, 0, 1, 1}).height;
    const double dotsTop = pages->childAt(2)->stageBounds().center().y - 4 * 1.3 * scale;
    for (std::size_t i = 0; i < links.size(); ++i) {
        EXPECT_TRUE(links[i].x >= window.x - 0.01 && links[i].right() <= window.right() + 0.01)
            << "link " << i << " from " << links[i].x << " to " << links[i].right() << " and the window, " << window.x
            << " to " << window.right();
        EXPECT_LE(links[i].bottom(), dotsTop) << "link " << i << " and the dots";
        if (i > 0) EXPECT_LE(links[i - 1].right(), links[i].x) << "links " << i - 1 << " and " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(, BagLongNames, bothTreesAndLanguages);

/// The quantity of a stack to sell is chosen on 100 places across the slider's 220: a knob drawn back to 10 from the
/// end of a stack of 999 stands at place 4 of them, which sells 40.
TEST_P(Bag, TheQuantitySliderChoosesAmongAHundredPlaces) {
    Owner player(GetParam());
    auto stack = make<CommonItem>(*player.cell(gears)->data());
    stack->count = 999;
    player.receive(gc::GC_ITEM_UPDATE{stack});
    player.sell(gears);
    const SliderBar* slider = player.all<SliderBar>().at(0);
    const Point knob = slider->childAt(1)->localToGlobal();
    player.swipe(knob, slider->localToGlobal({10.25, slider->childAt(1)->y()}));
    player.tap(player.prompt()->okButton);
    EXPECT_EQ(player.sent(), frames({{2211, "0001 0002 00000028"}}));
}

/// On the phone the bag's cells turn by a swipe across their page, also from a cell, in a loop, and not by a short one;
/// no swipe uses or sells an item.
TEST(BagOnThePhone, TheCellsTurnBySwipesAcrossThem) {
    Owner player("android");
    ViewScrollHolder* pages = swipedPagesOf(player, player.all<BagGrid>().at(0));
    ASSERT_TRUE(pages);
    expectDotsInSight(pages, "the cells");
    const auto page = [&] { return pages->page<Sprite>(pages->currentIndex()); };
    const auto cell = [&] {
        for (const BagItem* one : player.all<BagItem>())
            if (page()->contains(one)) return one->stageBounds().center();
        ADD_FAILURE() << "no cell on page " << pages->currentIndex();
        return Point{};
    };
    expectSwipesTurnPages(player, {.name = "the cells",
                                   .page = [&] { return pages->currentIndex(); },
                                   .pages = pages->pageCount(),
                                   .threshold = 128,
                                   .ground = [&] { return groundOf(page().get()); },
                                   .control = cell});
    EXPECT_THAT(player.sent(), IsEmpty());
}

/// On the phone the piece's attributes take 4 px between their lines, the first facing "Effect:".
TEST(BagOnThePhone, TheEnhancedPiecesAttributesStandFourPixelsApart) {
    Owner player("android");
    player.openEnhancing();
    player.wait(1s);
    const auto texts = player.all<TextField>();
    const auto attributes = std::ranges::find_if(
        texts, [](const TextField* text) { return text->text().find("COM ATK") != std::string::npos; });
    ASSERT_NE(attributes, texts.end());
    ASSERT_GE((*attributes)->numLines(), 2);
    EXPECT_EQ((*attributes)->formatAt(0).leading, 4);
    const auto effect = std::ranges::find_if(texts, [](const TextField* text) { return text->text() == "Effect:"; });
    ASSERT_NE(effect, texts.end());
    EXPECT_EQ((*effect)->stageBounds().y, (*attributes)->stageBounds().y);
}

/// On the phone the level's caption beside the piece's name is a plain white text of the tab's size: it stands from the
/// left of its box, as the text field does, and the level follows it.
TEST(BagOnThePhone, TheEnhancedPiecesLevelCaptionStandsFromTheLeft) {
    Owner player("android");
    player.openEnhancing();
    player.wait(1s);
    const auto texts = player.all<TextField>();
    const auto caption = std::ranges::find_if(texts, [](const TextField* text) { return text->text() == tr(53); });
    ASSERT_NE(caption, texts.end());  // Lv:
    EXPECT_EQ((*caption)->defaultFormat().align, Align::Left);
    EXPECT_EQ((*caption)->formatAt(0).color, Color(0xFFFFFF));
    EXPECT_EQ((*caption)->formatAt(0).size, 20);
    EXPECT_FALSE((*caption)->formatAt(0).bold);
}

/// On the phone the pieces to enhance turn by a swipe across their page, also from a piece, in a loop, and not by a
/// short one.
TEST(BagOnThePhone, ThePiecesToEnhanceTurnBySwipesAcrossThem) {
    Owner player("android");
    for (int i = 0; i < 12; ++i) {
        const auto item = make<CommonItem>();
        item->uuid = "piece" + std::to_string(i);
        item->templateId = 503;
        item->icon = "503";
        item->name = "Piece " + std::to_string(i);
        item->itemCatalogue = 1;
        item->rarity = 3;
        item->baseAttrs = {{101, "+10"}};
        player.server().script<BagScript>()->put(item);
    }
    player.wait(300ms);
    player.openEnhancing();
    player.wait(300ms);
    ViewScrollHolder* pages = swipedPagesOf(player, player.enhancing());
    ASSERT_TRUE(pages);
    const auto piece = [&]() -> const EquipUpgradeItem* {
        for (const EquipUpgradeItem* cell : player.all<EquipUpgradeItem>())
            if (pages->page<Sprite>(pages->currentIndex())->contains(cell)) return cell;
        ADD_FAILURE() << "no piece on page " << pages->currentIndex();
        return nullptr;
    };
    expectSwipesTurnPages(player, {.name = "the pieces to enhance",
                                   .page = [&] { return pages->currentIndex(); },
                                   .pages = pages->pageCount(),
                                   .threshold = 123,
                                   .ground = [&] { return groundOf(pages->page<Sprite>(pages->currentIndex()).get()); },
                                   .control = [&] { return piece()->stageBounds().center(); }});
}

/// The pieces to enhance lie four to a page on a strip whose pages stand 370 apart on the phone, seen through 370 x
/// 120, and 380 apart on the tablet, seen through the 270 x 90 within the strip's frame; the dots stay in sight.
TEST_P(Bag, TheEnhanceStripTurnsPagesOfItsWidth) {
    const bool onPhone = GetParam() == "android";
    Owner player(GetParam());
    for (int i = 0; i < 6; ++i) {
        const auto item = make<CommonItem>();
        item->uuid = "piece" + std::to_string(i);
        item->icon = "503";
        item->name = "Piece " + std::to_string(i);
        item->itemCatalogue = 1;
        player.server().script<BagScript>()->put(item);
    }
    player.wait(300ms);
    player.openEnhancing();
    player.wait(300ms);
    ViewScrollHolder* pages = swipedPagesOf(player, player.enhancing());
    ASSERT_TRUE(pages && pages->clipRect());
    ASSERT_GT(pages->pageCount(), 1);
    EXPECT_EQ(-pages->childAt(0)->x(), onPhone ? 370 : 380) << "the strip rests one page to the left";
    EXPECT_EQ(pages->clipRect()->size(), (onPhone ? Size{370, 120} : Size{270, 90}));
    expectDotsInSight(pages, "the pieces to enhance");
}

TEST_P(Bag, TooFewMaterialsLeaveOnlyDiamonds) {
    Owner player(GetParam());
    player.use(ringPlan);
    player.sent();
    EXPECT_TRUE(player.sees("2/5"));
    EXPECT_FALSE(player.forge()->makeButton->enable());
    player.server().silence(MessageType::CG_MEDAL_SYNTHETIC_BY_BOND);
    player.tap(tr(10153));
    EXPECT_EQ(player.sent(), frames({{2235, "0005 6974656D35"}}));

    player.receive(gc::GC_MATERIA_SYNTHESIS_ITEM_INFO{});
    EXPECT_FALSE(player.forge()->makeButton->enable());
    player.tap(player.forge()->closeBtn);
    EXPECT_TRUE(player.window()->inShow());
}

TEST_P(Bag, AProductListsItsFirstAttributesOnly) {
    Owner player(GetParam());
    gc::GC_SYNTHESIS_ITEM_INFO offer{{SynthesisInfo{.name = "Crown"}}};
    for (int line = 0; line < 3000; ++line) offer.recipe[0].baseAttrs.push_back({1, "+" + std::to_string(line)});
    player.receive(offer);
    EXPECT_TRUE(player.sees("Crown"));
    EXPECT_TRUE(player.sees("+7"));
    EXPECT_FALSE(player.sees("+8")) << "more than the box can show";
}

// The buttons under an item's tip, "Use" and "Sell" among them, stand side by side, however narrow its text.
TEST_P(Bag, AnItemsTipsButtonsStandApart) {
    Owner player(GetParam());
    TipsPanel* tip = TipsPanel::getInstance();
    for (const int slot : {coat, giftPack, gears, watchPlan, ringPlan}) {
        player.tap(player.cell(slot));
        player.wait(100ms);
        ASSERT_TRUE(tip->onStage()) << slot;
        std::vector<const Button*> buttons;
        for (const Button* button : player.all<Button>()) {
            if (tip->contains(button)) buttons.push_back(button);
        }
        EXPECT_FALSE(buttons.empty()) << slot;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            for (std::size_t j = i + 1; j < buttons.size(); ++j) {
                EXPECT_FALSE(buttons[i]->stageBounds().intersects(buttons[j]->stageBounds()))
                    << buttons[i]->label() << " and " << buttons[j]->label() << " of the tip of " << slot;
            }
        }
        tip->hide();
    }
}

INSTANTIATE_TEST_SUITE_P(, Bag, bothTrees);

TEST(ItemMoves, ReachTheModelOfEachBag) {
    Player player = enterGame();
    const Long anna(1), bea(2);
    player.receive(gc::GC_BAG_UPDATE{anna, 3, 6, {item(3, 2)}});
    player.receive(gc::GC_BAG_UPDATE{{}, 4, 9, {item(4, 0)}});
    player.receive(gc::GC_BAG_UPDATE{anna, 5, 6, {item(5, 1)}});
    player.receive(gc::GC_BAG_UPDATE{bea, 5, 6, {}});
    player.receive(gc::GC_BAG_UPDATE{{}, 6, 9, {item(6, 0), item(6, 1)}});
    const gc::GC_SWAP_ITEM moves[] = {
        {anna, 3, 2, {}, 1, 14}, {anna, 3, 2, {}, 1, 15},  // the second finds the slot empty
        {{}, 4, 0, {}, 4, 3},    {{}, 4, 3, {}, 4, 3},     // onto itself
        {anna, 5, 1, bea, 5, 4}, {bea, 5, 4, bea, 5, 4},  {bea, 5, 4, {}, 4, 5},
        {{}, 6, 0, {}, 6, 1},    {{}, 6, 0, {}, 6, 7},
    };
    for (const auto& move : moves) player.receive(move);

    const auto* bag = BagModelLocator::getInstance();
    EXPECT_EQ(bag->bagDictionary().at(14)->uuid, "3-2");
    EXPECT_FALSE(bag->bagDictionary().at(15) || bag->getSecretaryEquip(anna, 2));
    const auto* souls = ShangHunModelLocator::getInstance();
    EXPECT_EQ(souls->getShanghunBagItem(3)->uuid, "4-0");
    EXPECT_EQ(souls->getShanghunBagItem(5)->uuid, "5-1");
    EXPECT_FALSE(souls->getShanghunBagItem(0) || souls->getOneShanghunSecretary(anna, 1) ||
                 souls->getOneShanghunSecretary(bea, 4));
    const auto* gems = GemModelLocator::getInstance();
    EXPECT_EQ(gems->getGemBagItem(1)->uuid, "6-0");
    EXPECT_EQ(gems->getGemBagItem(7)->uuid, "6-1");
    EXPECT_FALSE(gems->getGemBagItem(0));
}

struct BagGallery : testing::TestWithParam<TreeAndLanguage> {};

TEST_P(BagGallery, EveryPage) {
    Owner player(std::get<0>(GetParam()), std::get<1>(GetParam()));
    const auto shoot = [&](const std::string& screen) {
        player.wait(1s);
        galleryShot(player.shotName("bag-" + screen));
        EXPECT_THAT(player.clippedTexts(), IsEmpty()) << screen;
    };
    shoot("items");
    player.tap(player.cell(coat));
    shoot("tip");
    TipsPanel::getInstance()->hide();
    player.tap(player.cell(ringPlan));
    shoot("recipe-tip");
    TipsPanel::getInstance()->hide();
    player.use(ringPlan);
    shoot("forge");
    player.tap(player.forge()->closeBtn);
    player.tapTab(1);
    shoot("chips");
    player.openEnhancing();
    shoot("enhance");
    player.tap(player.enhancing()->strengthOnce);
    shoot("confirm");
}

INSTANTIATE_TEST_SUITE_P(, BagGallery, bothTreesAndLanguages);

}  // namespace
