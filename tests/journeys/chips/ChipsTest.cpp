#include "app/Feature.h"
#include "components/DropDownMenu.h"
#include "components/InputText.h"
#include "components/PageNav.h"
#include "components/TapBar.h"
#include "fmt/format.h"
#include "lang/Texts.h"
#include "model/BagModelLocator.h"
#include "model/ModelWriter.h"
#include "model/SecretaryModelLocator.h"
#include "net/MessageType.h"
#include "net/message/data/CommonItem.h"
#include "net/message/s2c/ChipGCMessage.h"
#include "net/message/s2c/CommonGCMessage.h"
#include "net/message/s2c/ItemGCMessage.h"
#include "platform/display/Bitmap.h"
#include "platform/display/PictureNames.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "standin/scripts/BagScript.h"
#include "support/ScreenProbe.h"
#include "support/game/Hud.h"
#include "support/game/SwipedPages.h"
#include "support/game/WebGallery.h"
#include "view/chips/ChipEquip.h"
#include "view/chips/ChipFace.h"
#include "view/chips/ChipHeChengSprite.h"
#include "view/chips/ChipItem.h"
#include "view/chips/ChipItemGrid.h"
#include "view/chips/ChipSkillBookPanel.h"
#include "view/chips/ChipXiangQianSprite.h"
#include "view/chips/ChipZhuanHuanSprite.h"
#include "view/chips/WebChipPanel.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/lists/ViewScrollHolder.h"

namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

// The stand-in's player: Ivy wears a purple watch in its slot 2; the item bag holds a purple ring in cell 12.
constexpr std::string_view ivysWatch = "0003 00000000 000001F5 0002", bagRing = "0001 00000000 00000000 000C";
constexpr int firstLevelChips = 23;

/// A player at the chip screen of the running tree.
struct Chipper {
    explicit Chipper(const std::string& platform, Language language = Language::English)
        : player(enterGame(platform, language)) {}

    /// Gives what it sent.
    std::vector<Frame> open() {
        player.sent();
        openFunctionOnAnyTree(player, MainFuncButtonType::CHIP_INFO);
        player.wait(600ms);
        return player.sent();
    }
    void leave() {
        GameConfig::isPhone() ? player.tap(player.all<ChipFace>().at(0)->backBtn) : closeWindow();
        player.wait(600ms);
    }
    void closeWindow() { player.tap(player.all<BasePanel>().back()->closeBtn); }
    ChipTabs* tabs() const {
        if (GameConfig::isPhone()) return player.all<ChipFace>().at(0)->tabs();
        return player.all<WebChipPanel>().at(0)->tabs();
    }
    /// Gives what it sent.
    std::vector<Frame> tab(int index) {
        player.sent();
        player.tap(tabs()->tapBar()->itemList().at(std::size_t(index)));
        player.wait(300ms);
        return player.sent();
    }
    ChipXiangQianBase* inlay() const { return tabs()->inlay(); }
    ChipHeChengBase* synth() const { return tabs()->synth(); }
    ChipZhuanHuanBase* convert() const { return tabs()->convert(); }

    static Point middleOf(const Node* node) { return node->localToGlobal(node->localBounds().center()); }
    static Point middleOf(const ItemGrid* slot) { return middleOf(static_cast<const Node*>(slot->getBg())); }
    /// Holds the chip until it is picked up, drops it, and gives what was sent.
    std::vector<Frame> drag(const Node* from, Point to) {
        player.sent();
        player.swipe(middleOf(from), to, 2s);
        player.wait(300ms);
        return player.sent();
    }
    std::vector<Frame> tapAndSend(const Node* node) {
        player.sent();
        player.tapAt(middleOf(node));
        player.wait(300ms);
        return player.sent();
    }
    void pick(DropDownMenu* menu, const std::string& entry) {
        player.tap(menu->defaultButton.get());
        player.tap(entry);
        player.wait(300ms);
    }
    /// Taps an equipment cell of the phone, or a row of the tablet.
    std::vector<Frame> selectEquipment(int position) {
        if (const auto phone = dynamic_cast<ChipXiangQianSprite*>(inlay()))
            return tapAndSend(phone->equipCell(position));
        RowList<ChipEquipRow>* rows = static_cast<WebChipXiangQianSprite*>(inlay())->equipRows();
        rows->scrollTo(position);
        player.wait(100ms);
        return tapAndSend(rows->row(position));
    }
    static int filledCells(const ChipList* list) {
        return int(std::ranges::count_if(list->cells(), [](const auto& cell) { return cell->chip() != nullptr; }));
    }
    /// The last page of a list, turned as its pager turns.
    void toLastPage(ChipList* list) {
        list->showPage(list->pageCount() - 1);
        player.wait(300ms);
    }
    /// Types in place of what the field holds, as a selection does.
    void typeOver(InputField* field, const std::string& text) {
        player.tap(field);
        field->setSelection(0, field->length());
        player.type(text);
    }
    static bool ringed(const Node* cell) { return !cell->filters().empty(); }
    template <class Message>
    void answer(const Message& message) {
        player.receive(message);
        player.wait(100ms);
    }

    Player player;
};

struct Chips : testing::TestWithParam<std::string>, Chipper {
    Chips() : Chipper(GetParam()) {}
};

/// The web draws a tab's label of the usual size larger than the iPad does; the window's tabs name the size they hold.
TEST(ChipsOnTheWeb, TheTabsHoldTheirLabels) {
    for (const Language language : {Language::English, Language::Chinese}) {
        Chipper chipper("web", language);
        Doors::open(PanelType::PANEL_CHIP);  // the web's page holds the HUD, and opens the window by its key
        chipper.player.wait(1s);
        ASSERT_FALSE(chipper.player.all<TapItem>().empty());
        EXPECT_THAT(chipper.player.clippedTexts(), testing::IsEmpty()) << int(language);
    }
}

TEST_P(Chips, AChipIsInlaidTakenOutAndASlotOpened) {
    const std::vector<Frame> opening = open();
    if (GameConfig::isPhone()) {
        EXPECT_EQ(opening, frames({{12204, "00000000 000001F5"}, {12202, ivysWatch}}));
    } else {
        // The window refreshes the tab as it is made and again as it shows.
        EXPECT_EQ(
            opening,
            frames(
                {{12204, "00000000 000001F5"}, {12202, ivysWatch}, {12204, "00000000 000001F5"}, {12202, ivysWatch}}));
    }
    EXPECT_TRUE(player.sees("Rec.:"));
    ChipXiangQianBase* tab = inlay();
    EXPECT_TRUE(tab->slotCell(0)->chip());
    EXPECT_TRUE(tab->slot(1)->enable());
    EXPECT_FALSE(tab->slotCell(1)->chip());
    EXPECT_FALSE(tab->slot(2)->enable());

    // The phone asks for the slots again after every change of the chip bag.
    std::vector<Frame> installed = drag(tab->chipList()->cell(0), middleOf(tab->slot(1)));
    const std::string install = std::string(ivysWatch) + " 0000";
    EXPECT_EQ(installed,
              GameConfig::isPhone() ? frames({{12206, install}, {12202, ivysWatch}}) : frames({{12206, install}}));
    EXPECT_TRUE(tab->slotCell(1)->chip());

    EXPECT_THAT(drag(tab->chipList()->cell(1), middleOf(tab->slot(3))), IsEmpty()) << "a locked slot takes nothing";
    EXPECT_THAT(drag(tab->slotCell(0), middleOf(tab->slot(1))), IsEmpty()) << "an open slot keeps an inlaid chip";
    const std::vector<Frame> unloaded = drag(tab->slotCell(0), middleOf(tab->chipList()->cell(3)));
    EXPECT_EQ(unloaded.at(0), frames({{12207, std::string(ivysWatch) + " 0000"}}).at(0));

    EXPECT_EQ(tapAndSend(tab->slot(3)), frames({{12208, ivysWatch}}));
    EXPECT_THAT(tapAndSend(tab->slot(0)), IsEmpty()) << "an open slot";
    EXPECT_TRUE(tab->slot(2)->enable());
}

TEST_P(Chips, TheBagsEquipmentNeedsNoRecommendationAndLowQualityStaysLocked) {
    open();
    pick(inlay()->secretaryMenu(), tr(20167));  // Unequipped
    EXPECT_THAT(player.sent(), IsEmpty()) << "its first piece, a coat, is below purple";
    EXPECT_TRUE(player.sees(tr(20168)));
    EXPECT_FALSE(player.sees("Rec.:"));
    for (int slot = 0; slot < 4; ++slot) EXPECT_FALSE(inlay()->slot(slot)->enable()) << slot;
    // A lock of such a piece still asks the phone's server, which keeps the piece; the tablet forgets it.
    EXPECT_EQ(tapAndSend(inlay()->slot(0)),
              GameConfig::isPhone() ? frames({{12208, "0001 00000000 00000000 0000"}}) : std::vector<Frame>{});

    EXPECT_EQ(selectEquipment(4), frames({{12202, bagRing}}));
    leave();
    EXPECT_EQ(open(), frames({{12202, bagRing}})) << "the choice and the piece are kept";

    // The ring leaves the bag while its cell still shows it: choosing it again makes no equipment current.
    player.receive(gc::GC_REMOVE_ITEM{{}, 1, 12});
    selectEquipment(4);
    EXPECT_TRUE(inlay()->equipImage()->isEmpty());
    EXPECT_THAT(tapAndSend(inlay()->slot(0)), IsEmpty());
}

TEST_P(Chips, AnotherRoleStartsOnItsFirstSecretary) {
    open();
    pick(inlay()->secretaryMenu(), "Grace");
    EXPECT_EQ(player.sent().at(0), frames({{12204, "00000000 000001F6"}}).at(0));
    leave();
    EXPECT_EQ(open().at(0), frames({{12204, "00000000 000001F6"}}).at(0)) << "kept while she is employed";
    const Weak<ChipTabs> before = tabs();
    leave();

    // What the entry of another role does; the new role employs others.
    PanelManager::getInstance()->clearAllPanel();
    FaceManager::getInstance()->clearAllFace();
    Feature::forgetRole(true);
    const auto other = make<SecretaryData>();
    other->id = Long(900);
    other->name = "Zoe";
    other->isHired = 1;
    SecretaryModelLocator::edit(ModelWriter())->setSecretaryList({other});
    Doors::home();
    player.wait(300ms);

    EXPECT_EQ(open().at(0), frames({{12204, "00000000 00000384"}}).at(0));
    if (GameConfig::isPhone()) EXPECT_FALSE(before) << "the face was built anew";
    EXPECT_TRUE(player.sees("Zoe"));
}

TEST_P(Chips, TheSameRoleBackFromALostConnectionStartsAtHomeAndTheChipsAskNothing) {
    open();
    player.server().dropConnection();
    player.wait(6s);
    player.sent();
    player.logIn();
    player.wait(2s);
    ASSERT_TRUE(player.inGameWorld());
    // The entry fills the chip bag again; a face of the game world before the loss is no longer there to follow it.
    EXPECT_THAT(player.sentIds(), Not(Contains(int(MessageType::CG_CHIP_EQUIP_BAG_ITEMS))));
    EXPECT_EQ(FaceManager::getInstance()->currentShowFaceType(), FaceType::FACE_SubCompanyMap);
    EXPECT_EQ(open().at(0), frames({{12204, "00000000 000001F5"}}).at(0)) << "the screen opens as on the first entry";
}

TEST_P(Chips, NoSecretaryAndNoEquipmentShowNothingAndAskNothing) {
    SecretaryModelLocator::edit(ModelWriter())->setSecretaryList({});
    player.receive(gc::GC_BAG_UPDATE{{}, 1, 16, {}});
    EXPECT_THAT(open(), IsEmpty());
    EXPECT_EQ(inlay()->secretaryMenu()->labels(), std::vector<std::string>{tr(20167)});  // Unequipped
    for (int slot = 0; slot < 4; ++slot) EXPECT_FALSE(inlay()->slot(slot)->enable()) << slot;
    EXPECT_TRUE(inlay()->equipImage()->isEmpty());
    EXPECT_THAT(tapAndSend(inlay()->slot(2)), IsEmpty());
    EXPECT_THAT(drag(inlay()->chipList()->cell(0), middleOf(inlay()->slot(0))), IsEmpty());
}

TEST_P(Chips, ASynthesisIsAskedForWithinItsCountAndTheBookOpens) {
    open();
    EXPECT_EQ(tab(ChipTabs::synthTab), frames({{12209, "0000"}}));
    ChipHeChengBase* synth = this->synth();
    // Its one chip fills a single material cell, and the count cannot fall below 1.
    EXPECT_EQ(filledCells(synth->chipList()), GameConfig::isPhone() ? 10 : 15);
    EXPECT_TRUE(synth->material(0)->chip());
    EXPECT_FALSE(synth->material(1)->chip());
    EXPECT_TRUE(synth->product()->chip());
    EXPECT_EQ(synth->countField()->text(), "1");
    EXPECT_TRUE(player.sees("Needed 800 Gold"));

    EXPECT_EQ(tapAndSend(synth->chipList()->cell(7)), frames({{12209, "0007"}}));  // twelve chips: three syntheses
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(synth->material(i)->chip()) << i;
    EXPECT_EQ(synth->countField()->text(), "3");
    for (const auto& [typed, kept] : {std::pair{"9", "3"}, {"0", "1"}, {"2", "2"}, {"12345", "3"}}) {
        typeOver(synth->countField(), typed);
        EXPECT_EQ(synth->countField()->text(), kept) << typed;
    }
    player.fill(synth->countField(), "");
    EXPECT_EQ(synth->countField()->text(), "1") << "an emptied field";
    typeOver(synth->countField(), "3");
    player.sent();
    player.tap(tr(20155));  // Synth
    player.wait(300ms);
    const std::vector<Frame> made = player.sent();
    EXPECT_EQ(made.at(0), frames({{12211, "0007 00000003"}}).at(0));
    EXPECT_EQ(made.back(), frames({{12209, "0000"}}).at(0)) << "the used stack is gone: the first chip is chosen";

    // An answer without a product leaves its cell empty.
    const auto material = make<CommonItem>();
    material->count = 2;
    material->icon = "901";
    answer(gc::GC_CHIP_ITEM_COMPOSIT_SELECT{"", 0, 0, {material}, 10, 2, 1, 0});
    EXPECT_TRUE(synth->material(1)->chip());
    EXPECT_FALSE(synth->material(2)->chip());
    EXPECT_FALSE(synth->product()->chip());

    player.sent();
    player.tap(player.named("recipeBook"));
    player.wait(300ms);
    EXPECT_EQ(player.sent(), frames({{12212, ""}}));
    const BasePanel* book = ScreenProbe::panelToRead(PanelType::PANEL_CHIP_SKILL_BOOK);
    ASSERT_TRUE(book);
    EXPECT_TRUE(book->shown());
    EXPECT_TRUE(player.sees(tr(20157)));                                        // (Learned)
    EXPECT_TRUE(player.sees(tr(20158)));                                        // (Not learned)
    answer(gc::GC_CHIP_ITEM_BOOK{{{1, {}}, {77, {{"Unknown", 2, 0, 0, 0}}}}});  // a level without a badge
    EXPECT_TRUE(player.sees("Unknown" + tr(20158)));

    // Of a level far longer than any holds, the first recipes are shown.
    gc::GC_CHIP_ITEM_BOOK longBook{{{1, {}}}};
    const auto last = int(ChipSkillBookPanelBase::mostRecipes) - 1;
    for (int i = 0; i <= last + 50; ++i) longBook.groups[0].chipCompsitBook.push_back({fmt::format("A{}.", i), 1});
    answer(longBook);
    EXPECT_TRUE(player.sees(fmt::format("A{}.", last)));
    EXPECT_FALSE(player.sees(fmt::format("A{}.", last + 1)));
    closeWindow();
    player.wait(300ms);
    // On the tablet the book took the chip window's place, which comes back on the tab it was asked from.
    EXPECT_TRUE(tabs()->shown());
    EXPECT_EQ(tabs()->currentSelectedIndex(), ChipTabs::synthTab);
}

TEST_P(Chips, AConversionNeedsASourceAndATargetOfTheLatestAnswer) {
    open();
    // Made with "All" chosen, the tab selects its first chip, and its refresh does it again.
    EXPECT_EQ(tab(ChipTabs::convertTab), frames({{12214, "0000"}, {12214, "0000"}}));
    ChipZhuanHuanBase* convert = this->convert();
    EXPECT_TRUE(convert->sourceCell()->chip());
    EXPECT_TRUE(convert->target(1)->chip());
    EXPECT_FALSE(convert->target(2)->chip());
    EXPECT_TRUE(player.sees("Needed 150 Gold"));

    player.tap(player.named("convert"));
    EXPECT_TRUE(player.sees(tr(20175)));
    EXPECT_THAT(player.sent(), IsEmpty());

    // Ten targets show eight; a shorter list then empties the cells past its end, which choose nothing.
    std::vector<Ref<CommonItem>> many;
    for (int i = 0; i < 10; ++i) {
        const auto target = many.emplace_back(make<CommonItem>());
        target->templateId = 930 + i;
        target->name = "Target";
        target->icon = "901";
    }
    answer(gc::GC_CHIP_ITEM_TRANSFORM_SELECT{many, 20, 2, 0, 5});
    EXPECT_TRUE(convert->target(7)->chip());
    EXPECT_EQ(convert->countField()->text(), "5");
    EXPECT_TRUE(player.sees("Needed 100 Gold"));
    for (const auto& [typed, kept, cost] :
         {std::tuple{"9", "5", "100"}, {"0", "1", "20"}, {"3", "3", "60"}, {"123456789", "5", "100"}}) {
        typeOver(convert->countField(), typed);
        EXPECT_EQ(convert->countField()->text(), kept) << typed;
        EXPECT_TRUE(player.sees(fmt::format("Needed {} Gold", cost))) << typed;
    }
    player.tap(convert->target(7));
    EXPECT_TRUE(ringed(convert->target(7)));
    answer(gc::GC_CHIP_ITEM_TRANSFORM_SELECT{{many.begin(), many.begin() + 5}, 20, 2, 0, 5});
    EXPECT_FALSE(convert->target(7)->chip());
    EXPECT_FALSE(ringed(convert->target(7)));
    player.tapAt(middleOf(convert->target(6)));
    EXPECT_FALSE(ringed(convert->target(6)));
    player.tap(player.named("convert"));
    EXPECT_TRUE(player.sees(tr(20175))) << "the target of the longer list is no longer chosen";
    EXPECT_THAT(player.sent(), IsEmpty());

    answer(gc::GC_CHIP_ITEM_TRANSFORM_SELECT{{many.begin(), many.begin() + 5}, 2000000000, 2, 0, 5});
    EXPECT_TRUE(player.sees("Needed 10000000000 Gold")) << "the cost of five is counted in 64 bits";
    player.tap(convert->target(4));
    typeOver(convert->countField(), "2");
    player.sent();
    player.tap(player.named("convert"));
    EXPECT_EQ(player.sent().at(0), frames({{12216, "0000 00000002 000003A6"}}).at(0));
}

TEST_P(Chips, ALevelPagesItsChipsAndAnEmptyBagSendsNothing) {
    open();
    ChipList* chips = inlay()->chipList();
    pick(chips->levelMenu(), "Lv1");
    EXPECT_EQ(chips->pageCount(), 3);
    toLastPage(chips);
    EXPECT_EQ(filledCells(chips), firstLevelChips - 20);

    tab(ChipTabs::synthTab);
    ChipList* synthChips = synth()->chipList();
    pick(synthChips->levelMenu(), "Lv1");
    const int perPage = GameConfig::isPhone() ? 10 : 15;
    EXPECT_EQ(synthChips->pageCount(), (firstLevelChips + perPage - 1) / perPage);
    toLastPage(synthChips);
    EXPECT_EQ(filledCells(synthChips), firstLevelChips % perPage);

    player.receive(gc::GC_BAG_UPDATE{{}, 7, 40, {}});
    player.wait(300ms);
    EXPECT_EQ(synthChips->pageCount(), 0);
    EXPECT_EQ(filledCells(synthChips), 0);
    player.sent();
    player.tap(tr(20155));  // Synth
    EXPECT_THAT(player.sent(), IsEmpty());
    EXPECT_THAT(tab(ChipTabs::convertTab), IsEmpty());
    player.tap(player.named("convert"));
    EXPECT_TRUE(player.sees(tr(20174)));
    EXPECT_THAT(player.sent(), IsEmpty());
}

TEST_P(Chips, TheInlayTabRecountsItsPagesAtARefresh) {
    open();
    ChipList* chips = inlay()->chipList();
    toLastPage(chips);
    ASSERT_EQ(chips->page(), 2);
    // Only four chips stay: the list shrinks to one page, which shows them.
    ItemList kept;
    for (int cell = 0; cell < 4; ++cell)
        kept.push_back(make<CommonItem>(*BagModelLocator::getInstance()->chipBagDictionary().at(cell)));
    player.receive(gc::GC_BAG_UPDATE{{}, 7, 40, kept});
    player.wait(300ms);
    EXPECT_EQ(chips->pageCount(), 1);
    EXPECT_EQ(chips->page(), 0);
    EXPECT_EQ(filledCells(chips), 4);
}

// The tablet's box of the chips recommended for the secretary stands at (462, 258); its text starts 10 into it, in a
// field of 14 whose lines the answer writes at 13.
TEST(ChipsOnTheTablet, TheRecommendationStandsInItsBoxAtItsSizes) {
    Chipper chipper("ipad");
    Player& player = chipper.player;
    chipper.open();
    player.receive(gc::GC_SECTERY_CHIP_TIPS{"Ivy", 4, {{3, "Drive Chip"}, {4, "Vigor Chip"}}});
    player.wait(100ms);
    const TextField* box = nullptr;
    for (const TextField* field : player.all<TextField>())
        if (field->text().starts_with("Ivy") && field->text().find("Rec.:") != std::string::npos) box = field;
    ASSERT_TRUE(box);
    EXPECT_EQ(box->position(), (Point{472, 268}));
    EXPECT_EQ(box->defaultFormat().size, 14);
    EXPECT_EQ(box->formatAt(0).size, 13);
    EXPECT_EQ(box->numLines(), 5) << "a chip's name on one line; the last line ends in a break";
    EXPECT_FALSE(box->overflows());
}

// The tablet's recipe state stands centred in 86, in a field of 14 whose two lines the answer writes at 13.
TEST(ChipsOnTheTablet, TheRecipeStateStandsInItsWidthAtItsSizes) {
    Chipper chipper("ipad");
    Player& player = chipper.player;
    chipper.open();
    chipper.tab(ChipTabs::synthTab);
    for (const int learned : {1, 0}) {
        chipper.answer(gc::GC_CHIP_ITEM_COMPOSIT_SELECT{"Lv10 recipe", learned, 0, {}, 10, 2, 1, 1});
        const std::string shown = "Lv10 recipe\n" + tr(learned == 1 ? 20157 : 20158);  // (Learned) / (Not learned)
        const TextField* state = nullptr;
        for (const TextField* field : player.all<TextField>())
            if (field->text() == shown) state = field;
        ASSERT_TRUE(state) << shown;
        EXPECT_EQ(state->width(), 86);
        EXPECT_EQ(state->x() + state->width() / 2, 308);
        EXPECT_EQ(state->defaultFormat().size, 14);
        EXPECT_EQ(state->formatAt(0).size, 13);
        EXPECT_EQ(state->numLines(), 2) << shown;
        EXPECT_FALSE(state->overflows()) << shown;
    }
}

// The tablet's synthesis writes "Materials" and its intro centred across the right half, as its cost.
TEST(ChipsOnTheTablet, TheSynthesisTitlesAreCentredAcrossTheRightHalf) {
    for (const Language language : {Language::English, Language::Chinese}) {
        Chipper chipper("ipad", language);
        chipper.open();
        chipper.tab(ChipTabs::synthTab);
        for (const int text : {20152, 20160}) {  // Materials, Intro:Can synth 1 high-lv chip by 4 low-lv ones
            const TextField* shown = nullptr;
            for (const TextField* field : chipper.player.all<TextField>())
                if (field->text() == tr(text)) shown = field;
            ASSERT_TRUE(shown) << tr(text);
            EXPECT_EQ(shown->defaultFormat().align, Align::Center) << tr(text);
            EXPECT_EQ(shown->x() + shown->width() / 2, 390) << tr(text);
            EXPECT_EQ(shown->numLines(), 1) << tr(text);
            EXPECT_FALSE(shown->overflows()) << tr(text);
        }
    }
}

// The tablet's green and orange texts of the synthesis and conversion stand on dark plates, where they read.
TEST(ChipsOnTheTablet, TheColouredTextsStandOnDarkPlates) {
    Chipper chipper("ipad");
    chipper.open();
    for (const int tab : {ChipTabs::synthTab, ChipTabs::convertTab}) {
        chipper.tab(tab);
        const Sprite* shown = tab == ChipTabs::synthTab ? static_cast<const Sprite*>(chipper.synth())
                                                        : static_cast<const Sprite*>(chipper.convert());
        std::vector<Rect> plates;
        for (const NineSlice* plate : chipper.player.all<NineSlice>())
            if (plate->parent() == shown && plate->image() && PictureNames::of(*plate->image()) == "webChipInkPlate")
                plates.push_back(plate->boundsIn(shown));
        int coloured = 0;
        for (const TextField* field : chipper.player.all<TextField>()) {
            const Color ink = field->defaultFormat().color;
            if (field->parent() != shown || (ink != 0x33FF00 && ink != 0xFF6500)) continue;
            ++coloured;
            const Rect box = field->boundsIn(shown);
            EXPECT_TRUE(std::ranges::any_of(
                plates,
                [&](const Rect& plate) {
                    return plate.contains({box.x, box.y}) && plate.contains({box.right() - 1, box.bottom() - 1});
                }))
                << "tab " << tab << ": " << field->text();
        }
        EXPECT_EQ(coloured, 2) << "tab " << tab;
    }
}

// The tablet's conversion count is a field of 60 x 20 on its plate: white, of 13, from the left, of eight digits.
TEST(ChipsOnTheTablet, TheConversionCountFillsItsPlate) {
    Chipper chipper("ipad");
    chipper.open();
    chipper.tab(ChipTabs::convertTab);
    const InputText* count = chipper.convert()->countField();
    EXPECT_EQ(count->width(), 60);
    EXPECT_EQ(count->height(), 20);
    EXPECT_EQ(count->position(), (Point{380, 148}));
    EXPECT_EQ(count->defaultFormat().size, 13);
    EXPECT_EQ(count->defaultFormat().color, 0xFFFFFFu);
    EXPECT_EQ(count->defaultFormat().align, Align::Left);
    EXPECT_EQ(count->maxChars, 8);
}

TEST_P(Chips, TheLevelMenuIsBoundedAndIconsStayInTheirFolder) {
    std::vector<std::string> asked;
    player.server().alterResource = {
        &player.server(), [&asked](const std::string& path, LoopbackHttpServer::Response&) { asked.push_back(path); }};
    player.receive(gc::GC_CONSTANTS_LIST{{{9001, "2000000000"}}});
    const auto planted = make<CommonItem>();
    planted->bagId = 7;
    planted->itemCatalogue = 18;
    planted->level = 1;
    planted->count = 1;
    planted->icon = "../../../../planted";
    planted->uuid = "planted";
    player.receive(gc::GC_BAG_UPDATE{{}, 7, 40, {planted}});
    open();
    EXPECT_EQ(std::ssize(inlay()->chipList()->levelMenu()->labels()), 1 + ChipList::maxChipLevels);
    EXPECT_TRUE(inlay()->chipList()->cell(0)->chip());
    player.wait(1s);
    for (const std::string& path : asked) EXPECT_EQ(path.find("planted"), std::string::npos) << path;
}

TEST_P(Chips, TheTabsTextsWriteAtTheTextsOwnLookWhereNoneIsGiven) {
    open();
    const bool phone = GameConfig::isPhone();
    struct Case {
        int tab;
        std::string text;
        int size;
        bool bold;
    };
    // No look is given these captions: they are the text field's own, 32 and black, but where that size would not
    // hold them in their place (the phone's rules and prompt, every caption of the tablet's smaller window). "Qty"
    // of the synthesis is bold. The phone's keep the white: on the frames and the dark panel they stand on the
    // text field's own black reads at 1.3 to 1.6 : 1.
    const std::vector<Case> cases = phone ? std::vector<Case>{{ChipTabs::inlayTab, tr(20162), 32, false},
                                                              {ChipTabs::inlayTab, tr(20163), 18, false},
                                                              {ChipTabs::synthTab, tr(20152), 32, false},
                                                              {ChipTabs::synthTab, tr(20154), 32, false},
                                                              {ChipTabs::synthTab, tr(20156), 32, true},
                                                              {ChipTabs::synthTab, tr(20153), 32, false},
                                                              {ChipTabs::convertTab, tr(20171), 32, false},
                                                              {ChipTabs::convertTab, tr(20170), 32, false},
                                                              {ChipTabs::convertTab, tr(20169), 22, false}}
                                          : std::vector<Case>{{ChipTabs::inlayTab, tr(20162), 12, false},
                                                              {ChipTabs::inlayTab, tr(20163), 12, false},
                                                              {ChipTabs::synthTab, tr(20152), 13, false},
                                                              {ChipTabs::synthTab, tr(20156), 13, true},
                                                              {ChipTabs::convertTab, tr(20170), 13, false}};
    for (const Case& c : cases) {
        if (tabs()->currentSelectedIndex() != c.tab) tab(c.tab);
        const TextField* shown = nullptr;
        for (const TextField* field : player.all<TextField>())
            if (field->text() == c.text && field->visible()) shown = field;
        ASSERT_TRUE(shown) << c.text;
        EXPECT_EQ(shown->formatAt(0).size, c.size) << c.text;
        EXPECT_EQ(shown->formatAt(0).color, phone ? 0xFFFFFFu : 0u) << c.text;
        EXPECT_EQ(shown->formatAt(0).bold, c.bold) << c.text;
        EXPECT_FALSE(shown->overflows()) << c.text;
    }
    // The count fields are input fields of their own size, 28 and white, on the phone; the tablet's are given 13.
    tab(ChipTabs::synthTab);
    int counts = 0;
    for (const InputText* count : player.all<InputText>()) {
        const Node* up = count;
        while (up && up != synth()) up = up->parent();
        if (!up) continue;
        ++counts;
        EXPECT_EQ(count->defaultFormat().size, phone ? 28 : 13);
        EXPECT_EQ(count->defaultFormat().color, 0xFFFFFFu);
    }
    EXPECT_EQ(counts, 1);
}

INSTANTIATE_TEST_SUITE_P(, Chips, bothTrees);

/// On the phone the inlay tab's equipment, and the chips of every tab, turn by a swipe beyond 174 px, in a loop, and
/// not by a shorter one: also a swipe that starts on a piece of equipment, or on a chip of the synthesis or the
/// conversion, where no chip is dragged, or on an empty place; the inlay's chips are dragged from the touch, and turn
/// by a swipe across their page. The tab asks only about what a turn selects: no swipe taps, drags or opens anything.
TEST(ChipsOnThePhone, TheEquipmentAndTheChipsTurnBySwipes) {
    Chipper at("android");
    Player& player = at.player;
    // Two more pieces in the item bag, which holds five: a second page of equipment.
    for (int piece = 0; piece < 2; ++piece) {
        const auto item = make<CommonItem>();
        item->uuid = "piece" + std::to_string(piece);
        item->templateId = 503;
        item->icon = "503";
        item->name = "Piece " + std::to_string(piece);
        item->itemCatalogue = 1;
        item->rarity = 4;
        ASSERT_TRUE(player.server().script<BagScript>()->put(item));
    }
    player.wait(300ms);
    ASSERT_EQ(BagModelLocator::getInstance()->getEquipInfoList().size(), 7u);
    at.open();
    at.pick(at.inlay()->secretaryMenu(), tr(20167));  // Unequipped
    const auto turns = [&](const char* name, ViewScrollHolder* pages, std::function<Point()> control,
                           std::optional<int> selection) {
        ASSERT_TRUE(pages) << name;
        player.sent();
        expectSwipesTurnPages(player,
                              {.name = name,
                               .page = [=] { return pages->currentIndex(); },
                               .pages = pages->pageCount(),
                               .threshold = 174,
                               .ground = [=] { return groundOf(pages->page<Sprite>(pages->currentIndex()).get()); },
                               .control = std::move(control)});
        for (const Frame& frame : player.sent()) EXPECT_EQ(frame.id, selection) << name;
    };
    const auto* inlay = dynamic_cast<ChipXiangQianSprite*>(at.inlay());
    turns(
        "the equipment", inlay->equipPager(), [&] { return Chipper::middleOf(inlay->equipCell(0)); },
        int(MessageType::CG_CHIP_EQUIP_BAG_ITEMS));
    turns("the chips to inlay", swipedPagesOf(player, at.inlay()->chipList()), {}, std::nullopt);
    at.tab(ChipTabs::synthTab);
    ChipList* chips = at.synth()->chipList();
    turns(
        "the chips to synthesise", swipedPagesOf(player, chips), [=] { return Chipper::middleOf(chips->cell(0)); },
        int(MessageType::CG_CHIP_ITEM_COMPOSIT_SELECT));
    // The last page of the first level's three holds three chips: a swipe back from it starts on an empty place.
    at.tab(ChipTabs::convertTab);
    chips = at.convert()->chipList();
    at.pick(chips->levelMenu(), "Lv1");
    ASSERT_EQ(chips->pageCount(), 3);
    const auto lastPlace = [=] {
        return Chipper::middleOf(
            static_cast<const ItemGrid*>(dynamic_cast<ChipItemGridBase*>(chips->cell(9)->parent())));
    };
    turns("the chips to convert", swipedPagesOf(player, chips), lastPlace,
          int(MessageType::CG_CHIP_ITEM_TRANSFORM_SELECT));
}

/// On the phone the inlay's equipment lies six to a page 544 wide, cell j at 93 j, over a bar of dots 20 high at the
/// window's foot that no cell covers, and no cell runs out of the window, nor the glow of a chosen one; the
/// synthesis's and the conversion's chips are seen through a window of 522 x 250 on pages of 544 x 211 that turn every
/// 522, and every tab's chips lie five to a row, 106 apart from the page's left edge.
TEST(ChipsOnThePhone, TheEquipmentRowAndTheChipBagKeepTheirWindows) {
    Chipper at("android");
    at.open();
    const auto* inlay = dynamic_cast<ChipXiangQianSprite*>(at.inlay());
    ViewScrollHolder* pages = inlay->equipPager();
    ASSERT_TRUE(pages && pages->clipRect());
    EXPECT_EQ(-pages->childAt(0)->x(), 544) << "the strip rests one page to the left";
    const Node* bar = pages->childAt(1);
    EXPECT_EQ(bar->height(), 20);
    EXPECT_EQ(bar->y() + bar->height(), pages->clipRect()->bottom()) << "the bar ends at the window's foot";
    expectDotsInSight(pages, "the equipment");
    const Rect window = pages->worldMatrix().mapRect(*pages->clipRect());
    for (int j = 0; j < 6; ++j) {
        const ChipEquip* cell = inlay->equipCell(j);
        EXPECT_EQ(cell->x(), 93 * j) << j;
        const Rect seen = cell->stageBounds();
        // With the glow of a chosen cell, some 5 px around it.
        const double glow = 5 * pages->worldMatrix().mapRect({0, 0, 1, 1}).width;
        EXPECT_TRUE(seen.x - glow >= window.x - 0.01 && seen.right() + glow <= window.right() + 0.01 &&
                    seen.y - glow >= window.y - 0.01)
            << "equipment cell " << j << " runs from " << seen.x << " to " << seen.right() << " out of the window, "
            << window.x << " to " << window.right();
        EXPECT_FALSE(seen.intersects(bar->stageBounds())) << "equipment cell " << j << " covers the dots";
    }
    // Each tab's chips lie on their page in two rows of five, cell j at 106 (j mod 5) across, and the ring of a chosen
    // chip shows whole in the window at either end of a row.
    const auto expectChipsInPlace = [&](int tab, ChipList* chips) {
        const ViewScrollHolder* strip = swipedPagesOf(at.player, chips);
        ASSERT_TRUE(strip && strip->clipRect()) << tab;
        if (tab != ChipTabs::inlayTab) EXPECT_EQ(strip->clipRect()->size(), (Size{522, 250})) << tab;
        expectDotsInSight(strip, "the chips");
        const auto page = strip->page(strip->currentIndex());
        // The page's ground takes a touch anywhere on the page, and runs on under the next page, a page on.
        const Rect ground = strip->page<Sprite>(strip->currentIndex())->graphics().bounds();
        EXPECT_EQ(ground.width, 544) << tab;
        if (tab != ChipTabs::inlayTab) EXPECT_EQ(ground.height, 211) << tab;
        EXPECT_EQ(-strip->childAt(0)->x(), 522) << tab << ": the strip rests one page to the left";
        const double scale = strip->worldMatrix().mapRect({0, 0, 1, 1}).width;
        const Rect window = strip->worldMatrix().mapRect(*strip->clipRect());
        for (const int j : {0, 1, 4, 5, 9}) {
            const ChipItemBase* chip = chips->cell(j);
            ASSERT_TRUE(chip && chip->parent()) << tab << ", cell " << j;
            const Node* slot = chip->parent();
            EXPECT_NEAR((slot->localToGlobal().x - page->localToGlobal().x) / scale, 106 * (j % 5), 0.01)
                << tab << ", cell " << j;
            const Rect seen = slot->stageBounds();
            EXPECT_TRUE(seen.x - 5 * scale >= window.x - 0.01 && seen.right() + 5 * scale <= window.right() + 0.01)
                << tab << ": the ring of cell " << j << " from " << seen.x << " to " << seen.right()
                << " runs out of the window, " << window.x << " to " << window.right();
        }
    };
    expectChipsInPlace(ChipTabs::inlayTab, inlay->chipList());
    for (const int tab : {ChipTabs::synthTab, ChipTabs::convertTab}) {
        at.tab(tab);
        expectChipsInPlace(tab, tab == ChipTabs::synthTab ? at.synth()->chipList() : at.convert()->chipList());
    }
}

struct ChipsGallery : testing::TestWithParam<TreeAndLanguage>, Chipper {
    ChipsGallery() : Chipper(std::get<0>(GetParam()), std::get<1>(GetParam())) {}

    void shoot(const std::string& screen) {
        player.wait(300ms);
        galleryShot(player.shotName("chips-" + screen));
        EXPECT_THAT(player.clippedTexts(), IsEmpty()) << screen;
    }
};

TEST_P(ChipsGallery, Screens) {
    open();
    shoot("inlay");
    tab(ChipTabs::synthTab);
    shoot("synth");
    tab(ChipTabs::convertTab);
    shoot("convert");
    tab(ChipTabs::synthTab);
    player.tap(player.named("recipeBook"));
    shoot("recipes");
}

INSTANTIATE_TEST_SUITE_P(, ChipsGallery, bothTreesAndLanguages);
INSTANTIATE_TEST_SUITE_P(Web, ChipsGallery, webTreeAndLanguages);

}  // namespace
