#include <algorithm>
#include <ranges>

#include "components/Button.h"
#include "components/CheckBox.h"
#include "components/DeviceLook.h"
#include "components/GameImage.h"
#include "components/TapBar.h"
#include "components/TapItem.h"
#include "lang/Texts.h"
#include "model/BagModelLocator.h"
#include "model/ModelWriter.h"
#include "model/SecretaryModelLocator.h"
#include "net/MessageType.h"
#include "net/message/data/CommonItem.h"
#include "net/message/s2c/SecretaryGCMessage.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "resource/EmbedResource.h"
#include "resource/PathProxy.h"
#include "shell/constants/MainFuncButtonType.h"
#include "standin/scripts/BagScript.h"
#include "support/game/Hud.h"
#include "support/game/SwipedPages.h"
#include "utils/ColorUtil.h"
#include "utils/TextUtils.h"
#include "view/common/frame/BaseFace.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/links/LinkManager.h"
#include "view/common/lists/ArrowViewScrollHolder.h"
#include "view/common/prompts/PromptInfo.h"
#include "view/common/prompts/PromptPanel.h"
#include "view/common/tips/TipsPanel.h"
#include "view/contracts/SecretaryScreens.h"
#include "view/secretary/EquipmentPages.h"
#include "view/secretary/SecretaryEquipItem.h"
#include "view/secretary/SecretaryInfoBar.h"
#include "view/secretary/SecretaryListInfo.h"
#include "view/secretary/SecretarySheet.h"
#include "view/secretary/WebSecretaryHireBar.h"

namespace {

using testing::Contains;
const Long grace(502);

/// As a button shows it.
std::string buttonLabel(int textId) { return Button::create(tr(textId), {})->label(); }

struct Secretaries : testing::TestWithParam<TreeAndLanguage> {
    Player player = enterGame(std::get<0>(GetParam()), std::get<1>(GetParam()));
    const bool phone = std::get<0>(GetParam()) == "android";
    SecretaryModelLocator* model = SecretaryModelLocator::edit(ModelWriter());
    BagModelLocator* bag = BagModelLocator::edit(ModelWriter());

    void settle() {
        player.wait(1s);
        player.sent();
    }
    void open() {
        settle();
        PromptInfo::hideSystemMessage();
        tapFunction(player, MainFuncButtonType::SECRETARY);
        settle();
    }
    void tapRow(int row) {
        for (SecretaryBarBase* bar : player.all<SecretaryBarBase>()) {
            if (bar->index == row) player.tap(bar);
        }
        settle();
    }
    void shot(const std::string& screen) {
        galleryShot(player.shotName("secretary-" + screen));
        EXPECT_THAT(player.clippedTexts(), testing::IsEmpty());
    }
    void confirm() { player.tap(player.all<PromptPanel>().at(0)->okButton.get()); }
    SecretarySheet* sheet() { return player.all<SecretarySheet>().at(0); }
};

TEST_P(Secretaries, GalleryOfAHireAndADismissal) {
    open();
    shot("list");
    player.tap(player.all<TapBar>().at(0)->itemList().at(1).get());
    EXPECT_EQ(player.sent(), frames({{2402, ""}}));
    settle();
    shot("hire");
    player.tap(buttonLabel(398));
    settle();
    shot("hire-prompt");
    confirm();
    EXPECT_EQ(player.sent().at(0), frames({{2406, "00000000 000001f8"}}).at(0));
    settle();
    EXPECT_EQ(model->secretaryNumber(), 4);
    EXPECT_TRUE(player.all<SecretaryListInfo>().size() + player.all<WebSecretaryListInfo>().size() == 1)
        << "back on the own list";

    tapRow(1);
    shot("detail");
    EXPECT_TRUE(player.sees(player.server().text("1st Strike:  104", "先攻:  104")));
    player.tap(buttonLabel(140));
    settle();
    shot("fire-prompt");
    confirm();
    EXPECT_EQ(player.sent().at(0), frames({{2407, "00000000 000001f6"}}).at(0));
    player.wait(2s);
    EXPECT_EQ(player.all<SecretaryBarBase>().size(), 3u);

    if (!phone) return;

    tapRow(1);
    model->swapWithFirst(model->secretaryIdList().back());
    for (int step = 0; step < 3; ++step) {
        const Point middle = player.all<ArrowViewScrollHolder>().at(0)->holder()->localToGlobal({200, 160});
        const Long before = sheet()->shown()->id;
        player.swipe(middle + Point{90, 0}, middle - Point{250, 0}, 600ms);
        settle();
        EXPECT_NE(sheet()->shown()->id, before);
        const auto* pages = player.all<ArrowViewScrollHolder>().at(0)->holder();
        const auto picture = cast<GameImage>(pages->page<Sprite>(pages->currentIndex())->children().back());
        EXPECT_EQ(picture->imagePath(), PathProxy::getSecretaryBodyPath(sheet()->shown()->secretaryPhotoId));
    }
    player.tap(player.all<BaseFace>().at(0)->backBtn.get());
    player.wait(1s);
    EXPECT_EQ(player.sent(), frames({})) << "Back shows the window as it was and asks nothing";
    EXPECT_EQ(player.all<SecretaryListInfo>().size(), 1u) << "Back returns to the window";
}

/// The own list's bars, as the HUD's secretary button opens it: each name stands in the colour of its quality on its
/// plate, at 24 on the phone and the content size on a tablet, neither bold nor glowing.
TEST_P(Secretaries, TheBarsNamesStandPlainInTheirQualitysColour) {
    open();
    const auto bars = player.all<SecretaryBarBase>();
    ASSERT_FALSE(bars.empty());
    for (const SecretaryBarBase* bar : bars) {
        const std::string& name = bar->secretaryData()->name;
        const TextField* line = nullptr;
        for (const TextField* field : player.all<TextField>()) {
            if (field->parent() == bar && field->text().starts_with(name)) line = field;
        }
        ASSERT_TRUE(line) << name;
        EXPECT_EQ(line->defaultFormat().size, phone ? 24 : deviceLook().text.content) << name;
        EXPECT_FALSE(line->defaultFormat().bold) << name;
        EXPECT_TRUE(line->filters().empty()) << name;
        EXPECT_EQ(line->formatAt(0).color, ColorUtil::levelColor(bar->secretaryData()->nature - 1)) << name;
    }
}

/// The phone's own bars set their names on the name plate of the secretaries' rows; the tablet's on the role plate,
/// the light card's ground would lose a white or yellow name.
TEST_P(Secretaries, TheBarsNamesStandOnTheirTreesPlate) {
    open();
    const Ref<Image> plate = EmbedResource::getEmbedResource(phone ? "minggeItemName" : "createRoleNameBg");
    const auto bars = player.all<SecretaryBarBase>();
    ASSERT_FALSE(bars.empty());
    for (const SecretaryBarBase* bar : bars) {
        EXPECT_TRUE(std::ranges::any_of(bar->children(), [&](const Node* child) {
            const auto* frame = dynamic_cast<const NineSlice*>(child);
            return frame && frame->image() == plate.get();
        })) << bar->secretaryData()->name;
    }
}

/// The details, as a tap on an own bar opens them: the name stands in the colour of her quality, with no glow on the
/// phone, with a dark one on the tablet.
TEST_P(Secretaries, TheDetailsNameStandsInItsQualitysColour) {
    open();
    tapRow(1);
    const auto shown = sheet()->shown();
    ASSERT_TRUE(shown);
    const TextField* name = nullptr;
    for (const TextField* field : player.all<TextField>()) {
        if (field->text() == shown->name && sheet()->contains(field)) name = field;
    }
    ASSERT_TRUE(name) << shown->name;
    EXPECT_EQ(name->filters(), phone ? Filters{} : Filters{TextUtils::getGlowFilter(0x000000)}) << shown->name;
    EXPECT_FALSE(name->formatAt(0).bold) << shown->name;
    EXPECT_EQ(name->formatAt(0).color, ColorUtil::levelColor(shown->nature - 1)) << shown->name;
    if (phone) EXPECT_EQ(name->formatAt(0).size, 24) << shown->name;
}

/// The chief box's label, as a tap on an own bar opens the details: the check box's own, brown at 24 and not bold, on
/// the phone; the tablet's white at its information size on the dark page, where the box's would be lost or run off.
TEST_P(Secretaries, TheChiefBoxsLabelStandsAsTheCheckBoxGivesIt) {
    open();
    tapRow(1);
    const TextField* label = nullptr;
    for (const TextField* field : player.all<TextField>()) {
        if (field->text() == tr(265) && sheet()->contains(field)) label = field;  // Set as Chief
    }
    ASSERT_TRUE(label);
    EXPECT_EQ(label->formatAt(0).color, phone ? 0x6D2C0Bu : 0xFFFFFFu);
    EXPECT_EQ(label->formatAt(0).size, phone ? 24 : deviceLook().text.info);
    EXPECT_FALSE(label->formatAt(0).bold);
    EXPECT_THAT(player.clippedTexts(), testing::IsEmpty());
}

/// The tablet's hire card, as the hire tab opens it: the chosen one's name stands centred on its plate in the colour of
/// her quality, at the role-name size, with no glow.
TEST_P(Secretaries, TheHireCardsNameStandsPlainInItsQualitysColour) {
    if (phone) GTEST_SKIP() << "the phone's hire page has no card";
    open();
    player.tap(player.all<TapBar>().at(0)->itemList().at(1).get());
    settle();
    const auto cards = player.all<WebSecretaryHireBar>();
    ASSERT_EQ(cards.size(), 1u);
    const TextField* name = nullptr;
    for (const TextField* field : player.all<TextField>()) {
        if (field->parent() == cards[0] && field->defaultFormat().align == Align::Center && !field->text().empty())
            name = field;
    }
    ASSERT_TRUE(name);
    EXPECT_EQ(name->defaultFormat().size, deviceLook().text.roleName);
    EXPECT_TRUE(name->filters().empty()) << name->text();
    const auto& ids = model->secretaryHireIdList();
    const auto chosen =
        std::ranges::find_if(ids, [&](Long id) { return model->getHireSecretary(id)->name == name->text(); });
    ASSERT_NE(chosen, ids.end()) << name->text();
    EXPECT_EQ(name->formatAt(0).color, ColorUtil::levelColor(model->getHireSecretary(*chosen)->nature - 1))
        << name->text();
}

TEST_P(Secretaries, EquippingNamesTheOneShownAfterAResort) {
    open();
    tapRow(1);
    model->swapWithFirst(Long(503));
    if (!phone) model->swapWithFirst(grace);
    const auto piece = bag->bagDictionary().at(bag->getBagItemIndexArr().at(0));
    const int slot = BagModelLocator::getIndexByPos(piece->position);
    const Point slotCentre = sheet()->equipItemGrids.at(slot)->stageBounds().center();
    if (!phone) player.tapAt(slotCentre);
    settle();
    const Node* cell = phone ? player.all<SecretaryEquipItem>().at(0) : player.named(piece->name);
    const Point cellCentre = cell->stageBounds().center();
    player.doubleTapAt(cellCentre);
    EXPECT_THAT(player.sentIds(), Contains(2210));
    settle();
    EXPECT_TRUE(bag->getSecretaryEquip(grace, slot));
    shot("equipped");
    player.doubleTapAt(slotCentre);
    settle();
    EXPECT_FALSE(bag->getSecretaryEquip(grace, slot));
    if (!phone) return;

    const auto dragged = bag->bagDictionary().at(bag->getBagItemIndexArr().at(0));
    player.swipe(cellCentre, slotCentre, 8s);
    settle();
    EXPECT_TRUE(bag->getSecretaryEquip(grace, BagModelLocator::getIndexByPos(dragged->position)));
}

TEST_P(Secretaries, TheChiefsMarkFollowsTheServerAndCultivateOpensItsScreen) {
    open();
    tapRow(1);
    CheckBox* chief = player.all<CheckBox>().at(0);
    player.server().silence(2405);
    player.tap(chief);
    EXPECT_EQ(player.sent(), frames({{2405, "00000000 000001f6"}}));
    EXPECT_FALSE(chief->selected());
    const auto promoted = make<SecretaryData>(*model->getSecretary(grace));
    promoted->isFirst = 1;
    player.receive(gc::GC_SECRETARY_INFO{promoted});
    EXPECT_TRUE(chief->selected());

    settle();
    player.tap(sheet()->trainBtn.get());
    EXPECT_EQ(player.sent().at(0), frames({{2408, "00000000 000001f6"}}).at(0));
    settle();
    EXPECT_FALSE(MaskLoading::inShowing());
    EXPECT_THAT(player.all<SecretarySheet>(), testing::IsEmpty());
    EXPECT_EQ(player.all<ISecretaryScreen>().size(), 1u);
}

/// The tablet's window is titled "Secretary"; the phone's notebook has no title and its tabs stand on its right edge.
TEST_P(Secretaries, OnlyTheTabletsWindowHasATitle) {
    open();
    EXPECT_EQ(std::ranges::count(player.texts(), tr(191)), phone ? 0 : 1);  // Secretary
    if (!phone) return;
    const TapBar* bar = player.all<TapBar>().back();
    const Node* window = bar->parent();
    const double tabsRight = bar->boundsIn(window).x + bar->options().width;
    EXPECT_GT(bar->boundsIn(window).x, window->width() / 2);
    EXPECT_LE(tabsRight, window->width());
    EXPECT_THAT(player.clippedTexts(), testing::IsEmpty());
}

/// The tab bar's own label size: 28, and 18 on the iPad.
TEST_P(Secretaries, TheTabsWriteAtTheTabBarsOwnSize) {
    open();
    const std::vector<TapItem*> tabs = player.all<TapItem>();
    ASSERT_FALSE(tabs.empty());
    for (const TapItem* tab : tabs) {
        for (const TextField* label : player.all<TextField>()) {
            if (label->parent() == tab) EXPECT_EQ(label->formatAt(0).size, phone ? 28 : 18) << tab->label();
        }
    }
}

/// The web draws a tab's label of the usual size larger than the iPad does; the window's tabs name the size they hold.
TEST(SecretariesOnTheWeb, TheTabsHoldTheirLabels) {
    for (const Language language : {Language::English, Language::Chinese}) {
        Player player = enterGame("web", language);
        player.wait(1s);
        LinkManager::link("51");  // the web's page holds the HUD; its button leads in by the link
        player.wait(1s);
        ASSERT_FALSE(player.all<TapItem>().empty());
        EXPECT_THAT(player.clippedTexts(), testing::IsEmpty()) << int(language);
    }
}

TEST_P(Secretaries, WithoutAnyNobodyIsShown) {
    player.receive(gc::GC_SECRETARY_LIST{});
    open();
    EXPECT_THAT(player.all<SecretaryBarBase>(), testing::IsEmpty());
    EXPECT_FALSE(player.sees(buttonLabel(140)));
}

INSTANTIATE_TEST_SUITE_P(, Secretaries, bothTreesAndLanguages);

}  // namespace

TEST_P(Secretaries, TheMaskOfACultivationIsLoweredByItsReplyAlsoForAnotherSecretary) {
    open();
    tapRow(1);
    player.server().silence(MessageType::CG_SECRETARY_CAN_DEVELOP);
    player.tap(sheet()->trainBtn.get());
    EXPECT_TRUE(MaskLoading::inShowing());
    player.receive(gc::GC_SECRETARY_CAN_DEVELOP{Long(777), {}});
    EXPECT_FALSE(MaskLoading::inShowing()) << "the reply ends the wait, whichever secretary it is for";
    EXPECT_THAT(player.all<SecretarySheet>(), testing::Not(testing::IsEmpty())) << "and opens nothing";
}

namespace {

/// A phone whose secretary's bag holds pages of pieces, on the details of the first secretary.
Player detailsWithAFullBag() {
    Player player = enterGame("android");
    for (int i = 0; i < 8; ++i) {
        const auto piece = make<CommonItem>();
        piece->uuid = "piece" + std::to_string(i);
        piece->templateId = 503;
        piece->icon = "503";
        piece->name = "Piece " + std::to_string(i);
        piece->itemCatalogue = 1;
        piece->rarity = 3;
        player.server().script<BagScript>()->put(piece);
    }
    player.wait(1s);
    PromptInfo::hideSystemMessage();
    tapFunction(player, MainFuncButtonType::SECRETARY);
    player.wait(1s);
    for (SecretaryBarBase* bar : player.all<SecretaryBarBase>())
        if (bar->index == 1) player.tap(bar);
    player.wait(1s);
    player.sent();
    return player;
}

/// The piece in the first cell of the bag's page in view.
SecretaryEquipItem* firstPieceInView(Player& player, const ViewScrollHolder* bagPages) {
    const auto page = bagPages->page<Sprite>(bagPages->currentIndex());
    const auto cell = page && page->numChildren() > 0 ? dynamic_cast<const Sprite*>(page->childAt(0)) : nullptr;
    for (SecretaryEquipItem* piece : player.all<SecretaryEquipItem>())
        if (cell && cell->contains(piece)) return piece;
    ADD_FAILURE() << "no piece in the first cell of page " << bagPages->currentIndex();
    return nullptr;
}

}  // namespace

/// On the phone the secretaries' pictures turn by a swipe across the picture, and the equipment of the bag by one
/// across a cell, also from a piece, each in a loop and not by a short swipe; no swipe puts a piece on.
TEST(SecretariesOnThePhone, ThePicturesAndTheBagTurnBySwipesAcrossThem) {
    Player player = detailsWithAFullBag();
    ViewScrollHolder* pictures = player.all<ArrowViewScrollHolder>().at(0)->holder();
    const auto picture = [&] { return pictures->page<Sprite>(pictures->currentIndex()); };
    expectSwipesTurnPages(player, {.name = "the pictures",
                                   .page = [&] { return pictures->currentIndex(); },
                                   .pages = pictures->pageCount(),
                                   .threshold = 100,
                                   .ground = [&] { return groundOf(picture().get()); }});

    ViewScrollHolder* bagPages = swipedPagesOf(player, player.all<EquipmentPages>().at(0));
    ASSERT_TRUE(bagPages);
    expectDotsInSight(bagPages, "the bag");
    const auto cell = [&]() -> const Sprite* {
        const auto page = bagPages->page<Sprite>(bagPages->currentIndex());
        if (page && page->numChildren() > 0) return dynamic_cast<const Sprite*>(page->childAt(0));
        ADD_FAILURE() << "no cell on page " << bagPages->currentIndex();
        return nullptr;
    };
    expectSwipesTurnPages(player,
                          {.name = "the bag",
                           .page = [&] { return bagPages->currentIndex(); },
                           .pages = bagPages->pageCount(),
                           .threshold = 210,
                           .ground = [&] { return groundOf(bagPages->page<Sprite>(bagPages->currentIndex()).get()); },
                           .control =
                               [&] {
                                   for (const SecretaryEquipItem* piece : player.all<SecretaryEquipItem>())
                                       if (cell() && cell()->contains(piece)) return piece->stageBounds().center();
                                   ADD_FAILURE() << "no piece in the first cell";
                                   return Point{};
                               },
                           .controlSwipe = 150ms});
    EXPECT_THAT(player.sentIds(), testing::Not(Contains(MessageType::CG_USE_ITEM)));
}

/// A piece of the bag is picked up 240 ms after the press if the finger is still down, whatever it did meanwhile: moved
/// to a slot in less time it stays in the bag, in more it is put on. A sweep across the bag past its threshold turns
/// the page only when it is let go before the pick-up; held longer, the piece is dragged, and let go over the bag it
/// stays while the page settles back. None of these leaves the piece's tooltip behind.
TEST(SecretariesOnThePhone, APieceIsPickedUpWhenHeldAtAPlayersPaceAndSweptOnlyQuicker) {
    Player player = detailsWithAFullBag();
    ViewScrollHolder* bagPages = swipedPagesOf(player, player.all<EquipmentPages>().at(0));
    ASSERT_TRUE(bagPages);
    const SecretarySheet* sheet = player.all<SecretarySheet>().at(0);
    struct Pace {
        std::chrono::milliseconds time;
        bool pickedUp;
    };
    const Pace paces[] = {{150ms, false}, {300ms, true}, {500ms, true}, {1s, true}};
    // From the slowest to the quickest, which may swipe the page on its way to the slot.
    for (const Pace& pace : paces | std::views::reverse) {
        SCOPED_TRACE(testing::Message() << "over " << pace.time.count() << " ms");
        const SecretaryEquipItem* piece = firstPieceInView(player, bagPages);
        ASSERT_TRUE(piece);
        const int slot = BagModelLocator::getIndexByPos(piece->commonItem()->position);
        player.swipe(piece->stageBounds().center(), sheet->equipItemGrids.at(slot)->stageBounds().center(), pace.time);
        player.wait(1s);
        EXPECT_EQ(std::ranges::count(player.sentIds(), MessageType::CG_USE_ITEM), pace.pickedUp ? 1 : 0)
            << "moved to its slot";
        if (pace.pickedUp) EXPECT_EQ(bagPages->currentIndex(), 0);
        EXPECT_FALSE(TipsPanel::getInstance()->onStage()) << "the piece's tooltip after it was moved";
    }
    if (bagPages->currentIndex() != 0) {
        const Point from = firstPieceInView(player, bagPages)->stageBounds().center();
        player.swipe(from, from - Point{240, 0}, 150ms);
        player.wait(1s);
        ASSERT_EQ(bagPages->currentIndex(), 0) << "swiped back";
    }
    // From the slowest sweep to the quickest, so that only the last one turns the page.
    for (const Pace& pace : paces | std::views::reverse) {
        SCOPED_TRACE(testing::Message() << "a sweep over " << pace.time.count() << " ms");
        const SecretaryEquipItem* piece = firstPieceInView(player, bagPages);
        ASSERT_TRUE(piece);
        const Point from = piece->stageBounds().center();
        player.swipe(from, from + Point{240, 0}, pace.time);
        player.wait(1s);
        EXPECT_THAT(player.sentIds(), testing::Not(Contains(MessageType::CG_USE_ITEM)));
        EXPECT_EQ(bagPages->currentIndex(), pace.pickedUp ? 0 : bagPages->pageCount() - 1);
        EXPECT_FALSE(TipsPanel::getInstance()->onStage()) << "the piece's tooltip after the sweep";
        galleryShot(player.shotName("secretary-bag-swept-" + std::to_string(pace.time.count())));
    }
}
