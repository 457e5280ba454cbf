#include "components/Button.h"
#include "components/CheckBox.h"
#include "components/DeviceLook.h"
#include "components/Names.h"
#include "lang/Texts.h"
#include "model/BagModelLocator.h"
#include "model/ModelWriter.h"
#include "model/SecretaryModelLocator.h"
#include "net/message/c2s/ItemCGMessage.h"
#include "net/message/s2c/DiamondGCMessage.h"
#include "net/message/s2c/ItemGCMessage.h"
#include "net/message/s2c/JewelryallanceGCMessage.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "standin/scripts/BagScript.h"
#include "standin/scripts/GemScript.h"
#include "support/game/Hud.h"
#include "support/game/ShownNames.h"
#include "support/game/SwipedPages.h"
#include "utils/ColorUtil.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/lists/ViewScrollHolder.h"
#include "view/common/menus/OperateContiner.h"
#include "view/common/menus/OperateManager.h"
#include "view/common/tips/TipsPanel.h"
#include "view/contracts/INoticeTicker.h"
#include "view/gems/EmbedPosInfo.h"
#include "view/gems/EmbedPosItemGrid.h"
#include "view/gems/ExchangeGemItem.h"
#include "view/gems/GemEmbedFace.h"
#include "view/gems/GemEmbedSecItem.h"
#include "view/gems/GemItemGrid.h"
#include "view/gems/GemStars.h"
#include "view/gems/GemSuccinctItem.h"
#include "view/gems/SellGemRect.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Long ada(0xA1), bea(0xB2);  // only Ada wears a watch

/// A player with two secretaries, and the gestures of the inlay screen.
struct Jeweller {
    explicit Jeweller(const std::string& platform, Language language = Language::English)
        : player(enterGame(platform, language)) {
        for (INoticeTicker* ticker : player.all<INoticeTicker>()) ticker->close();  // it lies over the first positions
        hire({{ada, player.server().text("Ada", "艾达")}, {bea, player.server().text("Beatrice", "碧翠丝")}});
        const auto watch = make<CommonItem>();
        watch->index = EquipSlot::watch;
        watch->position = 3;
        BagModelLocator::edit(ModelWriter())->setSecretaryWearDictionary(ada, 3, 6, {watch});
    }

    static void hire(const std::vector<std::pair<Long, std::string>>& staff) {
        std::vector<Ref<SecretaryData>> records;
        for (const auto& [id, name] : staff) {
            const auto record = records.emplace_back(make<SecretaryData>());
            record->id = id;
            record->name = name;
            record->level = 35;
            record->isHired = 1;
        }
        SecretaryModelLocator::edit(ModelWriter())->clear();
        SecretaryModelLocator::edit(ModelWriter())->setSecretaryList(records);
    }

    /// The phone's pages of the gem bag, once it is open.
    ViewScrollHolder* bagPages() { return swipedPagesOf(player, player.all<GemEmbedFace>().at(0)); }

    /// Gives what it sent.
    std::vector<Frame> open() {
        player.sent();
        openFunction(player, MainFuncButtonType::JEWEL_INSET);
        tapFunction(player, MainFuncButtonType::JEWEL_INSET);
        player.wait(300ms);
        return player.sent();
    }
    void leave() { GameConfig::isPhone() ? player.tap(player.all<GemEmbedFace>().at(0)->backBtn) : closePanel(); }
    void closePanel() { player.tap(player.all<BasePanel>().back()->closeBtn); }

    template <class Grid>
    Grid* grid(int index) const {
        for (Grid* one : player.all<Grid>()) {
            if (one->index == index) return one;
        }
        throw std::out_of_range("No such cell is shown");
    }
    GemItemGridBase* cell(int index) const { return grid<GemItemGridBase>(index); }
    EmbedPosItemGridBase* position(int index) const { return grid<EmbedPosItemGridBase>(index); }
    static Point middle(const ItemGrid* grid) { return middleOf(grid->getBg()); }
    static Point middleOf(const Node* node) { return node->localToGlobal(node->localBounds().center()); }
    Point sellArea() const { return middleOf(player.all<SellGemRectBase>().at(0)); }

    /// Holds the gem until it is picked up, drops it, and gives what was sent.
    std::vector<Frame> drag(const ItemGrid* from, Point to) {
        player.swipe(middle(from), to, 3s);
        return player.sent();
    }
    template <class T>
    T* partOf(const Node* parent) const {
        for (T* one : player.all<T>()) {
            if (one->parent() == parent) return one;
        }
        return nullptr;
    }
    void tapButtonOf(const Node* parent) {
        player.tapAt(middleOf(partOf<Button>(parent)));
        player.wait(100ms);
    }

    Player player;
};

struct Gems : testing::TestWithParam<std::string>, Jeweller {
    Gems() : Jeweller(GetParam()) {}
};

TEST_P(Gems, AGemIsInlaidMovedTakenOutAndSold) {
    EXPECT_EQ(open(), frames({{8409, "00000000 000000A1"}}));

    player.doubleTapAt(middle(cell(1)));
    EXPECT_EQ(player.sent(), frames({{8401, "0006 0001 00000000 000000A1"}}));
    EXPECT_EQ(position(2)->getData().value().name, "Sapphire");
    EXPECT_FALSE(cell(1)->getItem());

    EXPECT_EQ(drag(position(2), middle(position(3))), frames({{8403, "0000 0002 00000000 000000A1 0003 0000"}}));
    EXPECT_EQ(drag(cell(5), middle(position(2))), frames({{8403, "0006 0005 00000000 000000A1 0002 0000"}}));
    EXPECT_EQ(drag(position(3), middle(cell(7))), frames({{8403, "0006 0007 00000000 000000A1 0003 0001"}}));
    EXPECT_EQ(drag(cell(7), middle(cell(0))), frames({{2207, "0006 0007 0006 0000 00000000 000000A1"}}));
    EXPECT_THAT(drag(cell(0), middle(cell(0))), IsEmpty());
    EXPECT_EQ(drag(cell(3), sellArea()), frames({{8411, "0006 0003 00000000 000000A1 0003 0000"}}));
    EXPECT_TRUE(player.sees("290"));  // stones
    EXPECT_EQ(drag(position(2), sellArea()), frames({{8411, "0000 0002 00000000 000000A1 0002 0001"}}));

    player.doubleTapAt(middle(position(1)));
    EXPECT_EQ(player.sent(), frames({{8402, "00000000 000000A1 00000001"}}));
    EXPECT_FALSE(position(1)->getData());
    EXPECT_TRUE(cell(1)->getItem());
}

TEST_P(Gems, AWatchThatWasForgedAndPutOnTakesAGem) {
    const Long ivy(501);
    hire({{ivy, "Ivy"}});
    const auto item = [&](const std::string& name) {
        const auto& items = player.server().script<BagScript>()->items;
        const auto found = std::ranges::find_if(items, [&](const auto& one) { return one->name == name; });
        return found == items.end() ? nullptr : *found;
    };
    ItemCGMessage::CG_MEDAL_SYNTHETIC(item("Watch Plan")->uuid);
    player.wait(1s);
    ItemCGMessage::CG_USE_ITEM(item("Gold Watch")->bagId, item("Gold Watch")->index, ivy);
    player.wait(1s);
    PanelManager::getInstance()->closeCurrentPanel();

    open();
    EXPECT_FALSE(player.sees("No equipment"));
    player.doubleTapAt(middle(cell(1)));
    EXPECT_EQ(player.sent(), frames({{8401, "0006 0001 00000000 000001F5"}}));
    EXPECT_FALSE(cell(1)->getItem());
}

TEST_P(Gems, TheSelectedSecretaryIsKeptWhileSheIsEmployed) {
    open();
    EXPECT_FALSE(player.sees("No equipment"));
    player.tap("Beatrice");
    EXPECT_EQ(player.sent(), frames({{8409, "00000000 000000B2"}}));
    EXPECT_TRUE(player.sees("No equipment"));
    leave();
    EXPECT_EQ(open(), frames({{8409, "00000000 000000B2"}}));
    leave();
    hire({{ada, "Ada"}});
    EXPECT_EQ(open(), frames({{8409, "00000000 000000A1"}}));

    leave();
    hire({});
    EXPECT_THAT(open(), IsEmpty());
    EXPECT_TRUE(player.sees("No equipment"));
    player.doubleTapAt(middle(cell(0)));
    EXPECT_THAT(player.sent(), IsEmpty());
    EXPECT_EQ(drag(cell(0), sellArea()), frames({{8411, "0006 0000 00000000 00000000 0000 0000"}}));
}

TEST_P(Gems, OnlyOpenPositionsShowTheirGems) {
    open();
    const std::vector<DiamondAttrInfo> manyLines(50, {401, 5, 1});
    player.receive(gc::GC_DIAMOND_PACKAGE_PANNEL{3,
                                                 {{"Lost", -1, 0, 1, "641", {}},
                                                  {"Locked", 4, 0, 1, "641", {}},
                                                  {"<Opal>", 1, 0, 2, "641", manyLines},
                                                  {"Twin", 1, 0, 1, "641", {}}}});
    EXPECT_TRUE(player.sees("<Opal>"));
    for (const char* hidden : {"Lost", "Locked", "Twin"}) EXPECT_FALSE(player.sees(hidden)) << hidden;
    EXPECT_EQ(partOf<GemStars>(position(1))->numChildren(), 3);
    player.tapAt(middle(position(4)));
    EXPECT_TRUE(player.sees("Opens at company level 60"));

    player.receive(gc::GC_DIAMOND_PACKAGE_PANNEL{99, {}});
    player.receive(gc::GC_BAG_UPDATE{{}, 6, 16, {}});
    EXPECT_TRUE(position(5)->enable());
    for (const char* gone : {"<Opal>", "Reset", "Jade"}) EXPECT_FALSE(player.sees(gone)) << gone;
}

TEST_P(Gems, AResetLeavesALockedLineAlone) {
    open();
    tapButtonOf(position(0));
    EXPECT_EQ(player.sent(), frames({{8404, "00000000 000000A1 0000"}}));
    EXPECT_TRUE(player.sees("+30 (30-90)"));
    EXPECT_TRUE(player.sees("Unactivated"));

    CheckBox* lock = grid<GemSuccinctItemBase>(1)->checkBox();
    player.tap(lock);
    player.tap("Free Reset");
    EXPECT_FALSE(player.sees("+30 (30-90)"));
    EXPECT_TRUE(player.sees("+60 (30-90)"));
    player.tap("Activate");
    player.tap(lock);
    EXPECT_EQ(player.sent(), frames({{8407, "00000000 000000A1 0000 0001 0000"},
                                     {8405, "00000000 000000A1 0000"},
                                     {8406, "00000000 000000A1 0000 0002"},
                                     {8407, "00000000 000000A1 0000 0001 0001"}}));
    EXPECT_TRUE(player.sees("+90 (Full)"));

    closePanel();
    EXPECT_EQ(player.sent(), frames({{8409, "00000000 000000A1"}}));
    EXPECT_EQ(position(0)->getData().value().propertyList.size(), 3u);
}

/// The reset's Activate is white, as its Part gives, at the tree's size of a button's label, and reads whole.
TEST_P(Gems, TheActivateLabelIsWhiteAtTheButtonsSize) {
    open();
    tapButtonOf(position(0));
    const auto buttons = player.all<Button>();
    const auto activate = std::ranges::find(buttons, tr("active_str"), &Button::label);  // Activate
    ASSERT_NE(activate, buttons.end());
    const TextField* label = (*activate)->getLabel();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->formatAt(0).color, Color(0xFFFFFF));
    EXPECT_EQ(label->formatAt(0).size, GameConfig::isPhone() ? 24 : 16);
    EXPECT_TRUE(label->formatAt(0).bold);
    EXPECT_FALSE(label->overflows());
    EXPECT_GE(label->letterScale() * label->scaleX(), readableScale);
}

/// The reset's three lines stand 71 apart on the phone, each on its dark plate of 303 x 41, and 41 apart on the tablet,
/// each on the picture "webTextInputLittleBg" stretched to 170 x 24; their texts take size 24 and 13. The lines end
/// above the terms and the Reset button, which stay within the window; no text is cut, a long line's neither.
TEST_P(Gems, TheResetsLinesStandAtTheirPitch) {
    const bool onPhone = GetParam() == "android";
    open();
    tapButtonOf(position(0));
    gc::GC_WASH_DIAMOND_PANNEL_CONTENT gem{641, 0, 2,  "Jade", {{"401", 12345, 1, 99999, 0, 1, 1, 0}},
                                           1,   0, 20, 77,     500};
    gem.properties.push_back(gem.properties[0]);
    player.receive(gem);
    const auto rows = player.all<GemSuccinctItemBase>();
    ASSERT_EQ(rows.size(), 3u);
    for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_EQ(rows[i]->y() - rows[i - 1]->y(), onPhone ? 71 : 41) << i;
    for (GemSuccinctItemBase* row : rows) {
        const auto inRow = [row](const Node* node) { return node->parent() == row; };
        if (onPhone) {
            EXPECT_EQ(row->graphics().bounds().size(), (Size{303, 41}));
        } else {
            // The tablet's plate is the picture "webTextInputLittleBg" stretched to 170 x 24.
            const auto frames = player.all<NineSlice>();
            const auto plate = std::ranges::find_if(frames, [&](const NineSlice* frame) {
                return inRow(frame) && frame->image() == EmbedResource::getEmbedResource("webTextInputLittleBg").get();
            });
            ASSERT_NE(plate, frames.end());
            EXPECT_EQ((*plate)->position(), (Point{0, 0}));
            EXPECT_EQ((Size{(*plate)->width(), (*plate)->height()}), (Size{170, 24}));
        }
        const auto fields = player.all<TextField>();
        const auto line = std::ranges::find_if(fields, inRow);
        ASSERT_NE(line, fields.end());
        EXPECT_EQ((*line)->formatAt(0).size, onPhone ? 24 : 13);
    }
    const Node* window = rows[0]->parent();
    const Rect last = rows.back()->stageBounds();
    const auto texts = player.all<TextField>();
    const auto terms =
        std::ranges::find_if(texts, [](const TextField* text) { return text->text().starts_with("The reset cost"); });
    ASSERT_NE(terms, texts.end());
    EXPECT_LE(last.bottom(), (*terms)->stageBounds().y);
    const auto buttons = player.all<Button>();
    const auto reset = std::ranges::find(buttons, std::string("By Stone"), &Button::label);
    ASSERT_NE(reset, buttons.end());
    EXPECT_LE((*reset)->stageBounds().bottom(), window->stageBounds().bottom());
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

/// A gem's long name reads as a name wherever the gem screens show it, whole or cut in its middle at no less than 0.82
/// of its size: in the bag's cell, beside a tablet's position, in the reset window and in the exchange's slots.
TEST_P(Gems, TheGemsNamesReadAsNames) {
    open();
    for (const std::string& name : longNames) {
        const auto gem = make<CommonItem>();
        gem->bagId = 6;
        gem->name = name;
        gem->rarity = 4;
        gem->icon = "601";
        player.receive(gc::GC_BAG_UPDATE{{}, 6, 16, {gem}});
        player.receive(gc::GC_DIAMOND_PACKAGE_PANNEL{6, {DiamondInfo{name, 0, 3000, 4, "601", {{1, 30, 2}}}}});
        player.wait(300ms);
        EXPECT_THAT(unreadableName(player, name), IsEmpty()) << "in the inlay window";
    }
    tapButtonOf(position(0));
    for (const std::string& name : longNames) {
        player.receive(
            gc::GC_WASH_DIAMOND_PANNEL_CONTENT{641, 0, 4, name, {{"401", 9, 1, 9, 0, 1, 1, 0}}, 1, 0, 20, 77, 500});
        player.wait(300ms);
        EXPECT_THAT(unreadableName(player, name), IsEmpty()) << "in the reset";
    }
    closePanel();
    player.tap(tr("exchange_gem"));  // Exchange
    for (const std::string& name : longNames) {
        gc::GC_DIAMOND_SHOP shop;
        for (int i = 0; i < 6; ++i)
            shop.offers.push_back({.name = name, .iconId = "601", .id = i, .canBuy = 1, .moneyNum = 10, .rarity = 4});
        player.receive(shop);
        player.wait(300ms);
        EXPECT_THAT(unreadableName(player, name), IsEmpty()) << "in the exchange";
    }
}

TEST_P(Gems, TheResetShowsTheServersTerms) {
    open();
    tapButtonOf(position(0));
    gc::GC_WASH_DIAMOND_PANNEL_CONTENT gem{641, 0, 2, "Jade", {{"401", 9, 1, 9, 0, 1, 1, 0}}, 1, 0, 20, 77, 500};
    player.receive(gem);
    EXPECT_TRUE(player.sees("The reset cost 20 stone and 500 gold"));
    EXPECT_EQ(player.sees("(Full)"), GameConfig::isPhone());
    EXPECT_THAT(player.all<CheckBoxWithTips>(), IsEmpty());

    gem.resetType = 7;
    gem.properties.resize(9);
    player.receive(gem);
    EXPECT_TRUE(player.sees("By Diamond"));
    EXPECT_FALSE(player.sees("Activate"));
}

TEST_P(Gems, TheExchangeFollowsTheStones) {
    open();
    player.tap("Exchange");
    EXPECT_THAT(player.sentIds(), ElementsAre(8412));
    const auto slots = player.all<ExchangeGemItemBase>();
    tapButtonOf(slots.at(2));
    EXPECT_EQ(player.sent(), frames({{8413, "00000003"}}));
    EXPECT_TRUE(player.sees("My Stone 120"));
    EXPECT_THAT(player.texts(), testing::Contains(player.server().text("Stone 120", "原石120")));
    EXPECT_TRUE(partOf<Button>(slots[2])->enable());  // exactly its price

    tapButtonOf(slots[5]);
    EXPECT_TRUE(player.sees("Not enough stones"));
    player.receive(gc::GC_STONE_UPDATE{0, 900});
    tapButtonOf(slots[5]);
    EXPECT_TRUE(player.sees("Pass the last floor first"));
    EXPECT_THAT(player.sent(), IsEmpty());
}

/// The six offers stand in two columns and three rows from their first slot, at (11, 77) by 253 x 146 on the phone and
/// at (19, 55) by 272 x 105 on the tablet, and the stones' line stands below them, within the window; a name stands
/// bold in its quality's colour, without an outline.
TEST_P(Gems, TheExchangesOffersStandInTheirGrid) {
    const bool onPhone = GetParam() == "android";
    const Point first = onPhone ? Point{11, 77} : Point{19, 55};
    const Size pitch = onPhone ? Size{253, 146} : Size{272, 105};
    open();
    player.tap("Exchange");
    const auto slots = player.all<ExchangeGemItemBase>();
    ASSERT_EQ(slots.size(), 6u);
    for (std::size_t i = 0; i < slots.size(); ++i)
        EXPECT_EQ(slots[i]->position(), (first + Point{pitch.width * double(i % 2), pitch.height * double(i / 2)}))
            << i;
    const Node* window = slots[0]->parent();
    const auto fields = player.all<TextField>();
    const auto isStoneLine = [](const TextField* field) { return field->text().starts_with("My Stone"); };
    const auto line = std::ranges::find_if(fields, isStoneLine);
    ASSERT_NE(line, fields.end());
    EXPECT_GE((*line)->y(), slots.back()->y() + slots.back()->height()) << "the stones' line below the offers";
    EXPECT_LE((*line)->stageBounds().bottom(), window->stageBounds().bottom());
    EXPECT_EQ((*line)->defaultFormat().align, Align::Left) << "bold and brown, and no more: from the left";
    EXPECT_EQ((*line)->formatAt(0).color, 0x351300u);
    EXPECT_TRUE((*line)->formatAt(0).bold);
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
    const auto isName = [&](const TextField* field) {
        return field->text() == player.server().text("Jade", "翡翠") && slots[0]->contains(field);
    };
    const auto name = std::ranges::find_if(fields, isName);
    ASSERT_NE(name, fields.end());
    EXPECT_TRUE((*name)->formatAt(0).bold) << "the offer's name in bold";
    EXPECT_TRUE((*name)->filters().empty()) << "in its quality's colour alone, without an outline";
}

TEST_P(Gems, TheDailyStonesAreCollected) {
    player.receive(gc::GC_JEWELRYALLIANCE_ACTIVITY_PICKUPSTONE_PANAL{{{0, 50, 7, 0, ""}, {0, 100, 8, 1, ""}}});
    player.sent();
    for (Button* button : player.all<Button>()) {
        if (button->label() == "Free" || button->label() == "Triple") player.tapAt(middleOf(button));
    }
    EXPECT_TRUE(player.sees("Stone 100"));
    // The line under the title is given bold and brown, and no more: from the left, as a plain field stands.
    const auto fields = player.all<TextField>();
    const auto note = std::ranges::find_if(
        fields, [](const TextField* field) { return field->text() == tr("ling_qu_yuan_shi_mei_ri"); });
    ASSERT_NE(note, fields.end());
    EXPECT_EQ((*note)->defaultFormat().align, Align::Left);
    EXPECT_EQ((*note)->formatAt(0).color, 0x59371Cu);
    EXPECT_TRUE((*note)->formatAt(0).bold);
    player.tap("Double");
    EXPECT_EQ(player.sent(), frames({{8209, "00000008"}}));
    EXPECT_FALSE(PanelManager::getInstance()->shows(PanelType::PANEL_RECEIVE_GEM_YUANSHI));
}

/// A press picks a gem up 240 ms after it came down if the finger is still down, whatever it did meanwhile: a gem moved
/// to another cell in less time stays, in more it is moved, also into a position, and the phone's page stays. A gem
/// that was dragged leaves no tooltip behind.
TEST_P(Gems, AGemIsPickedUpWhenHeldAtAPlayersPace) {
    open();
    const auto faces = player.all<GemEmbedFace>();  // the phone's, whose bag is swiped
    const ViewScrollHolder* pages = faces.empty() ? nullptr : swipedPagesOf(player, faces.at(0));
    struct Pace {
        std::chrono::milliseconds time;
        bool pickedUp;
    };
    for (const Pace& pace : {Pace{150ms, false}, Pace{300ms, true}, Pace{500ms, true}, Pace{1s, true}}) {
        SCOPED_TRACE(testing::Message() << "over " << pace.time.count() << " ms");
        player.swipe(middle(cell(0)), middle(cell(5)), pace.time);
        player.wait(1s);
        EXPECT_EQ(player.sent(),
                  pace.pickedUp ? frames({{2207, "0006 0000 0006 0005 00000000 000000A1"}}) : std::vector<Frame>{});
        if (pages) EXPECT_EQ(pages->currentIndex(), 0);
        if (pace.pickedUp || pages) EXPECT_FALSE(TipsPanel::getInstance()->onStage()) << "the gem's tooltip";
        player.swipe(middle(cell(0)), middle(position(2)), pace.time);
        player.wait(1s);
        EXPECT_EQ(player.sent(),
                  pace.pickedUp ? frames({{8403, "0006 0000 00000000 000000A1 0002 0000"}}) : std::vector<Frame>{});
        if (pace.pickedUp) {
            EXPECT_FALSE(TipsPanel::getInstance()->onStage()) << "the tooltip of the gem put into the position";
            drag(position(2), middle(cell(0)));  // back into the bag
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, Gems, bothTrees);

/// Another role of the account, which has no gem bag, finds none of the former role's gems in its inlay.
TEST_P(Gems, AnotherRoleFindsNoneOfTheFormerRolesGems) {
    open();
    ASSERT_TRUE(cell(1)->getItem());
    leave();
    player.wait(600ms);
    player.returnAsAnotherRole();
    hire({{bea, player.server().text("Beatrice", "碧翠丝")}});
    open();
    for (int index = 0; index < 16; ++index) {
        if (GameConfig::isPhone() && index == 8) {
            const Point gap = (middle(cell(2)) + middle(cell(3))) * 0.5;
            player.swipe(gap, gap - Point{400, 0}, 1s);
            player.wait(1s);
        }
        EXPECT_FALSE(cell(index)->getItem()) << "cell " << index;
    }
}

TEST(GemsOnAPhone, TheSecondPageHoldsTheLastEightCells) {
    Jeweller at("android");
    at.open();
    const Point gap = (at.middle(at.cell(2)) + at.middle(at.cell(3))) * 0.5;
    at.player.swipe(gap, gap - Point{400, 0}, 1s);
    at.player.wait(1s);
    EXPECT_EQ(at.drag(at.cell(9), at.middle(at.cell(15))), frames({{2207, "0006 0009 0006 000F 00000000 000000A1"}}));
    EXPECT_TRUE(at.cell(15)->getItem());
}

/// The gem bag turns its pages by a swipe beyond 186 px, across a page or from a gem, in a loop, and not by a shorter
/// one; a swipe moves no gem, while a gem held still is dragged as before.
TEST(GemsOnAPhone, TheBagTurnsItsPagesBySwipesAlsoFromAGem) {
    Jeweller at("android");
    at.open();
    Player& player = at.player;
    ViewScrollHolder* pages = at.bagPages();
    ASSERT_TRUE(pages);
    const auto gem = [&] {
        for (int cell = pages->currentIndex() * 8; cell < pages->currentIndex() * 8 + 8; ++cell)
            if (at.cell(cell)->getItem()) return Jeweller::middle(at.cell(cell));
        ADD_FAILURE() << "no gem on page " << pages->currentIndex();
        return Point{};
    };
    player.sent();
    expectSwipesTurnPages(player, {.name = "the gem bag",
                                   .page = [&] { return pages->currentIndex(); },
                                   .pages = pages->pageCount(),
                                   .threshold = 186,
                                   .ground = [&] { return groundOf(pages->page<Sprite>(pages->currentIndex()).get()); },
                                   .control = gem,
                                   .controlSwipe = 150ms});
    EXPECT_THAT(player.sent(), IsEmpty());
    ASSERT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(at.drag(at.cell(0), at.middle(at.cell(7))), frames({{2207, "0006 0000 0006 0007 00000000 000000A1"}}));
}

/// The gem bag's pages are 560 wide, seen through 557 x 246, with a bar of dots 20 high lying 10 lower than the strip
/// puts it by itself, 30 above the page's foot, where no cell covers it.
TEST(GemsOnAPhone, TheBagsDotsLieUnderItsCells) {
    Jeweller at("android");
    at.open();
    ViewScrollHolder* pages = at.bagPages();
    ASSERT_TRUE(pages && pages->clipRect());
    EXPECT_EQ(-pages->childAt(0)->x(), 560) << "the strip rests one page to the left";
    EXPECT_EQ(*pages->clipRect(), (Rect{0, 0, 557, 246}));
    const Node* bar = pages->childAt(1);
    EXPECT_EQ(bar->y(), 246 - 30 + 10);
    EXPECT_EQ(bar->height(), 20);
    expectDotsInSight(pages, "the gem bag");
    // The dots stand below each cell's picture and the text of its name.
    const double dotsTop =
        pages->childAt(2)->localToGlobal().y - 4 * 1.3 * pages->worldMatrix().mapRect({0, 0, 1, 1}).height;
    for (int cell = 0; cell < 8; ++cell) {
        EXPECT_LE(at.cell(cell)->getBg()->stageBounds().bottom(), dotsTop) << cell;
        for (const TextField* name : at.player.all<TextField>()) {
            if (name->parent() != at.cell(cell) || name->text().empty()) continue;
            EXPECT_LE(name->localToGlobal({0, name->textHeight()}).y, dotsTop) << cell;
        }
    }
}

/// On the tablet the sixteen cells of the gem bag stand four across from (466, 65) of the window, 71 across and 73
/// down, each name centred over 70 at y 46 under the cell's picture and the stars 11 above the cell; no gem's name
/// reaches the stars or the cell of the gem below it.
TEST(GemsOnATablet, TheBagsCellsStandFourAcrossFromTheirCorner) {
    Jeweller at("ipad");
    at.open();
    const Node* window = at.player.all<BasePanel>().back();
    const double scale = window->worldMatrix().mapRect({0, 0, 1, 1}).width;
    // Inside the frame "webEmployeeListborder" of 292 x 313 at (462, 52), the fourth row's names too.
    Rect frame;
    for (const NineSlice* picture : at.player.all<NineSlice>())
        if (picture->image() == EmbedResource::getEmbedResource("webEmployeeListborder").get() &&
            window->globalToLocal(picture->localToGlobal()) == Point{462, 52})
            frame = picture->stageBounds();
    ASSERT_FALSE(frame.empty()) << "the bag's frame";
    EXPECT_NEAR(frame.width / scale, 292, 0.01);
    EXPECT_NEAR(frame.height / scale, 313, 0.01);
    for (const TextField* name : at.player.all<TextField>())
        if (dynamic_cast<const GemItemGridBase*>(name->parent()))
            EXPECT_LE(name->localToGlobal({0, name->textHeight()}).y, frame.bottom()) << name->text();
    for (int k = 0; k < 16; ++k) {
        const Point place = (at.cell(k)->localToGlobal() - window->localToGlobal()) * (1 / scale);
        EXPECT_NEAR(place.x, 466 + 71 * (k % 4), 0.01) << k;
        EXPECT_NEAR(place.y, 65 + 73 * (k / 4), 0.01) << k;
        const GemItemGridBase* cell = at.cell(k);
        if (const auto* stars = at.partOf<GemStars>(cell)) EXPECT_EQ(stars->y(), -11) << k << ": 11 above the cell";
        for (const TextField* name : at.player.all<TextField>()) {
            if (name->parent() != cell) continue;
            EXPECT_EQ(name->position(), (Point{-8, 46})) << k;
            EXPECT_EQ(name->width(), 70) << k;
            EXPECT_GE(name->y(), cell->getBg()->y() + cell->getBg()->height()) << k << ": under the cell's picture";
        }
    }
    for (int k = 0; k < 12; ++k) {
        const GemItemGridBase* below = at.cell(k + 4);
        double top = below->getBg()->stageBounds().y;
        if (const auto* stars = at.partOf<GemStars>(below); stars && stars->visible() && stars->numChildren() > 0)
            top = std::min(top, stars->stageBounds().y);
        for (const TextField* name : at.player.all<TextField>()) {
            if (name->parent() != at.cell(k) || name->text().empty()) continue;
            EXPECT_LE(name->localToGlobal({0, name->textHeight()}).y, top + 0.01) << "the name of gem " << k;
        }
    }
}

/// The texts of the bag's cells, the sell area and the secretaries' rows: a gem's name bold at size 22 centred over
/// 134 from (-26, 82) on the phone, at size 13 on the tablet; "Drag to sell" bold in 0x351300, 19 down in its area at
/// size 24 on the phone and 26 down at the content size on the tablet; a secretary's name and level bold in 0x351300,
/// 11 down at size 24 on the phone, at (13, 5) at size 13 on the tablet.
TEST_P(Gems, TheCellsTheSaleAndTheRowsSetTheirTexts) {
    const bool onPhone = GetParam() == "android";
    open();
    const auto textIn = [&](const Node* parent) -> const TextField* {
        for (const TextField* text : player.all<TextField>()) {
            if (text->parent() == parent && !text->text().empty()) return text;
        }
        return nullptr;
    };
    const TextField* name = textIn(cell(0));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->formatAt(0).size, onPhone ? 22 : 13);
    EXPECT_EQ(name->formatAt(0).bold, onPhone);
    EXPECT_TRUE(name->filters().empty()) << "in its quality's colour alone, without an outline";
    if (onPhone) EXPECT_EQ(name->position(), (Point{-26, 82}));
    if (onPhone) EXPECT_EQ(name->width(), 134);

    const TextField* sale = textIn(player.all<SellGemRectBase>().at(0));
    ASSERT_TRUE(sale);
    EXPECT_EQ(sale->y(), onPhone ? 19 : 26);
    EXPECT_EQ(sale->formatAt(0).size, onPhone ? 24 : deviceLook().text.content);
    EXPECT_TRUE(sale->formatAt(0).bold);
    EXPECT_EQ(sale->formatAt(0).color, ColorUtil::RGB_BROWN);

    const TextField* row = textIn(player.all<GemEmbedSecItemBase>().at(0));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->y(), onPhone ? 11 : 5);
    if (!onPhone) EXPECT_EQ(row->x(), 13);
    EXPECT_EQ(row->formatAt(0).size, onPhone ? 24 : 13);
    EXPECT_TRUE(row->formatAt(0).bold);
    EXPECT_EQ(row->formatAt(0).color, ColorUtil::RGB_BROWN);
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

/// The six positions stand in two columns from their first, at (0, 1) by 331 x 147 on the phone and at (12, 18) by
/// 270 x 128 on the tablet, each with its Reset button under it, at (3, 84) on the phone and (-6, 50) on the tablet,
/// and its stars 11 above it; on the tablet a gem's name
/// and lines stand 60 right of a cell of the left column and end 6 left of a cell of the right one, and the two
/// columns' texts do not meet.
TEST_P(Gems, ThePositionsStandInTwoColumns) {
    const bool onPhone = GetParam() == "android";
    const Point first = onPhone ? Point{0, 1} : Point{12, 18};
    const Size pitch = onPhone ? Size{331, 147} : Size{270, 128};
    open();
    std::vector<Rect> texts;
    for (int i = 0; i < 6; ++i) {
        const EmbedPosItemGridBase* cell = position(i);
        EXPECT_EQ(cell->position(), (first + Point{pitch.width * (i % 2), pitch.height * (i / 2)})) << i;
        if (const Button* reset = partOf<Button>(cell)) {
            EXPECT_EQ(reset->position(), (onPhone ? Point{3, 84} : Point{-6, 50})) << i;
            EXPECT_GE(reset->y(), cell->getBg()->y() + cell->getBg()->height()) << i << " clear of the cell's foot";
        }
        if (const auto* stars = partOf<GemStars>(cell)) EXPECT_EQ(stars->y(), -11) << i;
        if (onPhone) continue;
        for (const TextField* text : player.all<TextField>()) {
            if (text->parent() != cell) continue;
            if (i % 2 == 0)
                EXPECT_EQ(text->x(), 60) << i;
            else
                EXPECT_EQ(text->x() + text->width(), -6) << i;
            texts.push_back(text->stageBounds());
        }
    }
    if (onPhone) return;
    ASSERT_FALSE(texts.empty());
    for (std::size_t a = 0; a < texts.size(); ++a)
        for (std::size_t b = a + 1; b < texts.size(); ++b)
            EXPECT_FALSE(texts[a].intersects(texts[b])) << a << ", " << b;
}

/// The window's parts stand where its look gives them: the positions at (117, 53), the stone's picture at (482, 376)
/// and its count at (507, 377), the Exchange button at (482, 406) and the sell area at (591, 376); none of them lies
/// over another, and the strip lies below the bag's box.
TEST(GemsOnATablet, TheStonesExchangeAndSaleStandUnderTheBag) {
    Jeweller at("ipad");
    at.open();
    const Node* window = at.player.all<BasePanel>().back();
    const auto place = [&](const Node* node) { return window->globalToLocal(node->localToGlobal()); };
    EXPECT_EQ(place(at.player.all<EmbedPosInfoBase>().at(0)), (Point{117, 53}));
    EXPECT_EQ(place(at.player.all<SellGemRectBase>().at(0)), (Point{591, 376}));
    const auto buttons = at.player.all<Button>();
    const auto exchange = std::ranges::find(buttons, tr("exchange_gem"), &Button::label);  // Exchange
    ASSERT_NE(exchange, buttons.end());
    EXPECT_EQ(place(*exchange), (Point{482, 406}));
    const auto fields = at.player.all<TextField>();
    const auto count = std::ranges::find(fields, std::string("240"), &TextField::text);
    ASSERT_NE(count, fields.end());
    EXPECT_EQ(place(*count), (Point{507, 377}));
    const auto pictures = at.player.all<Bitmap>();
    EXPECT_TRUE(std::ranges::any_of(pictures, [&](const Bitmap* one) {
        return place(one) == Point{482, 376};
    })) << "the stone's picture";
    const Rect sale = at.player.all<SellGemRectBase>().at(0)->stageBounds();
    EXPECT_LE((*exchange)->stageBounds().right(), sale.x);
    EXPECT_LE((*count)->stageBounds().right(), sale.x);
    EXPECT_THAT(at.player.clippedTexts(), IsEmpty());
}

/// The tooltip of a gem held opens beside the finger, below and to the right of it; a gem dropped there lands in the
/// cell beneath the tooltip, not on the tooltip's text.
TEST(GemsOnAPhone, AGemDroppedWhereItsTooltipLiesLandsInTheCellBeneath) {
    Jeweller at("android");
    at.open();
    ASSERT_TRUE(at.cell(0)->getItem());
    EXPECT_EQ(at.drag(at.cell(0), at.middle(at.cell(5))), frames({{2207, "0006 0000 0006 0005 00000000 000000A1"}}));
}

/// Where the swipe of the gem bag meets the drag of a gem: a sweep from a gem past the threshold that is let go before
/// the pick-up turns the page and moves nothing; one held on past the pick-up moves the gem where the finger lets go,
/// and the page settles back. Neither leaves the gem's tooltip behind.
TEST(GemsOnAPhone, ASweepFromAGemTurnsThePageOnlyWhenLetGoBeforeThePickUp) {
    Jeweller at("android");
    at.open();
    Player& player = at.player;
    ViewScrollHolder* pages = at.bagPages();
    ASSERT_TRUE(pages);
    struct Pace {
        std::chrono::milliseconds time;
        bool pickedUp;
    };
    for (const Pace& pace : {Pace{150ms, false}, Pace{300ms, true}, Pace{500ms, true}, Pace{1s, true}}) {
        SCOPED_TRACE(testing::Message() << "over " << pace.time.count() << " ms");
        ASSERT_GT(Jeweller::middle(at.cell(3)).x - Jeweller::middle(at.cell(0)).x, 186 + 30);
        player.swipe(Jeweller::middle(at.cell(3)), Jeweller::middle(at.cell(0)), pace.time);
        player.wait(1s);
        EXPECT_EQ(player.sent(),
                  pace.pickedUp ? frames({{2207, "0006 0003 0006 0000 00000000 000000A1"}}) : std::vector<Frame>{});
        EXPECT_EQ(pages->currentIndex(), pace.pickedUp ? 0 : 1);
        EXPECT_FALSE(TipsPanel::getInstance()->onStage()) << "the gem's tooltip";
        galleryShot(player.shotName("gems-swept-" + std::to_string(pace.time.count())));
        if (pages->currentIndex() == 0) continue;
        const Point ground = groundOf(pages->page<Sprite>(1).get());
        player.swipe(ground, ground + Point{186 + 30, 0});
        player.wait(1s);
        ASSERT_EQ(pages->currentIndex(), 0) << "swiped back";
    }
}

// A menu that opens while the face slides in goes once it has come, as on every other face.
TEST(GemsOnAPhone, AMenuOpenedDuringTheSlideGoesWhenTheFaceHasCome) {
    Jeweller at("android");
    Doors::open(FaceType::FACE_GEM_EMBED, Opening::asHeld(Opening::Move::SlideOn));
    OperateManager::getInstance()->showRankOperate({300, 400}, {});
    ASSERT_TRUE(OperateContiner::getInstance()->onStage());
    at.player.wait(1s);
    ASSERT_EQ(FaceManager::getInstance()->currentShowFaceType(), FaceType::FACE_GEM_EMBED);
    EXPECT_FALSE(OperateContiner::getInstance()->onStage());
}

struct GemsGallery : testing::TestWithParam<TreeAndLanguage>, Jeweller {
    GemsGallery() : Jeweller(std::get<0>(GetParam()), std::get<1>(GetParam())) {}

    void shoot(const std::string& screen) {
        player.wait(300ms);
        galleryShot(player.shotName("gems-" + screen));
        EXPECT_THAT(player.clippedTexts(), IsEmpty()) << screen;
    }
};

TEST_P(GemsGallery, Screens) {
    open();
    shoot("inlay");
    tapButtonOf(position(0));
    shoot("reset");
    closePanel();
    player.tap(tr("exchange_gem"));
    shoot("exchange");
    player.server().script<GemScript>()->offerDailyStones();
    shoot("daily-stones");
}

INSTANTIATE_TEST_SUITE_P(, GemsGallery, bothTreesAndLanguages);

}  // namespace
