#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "app/Feature.h"
#include "components/Button.h"
#include "components/ButtonWithTips.h"
#include "components/CheckBox.h"
#include "components/MoneyItem.h"
#include "components/Names.h"
#include "components/PageNav.h"
#include "lang/Texts.h"
#include "model/ModelWriter.h"
#include "model/PlayerDataLocator.h"
#include "model/SecretaryModelLocator.h"
#include "model/ShangHunModelLocator.h"
#include "net/MessageType.h"
#include "net/message/data/CommonItem.h"
#include "net/message/data/HumanInfoData.h"
#include "net/message/data/SecretaryData.h"
#include "net/message/s2c/HuntGCMessage.h"
#include "net/message/s2c/ItemGCMessage.h"
#include "net/message/s2c/ShopGCMessage.h"
#include "platform/Numbers.h"
#include "platform/Utf.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "shell/NResponder.h"
#include "shell/StageManager.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "shell/events/SecretaryEvents.h"
#include "support/ThreadTime.h"
#include "support/game/Hud.h"
#include "support/game/LabelLooks.h"
#include "support/game/ShownNames.h"
#include "support/game/SwipedPages.h"
#include "support/game/WebGallery.h"
#include "utils/ColorUtil.h"
#include "utils/FilterUtil.h"
#include "utils/StringUtil.h"
#include "view/common/frame/BasePanel.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/items/Item.h"
#include "view/common/links/Doors.h"
#include "view/common/links/LinkManager.h"
#include "view/common/lists/ArrowViewScrollHolder.h"
#include "view/common/lists/ViewScrollHolder.h"
#include "view/common/prompts/CutTip.h"
#include "view/common/prompts/InfoSurePanel.h"
#include "view/contracts/INoticeTicker.h"
#include "view/souls/HuntItemFace.h"
#include "view/souls/HuntView.h"
#include "view/souls/MingGeItemGrid.h"
#include "view/souls/ShangHunChangeFace.h"
#include "view/souls/ShangHunFace.h"
#include "view/souls/ShangHunItem.h"
#include "view/souls/SoulGrid.h"
#include "view/souls/WebHuntItemPanel.h"
#include "view/souls/WebShangHunChange.h"
#include "view/souls/WebShanghunPanel.h"
#include "view/souls/WebShanghunSecretaryItem.h"

namespace {

using testing::IsEmpty;

constexpr int soulsButton = MainFuncButtonType::SHANGHUN;

/// A player at the soul screens, and the gestures on them.
struct SoulPlayer {
    explicit SoulPlayer(const std::string& platform, Language language = Language::English)
        : player(enterGame(platform, language)) {
        for (INoticeTicker* ticker : player.all<INoticeTicker>()) ticker->close();
    }

    static bool phone() { return GameConfig::isPhone(); }

    void openSouls() {
        openFunctionOnAnyTree(player, soulsButton);
        player.wait(800ms);
    }
    SoulGrid* grid() const { return player.all<SoulGrid>().at(0); }
    std::optional<Long> secretary() const { return grid()->secretary(); }
    static Long firstSecretary() { return SecretaryModelLocator::getInstance()->secretaryIdList().at(0); }
    static Point middle(const Node* node) { return node->stageBounds().center(); }

    std::vector<Frame> drag(const Node* from, Point to) {
        player.sent();
        player.swipe(middle(from), to, 3s);
        player.wait(300ms);
        return player.sent();
    }
    void turnBag() {
        grid()->pager()->gotoPageByIdx(grid()->currentPage() + 1);
        player.wait(1s);
    }
    void goBack() {
        if (phone()) {
            for (BaseFace* face : player.all<BaseFace>()) {
                if (face->isShow() && face->backBtn) return player.tap(face->backBtn), player.wait(800ms);
            }
        }
        player.tap(player.all<BasePanel>().back()->closeBtn);
        player.wait(300ms);
    }

    HuntView* hunt() const {
        const auto views = player.all<HuntView>();
        return views.empty() ? nullptr : views.at(0);
    }
    void openHunt() {
        openSouls();
        player.tap(tr(phone() ? 515 : 183));  // Hunt, Hunt Soul
        player.wait(800ms);
    }
    std::vector<ShangHunItem*> offers() const { return player.all<ShangHunItem>(); }
    /// The visible text that holds the part; null when none does.
    const TextField* shownText(const std::string& part) const {
        for (const TextField* field : player.all<TextField>()) {
            if (field->text().find(part) != std::string::npos) return field;
        }
        return nullptr;
    }
    /// The line of the shown secretary's name under her figure, which is not a head's, on the tablet.
    const TextField* secretaryName() const {
        const SecretaryData& shown = *SecretaryModelLocator::getInstance()->getSecretary(firstSecretary());
        const std::string written = phone() ? shown.name + " lv." + std::to_string(shown.level) : shown.name;
        for (const TextField* field : player.all<TextField>()) {
            bool head = false;
            for (const Node* above = field->parent(); above; above = above->parent())
                head = head || dynamic_cast<const WebShanghunSecretaryItem*>(above);
            if (!head && field->text() == written) return field;
        }
        return nullptr;
    }
    /// The ground of the shown secretary's name under her figure, as the screen lays it out; empty when there is none.
    Rect nameGround(const TextField* name) const {
        const Image* ground = EmbedResource::getEmbedResource(phone() ? "minggeItemName" : "webshanghunNameBg");
        const Point middle = name->stageBounds().center();
        for (const Node* node : player.all<Node>()) {
            const auto* frame = dynamic_cast<const NineSlice*>(node);
            const auto* picture = dynamic_cast<const Bitmap*>(node);
            const Image* image = frame ? frame->image() : picture ? picture->image() : nullptr;
            if (image == ground && node->stageBounds().contains(middle)) return node->stageBounds();
        }
        return {};
    }
    /// Hunters of whom only the first is lit, and no soul found.
    static gc::GC_HUNT_UPDATE firstHunt() {
        gc::GC_HUNT_UPDATE update;
        for (s16 position = 0; position < 5; ++position)
            update.hunters.push_back({position, "Hunter", "", 100, "1", s8(position == 0)});
        return update;
    }

    Player player;
};

struct Souls : testing::TestWithParam<std::string>, SoulPlayer {
    Souls() : SoulPlayer(GetParam()) {}
};
INSTANTIATE_TEST_SUITE_P(, Souls, bothTrees);

TEST_P(Souls, TheScreenShowsTheFirstSecretaryHerSlotsAndTheBagInPages) {
    openSouls();
    EXPECT_FALSE(MaskLoading::inShowing());
    EXPECT_EQ(secretary(), firstSecretary());
    EXPECT_TRUE(grid()->slot(0)->getItem());
    EXPECT_TRUE(grid()->slot(3)->enable());
    EXPECT_FALSE(grid()->slot(4)->enable());
    EXPECT_TRUE(player.sees("Lv.40"));  // slot 4 opens at level 40
    EXPECT_EQ(grid()->pageCount(), phone() ? 3 : 2);
    EXPECT_TRUE(grid()->bagCell(0)->getItem());
    EXPECT_TRUE(grid()->bagCell(15)->enable());
    EXPECT_FALSE(grid()->bagCell(16)->enable());
}

// Names and levels in the colour of their quality read on any ground: the slots keep their plates on the screen, the
// lines of the cells are outlined over icons of their own colour, and the secretary's name under her figure stands in
// her quality's colour alone on a dark plate. The colours are the souls' and the secretaries' own, by quality.
TEST_P(Souls, ColouredNamesStayOnTheScreenAndReadOnTheirGround) {
    // By quality from 1 on: a soul's, and a secretary's, whose fifth red is a step darker.
    constexpr Color soulColours[] = {0xFFFFFF, 0x22AB37, 0x00B6FE, 0xFF00FF, 0xFF6500, 0xFF0000, 0xFFF100};
    constexpr Color secretaryColours[] = {0xFFFFFF, 0x22AB37, 0x00B6FE, 0xFF00FF, 0xFF6500, 0xFE0000, 0xFFF100};
    openSouls();
    for (int slot = 0; slot < MingGeItemGridBase::slots; ++slot) {
        const Rect box = grid()->slot(slot)->stageBounds();
        EXPECT_GE(box.x, 0) << slot;
        EXPECT_LE(box.right(), StageManager::stageWidth()) << slot;
    }
    int lines = 0;
    std::set<int> qualities;
    for (const TextField* field : player.all<TextField>()) {
        const auto* cell = dynamic_cast<const MingGeItemGridBase*>(field->parent());
        if (field->text().empty() || !cell) continue;
        ++lines;
        EXPECT_FALSE(field->filters().empty()) << field->text();
        const auto* soul = cell->getItem() ? dynamic_cast<const Item*>(cell->getItem()->self()) : nullptr;
        if (!soul || !soul->commonItem()) continue;
        const int quality = soul->commonItem()->rarity;
        ASSERT_TRUE(quality >= 1 && quality <= 7) << field->text();
        qualities.insert(quality);
        EXPECT_EQ(field->formatAt(0).color, soulColours[quality - 1]) << field->text() << ", quality " << quality;
    }
    EXPECT_GT(lines, 4);
    EXPECT_GT(qualities.size(), 2U) << "souls of several qualities";
    const SecretaryData& shown = *SecretaryModelLocator::getInstance()->getSecretary(firstSecretary());
    const TextField* name = secretaryName();
    ASSERT_TRUE(name);
    EXPECT_THAT(name->filters(), IsEmpty());
    EXPECT_FALSE(nameGround(name).empty()) << "a dark plate behind the name";
    ASSERT_TRUE(shown.nature >= 1 && shown.nature <= 7);
    EXPECT_EQ(name->formatAt(0).color, secretaryColours[shown.nature - 1]);
}

/// The souls' names in the cells of the bag and of the hunt read as names do: no smaller than `readableScale` of their
/// size, inside their boxes, and a long one cut in its middle.
TEST_P(Souls, TheSoulsNamesReadAsNamesInTheBagAndTheHunt) {
    const auto souls = [](const std::string& name, s16 bag, s16 count) {
        std::vector<Ref<CommonItem>> made;
        for (s16 index = 0; index < count; ++index) {
            const auto soul = make<CommonItem>();
            soul->bagId = bag;
            soul->index = index;
            soul->rarity = s16(1 + index % 7);
            soul->level = 10;
            soul->name = name;
            soul->icon = "3101";
            made.push_back(soul);
        }
        return made;
    };
    openSouls();
    for (const std::string& name : longNames) {
        player.receive(gc::GC_BAG_UPDATE{{}, 4, 24, souls(name, 4, 12)});
        player.wait(300ms);
        EXPECT_THAT(unreadableName(player, name), IsEmpty()) << "in the bag";
    }
    player.tap(tr(phone() ? 515 : 183));  // Hunt, Hunt Soul
    player.wait(800ms);
    for (const std::string& name : longNames) {
        gc::GC_HUNT_UPDATE update = firstHunt();
        update.souls = souls(name, 0, 10);
        player.receive(update);
        player.wait(300ms);
        EXPECT_THAT(unreadableName(player, name), IsEmpty()) << "in the hunt";
    }
}

// The name's plate leaves every slot in view: the plates of the locked lower slots, which read "Lv.40" and "Lv.50",
// and the grounds, souls and lines of the others.
TEST_P(Souls, TheNamesPlateLeavesEverySlotInView) {
    openSouls();
    const TextField* name = secretaryName();
    ASSERT_TRUE(name);
    const Rect ground = nameGround(name);
    ASSERT_FALSE(ground.empty());
    int parts = 0;
    for (int slot = 0; slot < MingGeItemGridBase::slots; ++slot) {
        const MingGeItemGridBase* cell = grid()->slot(slot);
        for (const Node* part : player.all<Node>()) {
            const auto* line = dynamic_cast<const TextField*>(part);
            const bool picture = dynamic_cast<const Bitmap*>(part) || dynamic_cast<const NineSlice*>(part);
            if (!cell->contains(part) || !(picture || (line && !line->text().empty()))) continue;
            ++parts;
            // A line by its letters, not its box.
            const Rect box = line ? line->worldMatrix().mapRect(line->rangeBounds(0, Utf::length(line->text())))
                                  : part->stageBounds();
            EXPECT_FALSE(box.intersects(ground))
                << "slot " << slot << " at " << box.x << ", " << box.y << (line ? ": " + line->text() : "");
        }
    }
    EXPECT_GT(parts, 12);
}

TEST_P(Souls, GesturesOnTheSoulsSendTheirRequests) {
    openSouls();
    const std::string secretary = "00000000 000001F5";
    EXPECT_EQ(drag(grid()->bagCell(0), middle(grid()->slot(2))), frames({{2207, "0004 0000 0005 0002 " + secretary}}));
    EXPECT_TRUE(grid()->slot(2)->getItem());
    EXPECT_FALSE(grid()->bagCell(0)->getItem());
    EXPECT_THAT(drag(grid()->bagCell(2), middle(grid()->bagCell(2))), IsEmpty());
    EXPECT_TRUE(grid()->bagCell(2)->getIsSelected());
    EXPECT_EQ(drag(grid()->slot(1), middle(grid()->slot(4))), frames({{2207, "0005 0001 0005 0004 " + secretary}}));

    player.doubleTapAt(middle(grid()->bagCell(4)));
    player.wait(300ms);
    EXPECT_EQ(player.sent(), frames({{2210, "0004 0004 " + secretary}}));
    EXPECT_TRUE(grid()->slot(3)->getItem());
    player.doubleTapAt(middle(grid()->slot(3)));
    player.wait(300ms);
    EXPECT_EQ(player.sent(), frames({{2210, "0005 0003 " + secretary}}));

    for (int turns = 0; turns < 3 && grid()->currentPage() != (phone() ? 2 : 1); ++turns) turnBag();
    ASSERT_EQ(grid()->currentPage(), phone() ? 2 : 1);
    player.sent();
    player.tap(grid()->bagCell(16));
    EXPECT_EQ(player.sent(), frames({{4012, "0010"}}));
    EXPECT_TRUE(grid()->bagCell(16)->enable());
    EXPECT_FALSE(grid()->bagCell(17)->enable());
}

TEST_P(Souls, TheRecommendationAndTheMergeAskTheServer) {
    openSouls();
    player.sent();
    player.tap(tr(phone() ? "shang_hun_tui_jian" : "tui_jian"));  // Soul Rec., Rec.
    player.wait(300ms);
    EXPECT_EQ(player.sent(), frames({{4020, "00000000 000001F5"}}));
    EXPECT_TRUE(player.sees(tr(phone() ? "shang_hun_tui_jian" : "shang_hun_da_pei")));
    EXPECT_TRUE(player.sees("1.Empire"));

    player.tap(tr(107));  // Merge the unused
    player.wait(300ms);
    EXPECT_THAT(player.sent(), IsEmpty());
    ASSERT_TRUE(player.sees(tr(415)));
    player.tap(player.all<InfoSurePanelBase>().at(0)->okButton);
    player.wait(300ms);
    EXPECT_EQ(player.sent(), frames({{4013, "00000000 00000000"}}));
}

TEST_P(Souls, AnotherSecretaryIsChosenAndFigureNameAndSlotsStayHers) {
    openSouls();
    const Long second = SecretaryModelLocator::getInstance()->secretaryIdList().at(1);
    if (phone()) {
        const Point figure = middle(player.all<ArrowViewScrollHolder>().at(0)->holder());
        player.swipe(figure, figure - Point{260, 0}, 400ms);
    } else {
        player.tap(player.all<WebShanghunSecretaryItem>().at(1));
    }
    player.wait(1s);
    ASSERT_EQ(secretary(), second);
    const auto shown = SecretaryModelLocator::getInstance()->getSecretary(second);
    EXPECT_TRUE(player.sees(shown->name + (phone() ? " lv." + std::to_string(shown->level) : "")));

    // After a re-sort the figure in view, the name and the slots still belong to one secretary.
    std::vector<Ref<SecretaryData>> reversed;
    for (const Long& id : SecretaryModelLocator::getInstance()->secretaryIdList())
        reversed.insert(reversed.begin(), SecretaryModelLocator::edit(ModelWriter())->getSecretary(id));
    SecretaryModelLocator::edit(ModelWriter())->setSecretaryList(reversed);
    player.wait(1s);
    ASSERT_TRUE(secretary());
    const auto now = SecretaryModelLocator::getInstance()->getSecretary(*secretary());
    EXPECT_TRUE(player.sees(now->name + (phone() ? " lv." + std::to_string(now->level) : "")));
    if (phone()) EXPECT_EQ(player.all<ShangHunFace>().at(0)->figureSecretary(), secretary());
}

TEST_P(Souls, WithNobodyHiredTheSlotsAreLockedAndNothingNamesASecretary) {
    SecretaryModelLocator::edit(ModelWriter())->setSecretaryList({});
    NResponder::dispatch(ApplicationCMD::SECRETARY_NUM_CHANGED);
    openSouls();
    EXPECT_EQ(secretary(), std::nullopt);
    for (int slot = 0; slot < 6; ++slot) EXPECT_FALSE(grid()->slot(slot)->enable());
    EXPECT_THAT(drag(grid()->bagCell(0), middle(grid()->slot(0))), IsEmpty());
    player.tap(tr(phone() ? "shang_hun_tui_jian" : "tui_jian"));
    player.doubleTapAt(middle(grid()->bagCell(2)));
    player.wait(300ms);
    EXPECT_THAT(player.sent(), IsEmpty());
    EXPECT_EQ(drag(grid()->bagCell(0), middle(grid()->bagCell(1))),
              frames({{2207, "0004 0000 0004 0001 00000000 00000000"}}));
}

// The player's swipe, not the pager's call: across a row of the page shown, starting on a soul, let go before the
// soul would be picked up.
TEST_P(Souls, ASwipeAcrossTheBagTurnsItsPagesRoundAndMovesNoSoul) {
    openSouls();
    const int perPage = SoulGrid::bagCells / grid()->pageCount(), columns = phone() ? 4 : 3;
    const auto swipeBag = [&](bool forward) {
        const int first = grid()->currentPage() * perPage;
        const Point left = middle(grid()->bagCell(first)), right = middle(grid()->bagCell(first + columns - 1));
        forward ? player.swipe(right, left, 150ms) : player.swipe(left, right, 150ms);
        player.wait(1s);
        return grid()->currentPage();
    };
    ASSERT_TRUE(grid()->bagCell(0)->getItem());
    player.sent();
    for (int page = 1; page < grid()->pageCount(); ++page) EXPECT_EQ(swipeBag(true), page);
    EXPECT_EQ(swipeBag(true), 0) << "from the last page to the first";
    EXPECT_EQ(swipeBag(false), grid()->pageCount() - 1) << "and back";
    EXPECT_THAT(player.sent(), IsEmpty());
    EXPECT_TRUE(grid()->bagCell(0)->getItem());
}

/// On the phone the secretaries' figures and the soul bag turn by a swipe beyond their thresholds, in a loop, the bag
/// also by one that starts on a soul, and neither by a shorter one; no swipe moves a soul or opens a cell.
// The merge button's white label of 24 reads whole at no less than 0.82 of its size, in both languages, on a button
// that stands clear of the lower slots' plates.
struct SoulsMergeOnThePhone : testing::TestWithParam<Language>, SoulPlayer {
    SoulsMergeOnThePhone() : SoulPlayer("android", GetParam()) {}
};
INSTANTIATE_TEST_SUITE_P(, SoulsMergeOnThePhone, testing::Values(Language::English, Language::Chinese));

TEST_P(SoulsMergeOnThePhone, TheButtonsLabelReadsAtItsSize) {
    openSouls();
    const TextField* label = shownText(tr(107));  // Merge the unused
    ASSERT_TRUE(label);
    EXPECT_EQ(label->formatAt(0).size, 24);
    EXPECT_EQ(label->formatAt(0).color, Color(0xFFFFFF));
    EXPECT_GE(label->letterScale(), readableScale) << label->text();
    EXPECT_FALSE(label->overflows());
    const Rect button = label->parent()->stageBounds();
    for (int slot : {4, 5}) EXPECT_FALSE(button.intersects(grid()->slot(slot)->stageBounds())) << "slot " << slot;
}

struct SoulsOnThePhoneInEachLanguage : SoulsMergeOnThePhone {};
INSTANTIATE_TEST_SUITE_P(, SoulsOnThePhoneInEachLanguage, testing::Values(Language::English, Language::Chinese));

// The phone's recommendation reads centred in its tooltip: the secretary, the heading and each soul.
TEST_P(SoulsOnThePhoneInEachLanguage, TheRecommendationIsCentred) {
    openSouls();
    player.tap(tr("shang_hun_tui_jian"));  // Soul Rec.
    player.wait(300ms);
    const std::string heading = tr("shang_hun_tui_jian");
    const TextField* tip = nullptr;
    for (const TextField* field : player.all<TextField>())
        if (field->text() != heading && field->text().find(heading) != std::string::npos) tip = field;
    ASSERT_TRUE(tip);
    const std::string secretary = SecretaryModelLocator::getInstance()->getSecretary(firstSecretary())->name;
    for (const std::string& part : {secretary, heading, std::string("1."), std::string("2.")}) {
        const std::size_t at = tip->text().find(part);
        ASSERT_NE(at, std::string::npos) << part;
        EXPECT_EQ(tip->formatAt(int(at)).align, Align::Center) << part;
    }
}

// On the phone an offer's soul writes under its icon its level, "Lv." and the figure, over the plate that carries its
// name, both at 24 as the row's other lines, in the colour of the soul's quality, within the row's 145.
TEST_P(SoulsOnThePhoneInEachLanguage, AnOffersSoulWritesItsLevelAndNameAtTheRowsSize) {
    openHunt();
    player.tap(hunt()->exchange());
    player.wait(800ms);
    ASSERT_EQ(offers().size(), 5u);
    for (const ShangHunItem* offer : offers()) {
        const MingGeItemGridBase* soul = nullptr;
        for (const Node* child : offer->children())
            if (const auto* cell = dynamic_cast<const MingGeItemGridBase*>(child)) soul = cell;
        ASSERT_TRUE(soul);
        std::vector<const TextField*> lines;  // the level, then the name
        for (const Node* part : soul->children())
            if (const auto* line = dynamic_cast<const TextField*>(part)) lines.push_back(line);
        ASSERT_EQ(lines.size(), 2u);
        std::ranges::sort(lines, {}, [](const TextField* line) { return line->y(); });
        EXPECT_GE(lines[0]->y(), soul->getBg()->y() + soul->getBg()->height()) << "the level under the icon";
        EXPECT_LE(soul->y() + soul->height(), 145) << "the soul within its row";
        const std::string& level = lines[0]->text();
        EXPECT_TRUE(level.starts_with("Lv.") && level.size() > 3 &&
                    std::all_of(level.begin() + 3, level.end(), [](char c) { return c >= '0' && c <= '9'; }))
            << level;
        for (const TextField* line : lines) {
            SCOPED_TRACE(line->text());
            EXPECT_EQ(line->formatAt(0).size, 24);
            EXPECT_EQ(line->formatAt(0).color, lines[1]->formatAt(0).color);
            EXPECT_GE(line->letterScale(), readableScale);
            EXPECT_FALSE(line->overflows());
        }
    }
}

TEST(SoulsOnThePhone, TheFiguresAndTheBagTurnBySwipes) {
    SoulPlayer souls("android");
    Player& player = souls.player;
    std::vector<Ref<CommonItem>> bag;
    for (s16 cell = 0; cell < SoulGrid::bagCells; ++cell) {
        const auto soul = bag.emplace_back(make<CommonItem>());
        soul->bagId = 4;
        soul->index = cell;
        soul->rarity = 3;
        soul->name = "Soul";
        soul->icon = "3101";
    }
    player.receive(gc::GC_BAG_UPDATE{{}, 4, SoulGrid::bagCells, bag});
    souls.openSouls();
    player.sent();

    ViewScrollHolder* figures = player.all<ArrowViewScrollHolder>().at(0)->holder();
    ASSERT_GE(figures->pageCount(), 2);
    expectSwipesTurnPages(player,
                          {.name = "the figures",
                           .page = [&] { return figures->currentIndex(); },
                           .pages = figures->pageCount(),
                           .threshold = 100,
                           .ground = [&] { return groundOf(figures->page<Sprite>(figures->currentIndex()).get()); }});

    ViewScrollHolder* pages = swipedPagesOf(player, souls.grid());
    ASSERT_TRUE(pages);
    const int perPage = SoulGrid::bagCells / souls.grid()->pageCount();
    const auto soul = [&] { return SoulPlayer::middle(souls.grid()->bagCell(pages->currentIndex() * perPage)); };
    expectSwipesTurnPages(player, {.name = "the soul bag",
                                   .page = [&] { return pages->currentIndex(); },
                                   .pages = pages->pageCount(),
                                   .threshold = 180,
                                   .ground = [&] { return groundOf(pages->page<Sprite>(pages->currentIndex()).get()); },
                                   .control = soul,
                                   .controlSwipe = 150ms});
    EXPECT_THAT(player.sent(), IsEmpty());
    EXPECT_TRUE(souls.grid()->bagCell(0)->getItem());
}

/// On the phone the exchange turns its pages by a swipe beyond 180 px across an offer, also one that starts on its
/// soul or its "Exch.", in a loop, and not by a shorter one; each page turned to is asked for, and no swipe buys.
TEST(SoulsOnThePhone, TheExchangeTurnsItsPagesBySwipesAcrossItsOffers) {
    SoulPlayer souls("android");
    Player& player = souls.player;
    souls.openHunt();
    player.tap(souls.hunt()->exchange());
    player.wait(800ms);
    ViewScrollHolder* pages = swipedPagesOf(player, player.all<ShangHunChangeFace>().at(0));
    ASSERT_TRUE(pages);
    ASSERT_GE(pages->pageCount(), 2);
    const auto offer = [&]() -> ShangHunItem* {
        const auto shown = souls.offers();
        if (shown.empty()) ADD_FAILURE() << "no offer on page " << pages->currentIndex();
        return shown.empty() ? nullptr : shown.front();
    };
    const auto soulOf = [](const ShangHunItem* row) -> const Node* {
        for (const auto& child : row->children())
            if (dynamic_cast<const MingGeItemGridBase*>(child)) return child;
        ADD_FAILURE() << "an offer without its soul";
        return row;
    };
    // By turns the button and the soul.
    const auto control = [&, turn = 0]() mutable {
        const Node* part = turn++ % 2 == 0 ? static_cast<const Node*>(offer()->exchange()) : soulOf(offer());
        return part->stageBounds().center();
    };
    player.sent();
    expectSwipesTurnPages(player, {.name = "the exchange",
                                   .page = [&] { return pages->currentIndex(); },
                                   .pages = pages->pageCount(),
                                   .threshold = 180,
                                   .ground = [&] { return groundOf(offer()); },
                                   .control = control});
    for (const Frame& frame : player.sent()) EXPECT_EQ(frame.id, 6401) << "only pages are asked for";
}

TEST_P(Souls, AnEmptyOrFullBagAndCellsBeyondTheScreenThrowNothing) {
    openSouls();
    player.receive(gc::GC_BAG_UPDATE{{}, 4, 24, {}});
    EXPECT_FALSE(grid()->bagCell(0)->getItem());
    EXPECT_TRUE(grid()->bagCell(1)->enable());
    std::vector<Ref<CommonItem>> full;
    for (s16 cell = 0; cell < 40; ++cell) {
        const auto soul = full.emplace_back(make<CommonItem>());
        soul->bagId = 4;
        soul->index = cell;
        soul->rarity = s16(cell % 9);
        soul->name = "Soul";
        soul->icon = "3101";
    }
    player.receive(gc::GC_BAG_UPDATE{{}, 4, 24, full});
    player.receive(gc::GC_REMOVE_ITEM{{}, 4, 30});
    EXPECT_TRUE(grid()->bagCell(7)->getItem());
    for (int turns = 0; turns < 3 && grid()->currentPage() + 1 < grid()->pageCount(); ++turns) turnBag();
    EXPECT_TRUE(grid()->bagCell(23)->getItem()) << "a page shows what the bag holds when it comes";
    EXPECT_EQ(grid()->bagCell(24), nullptr);
}

TEST_P(Souls, TheHuntDrawsFiveHuntersAndTheSoulsTheyFind) {
    openSouls();
    player.sent();
    player.tap(tr(phone() ? 515 : 183));  // Hunt, Hunt Soul
    player.wait(800ms);
    EXPECT_EQ(player.sentIds().at(0), 4005);
    ASSERT_TRUE(hunt());
    EXPECT_FALSE(MaskLoading::inShowing());
    EXPECT_TRUE(hunt()->hunter(0)->enable());
    EXPECT_TRUE(hunt()->hunter(0)->lit());
    EXPECT_FALSE(hunt()->hunter(1)->enable());
    EXPECT_EQ(hunt()->cell(0), nullptr);

    player.tap(hunt()->hunter(0)->button());
    player.wait(500ms);
    EXPECT_EQ(player.sent(), frames({{4007, "0000"}}));
    ASSERT_TRUE(hunt()->cell(0));
    EXPECT_TRUE(hunt()->hunter(1)->enable());
    EXPECT_TRUE(player.sees(tr(5731).substr(1)) || player.sees("Agent"));
    player.wait(1s);
    player.tap(hunt()->hunter(1)->button());
    player.wait(500ms);
    EXPECT_EQ(player.sent(), frames({{4007, "0001"}}));
    EXPECT_TRUE(hunt()->cell(1));

    player.tap(hunt()->summon());
    player.wait(300ms);
    EXPECT_EQ(player.sent(), frames({{4014, ""}}));
    EXPECT_TRUE(hunt()->hunter(3)->enable());
    ASSERT_TRUE(hunt()->oneKeyHunt()->visible());
    EXPECT_FALSE(hunt()->vipPicture()->visible());
    player.tap(hunt()->oneKeyHunt());
    player.wait(500ms);
    EXPECT_EQ(player.sent(), frames({{4018, ""}}));
    player.tap(hunt()->purpleBox());
    player.wait(300ms);
    EXPECT_EQ(player.sent(), frames({{4023, "00000001"}}));
    EXPECT_TRUE(hunt()->purpleBox()->selected());

    const int bagBefore = ShangHunModelLocator::getInstance()->ShanghunBagNum();
    player.tap(hunt()->pickAndSell());
    player.wait(500ms);
    EXPECT_EQ(player.sent(), frames({{4009, ""}}));
    EXPECT_GT(ShangHunModelLocator::getInstance()->ShanghunBagNum(), bagBefore);
    EXPECT_EQ(hunt()->cell(0), nullptr);

    phone() ? goBack() : player.tap(tr(569));  // Bag
    player.wait(800ms);
    EXPECT_TRUE(phone() ? player.all<ShangHunFace>().at(0)->isShow() : player.all<WebShanghunPanel>().at(0)->inShow());
}

// A find is told also when no hunting screen was ever made, as after a hunt that the screen sent just before it went,
// and its line keeps the words apart.
TEST_P(Souls, AFoundSoulIsToldWithoutTheHuntingScreen) {
    player.receive(gc::GC_CLICK_HUNTER{"Zircon", 3, "Agent", 1});
    const TextField* line = shownText("Zircon");
    ASSERT_TRUE(line) << "no line";
    EXPECT_EQ(line->text(), "Got “Zircon” and unlocked Agent");
    EXPECT_FALSE(hunt());
    player.receive(gc::GC_CLICK_HUNTER{"Quartz", 3, "", 1});
    ASSERT_TRUE(shownText("Quartz"));
    EXPECT_EQ(shownText("Quartz")->text(), "Got “Quartz”");
}

// The phone centres the line across the stage, below the offset of the hunter's row; the tablet centres it on the
// hunter's column of the stage, over the last line of the hunted souls, whichever way the window stands, in one line
// that may run over the window's frame. Long names wrap within the stage, about the line's centre, and the name keeps
// the colour of its quality on the line's dark edge.
TEST_P(Souls, AFoundSoulsLineStandsByItsHunter) {
    openHunt();
    ASSERT_TRUE(hunt());
    const Rect stage{0, 0, StageManager::stageWidth(), StageManager::stageHeight()};
    // The hunting window on the tablet, where a name far longer than the stage keeps the lines that fit.
    const Point corner = phone() ? Point{} : player.all<WebHuntItemPanel>().at(0)->localToGlobal({});
    const Rect window = phone() ? stage : Rect{corner.x, corner.y, 569, 417};
    const auto scale = GameConfig::layoutScale();
    // Below the offset, a box of 124 as the canvas measures it, 50 lower; the phone's face stands in the middle of
    // a taller screen.
    const double below = 50 + (phone() ? (StageManager::stageHeight() - 960 * scale) / 2 : 0);
    for (const s32 hunter : {0, 2, 4}) {
        const std::string soul = "Perseverance" + std::to_string(hunter);
        player.receive(gc::GC_CLICK_HUNTER{soul, 3, "Entrepreneur", hunter});
        const TextField* line = shownText(soul);
        ASSERT_TRUE(line) << hunter;
        const Rect box = line->stageBounds();
        EXPECT_GE(box.x, stage.x) << hunter;
        EXPECT_LE(box.right(), stage.right()) << hunter;
        EXPECT_FALSE(line->overflows()) << hunter;
        EXPECT_FALSE(line->filters().empty()) << hunter;
        if (!phone()) EXPECT_EQ(line->numLines(), 1) << hunter;
        EXPECT_NEAR(box.center().x, phone() ? StageManager::stageWidth() / 2 : 283 + hunter * 110, 1) << hunter;
        const double offset = phone() ? double(toInt(171 + hunter * 125 * scale)) : 306;  // "android", "ipad"
        EXPECT_GE(box.y, offset + below) << hunter;
        EXPECT_LE(box.bottom(), offset + below + 124 * scale) << hunter;
    }
    for (const auto& [quality, color] : {std::pair{2, 0x22AB37}, {4, 0xFF00FF}, {6, 0xFF0000}}) {
        const std::string soul = "Garnet" + std::to_string(quality);
        player.receive(gc::GC_CLICK_HUNTER{soul, quality, "", 1});
        const TextField* line = shownText(soul);
        ASSERT_TRUE(line) << quality;
        const auto at = int(line->text().find(soul));
        EXPECT_EQ(line->formatAt(at).color, Color(color)) << quality;
        EXPECT_EQ(line->formatAt(at + 1).color, Color(color)) << quality;
    }
    // A name far longer than the stage, and one of large letters, wrap into more lines than the line may take: those
    // that fit show, on the phone within the message's box below the offset (three lines at most), on the tablet
    // across the stage over the window, and the last says that it goes on.
    std::string words, large;
    for (int i = 0; i < 200; ++i) words += "Perseverance" + std::to_string(i) + " ";
    for (int i = 0; i < 200; ++i) large += "<font size='99'>Jasper" + std::to_string(i) + " ";
    const Rect room = phone() ? Rect{0, toInt(171 + 2 * 125 * scale) + below - 50, stage.width, 50 + 124 * scale}
                              : Rect{stage.x, window.y, stage.width, window.height};
    for (const auto& [name, first] : {std::pair{words, "Perseverance0 "}, {large, "Jasper0"}}) {
        player.receive(gc::GC_CLICK_HUNTER{name, 3, "", 2});
        const TextField* line = shownText(first);
        ASSERT_TRUE(line) << first;
        const Rect box = line->stageBounds();
        EXPECT_GE(box.x, room.x) << first;
        EXPECT_LE(box.right(), room.right()) << first;
        EXPECT_GE(box.y, room.y) << first;
        EXPECT_LE(box.bottom(), room.bottom()) << first;
        const auto* cut = dynamic_cast<const CutTip*>(line);
        ASSERT_TRUE(cut) << first;
        EXPECT_TRUE(cut->cut()) << first;
        EXPECT_TRUE(cut->shownPlainText().ends_with("\u2026")) << first << ": it says that it goes on";
    }
}

// On both tablets the line stands centred on x = 283 + 110 for each hunter to its right, in one line, though it runs
// over the hunting window's frame; only a line that would run past the stage's edge about that centre wraps, about the
// same centre, within the stage.
struct FoundSoulLineOnTheTablet : testing::TestWithParam<std::string>, SoulPlayer {
    FoundSoulLineOnTheTablet() : SoulPlayer(GetParam()) {}
};
INSTANTIATE_TEST_SUITE_P(, FoundSoulLineOnTheTablet, testing::Values<std::string>("ipad", "web"));

TEST_P(FoundSoulLineOnTheTablet, StandsOnItsHuntersColumnInOneLine) {
    // The web has no HUD: its hunt opens by the link code.
    if (GameConfig::isWeb()) {
        LinkManager::link("21");
        player.wait(800ms);
    } else {
        openHunt();
    }
    ASSERT_TRUE(hunt());
    const Rect stage{0, 0, StageManager::stageWidth(), StageManager::stageHeight()};
    const Point corner = player.all<WebHuntItemPanel>().at(0)->localToGlobal({});
    const Rect window{corner.x, corner.y, 569, 417};
    const std::string longName = "Perseverance of the Thousand Golden Business Harbours";
    struct Find {
        s32 hunter;
        std::string soul;
        bool wraps;  // past the stage's edge
    };
    double longLine = 0;  // the long name's one line
    int shown = 0;
    for (const auto& [hunter, soul, wraps] : {Find{0, "Insight", false},
                                              {1, "Insight", false},
                                              {2, "Insight", false},
                                              {3, "Insight", false},
                                              {4, "Insight", false},
                                              {2, longName, false},
                                              {0, longName, true},
                                              {4, longName, true}}) {
        const std::string unlocked = "Agent" + std::to_string(++shown);
        player.receive(gc::GC_CLICK_HUNTER{soul, 3, unlocked, hunter});
        const TextField* line = shownText(unlocked);
        ASSERT_TRUE(line) << soul << " at " << hunter;
        const Rect box = line->stageBounds();
        EXPECT_NEAR(box.center().x, 283 + hunter * 110, 1) << soul << " at " << hunter;
        EXPECT_GE(box.x, stage.x) << soul << " at " << hunter;
        EXPECT_LE(box.right(), stage.right()) << soul << " at " << hunter;
        EXPECT_FALSE(line->overflows()) << soul << " at " << hunter;
        if (!wraps) {
            EXPECT_EQ(line->numLines(), 1) << soul << " at " << hunter;
            if (soul == longName) longLine = box.width;
        } else {
            EXPECT_GT(line->numLines(), 1) << soul << " at " << hunter;
        }
    }
    EXPECT_GT(longLine, window.width) << "the long name runs over the window's frame on either side";
    EXPECT_GT(longLine / 2, 283) << "about the first hunter, the long name's one line would run past the stage";
    EXPECT_GT(longLine / 2, stage.width - (283 + 4 * 110)) << "and about the last";
}

// The secretary's name under her figure: the phone's at 28 with her level, the iPad's alone at 14, the web's at 13.
struct SoulsOnEachTree : testing::TestWithParam<std::string>, SoulPlayer {
    SoulsOnEachTree() : SoulPlayer(GetParam()) {}

    // The web has no HUD: there the soul screen opens by its link code.
    void openOnThisTree() {
        if (!GameConfig::isWeb()) return openSouls();
        LinkManager::link("42");
        player.wait(800ms);
    }
};
INSTANTIATE_TEST_SUITE_P(, SoulsOnEachTree, everyTree);

TEST_P(SoulsOnEachTree, TheSecretarysNameTakesItsTreesSize) {
    openOnThisTree();
    const TextField* line = secretaryName();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->formatAt(0).size, phone() ? 28 : GameConfig::isWeb() ? 13 : 14);
    EXPECT_EQ(line->letterScale(), 1);
    EXPECT_FALSE(line->overflows());
}

// A slot that her level has not opened shows its padlock at (24, 21) of the cell on the phone, at its own size, and at
// (18, 10) on the tablet, at two thirds of it.
TEST_P(SoulsOnEachTree, ALockedSlotsPadlockStandsInItsCell) {
    openOnThisTree();
    const MingGeItemGridBase* slot = grid()->slot(4);
    ASSERT_FALSE(slot->enable());
    const Image* padlock = EmbedResource::getEmbedResource("minggeBagLock");
    const Bitmap* shown = nullptr;
    for (const Node* child : slot->children()) {
        const auto* picture = dynamic_cast<const Bitmap*>(child);
        if (picture && picture->image() == padlock && picture->visible()) shown = picture;
    }
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->position(), phone() ? Point(24, 21) : Point(18, 10));
    if (phone()) {
        EXPECT_EQ(shown->width(), padlock->width());
    } else {
        EXPECT_NEAR(shown->width(), 34 * 2.0 / 3, 1);
        EXPECT_NEAR(shown->height(), 41 * 2.0 / 3, 1);
    }
}

struct SoulsOnTheTablets : SoulsOnEachTree {};
INSTANTIATE_TEST_SUITE_P(, SoulsOnTheTablets, testing::Values<std::string>("ipad", "web"));

// On the tablets a soul cell's name and level lines, and the opening level of a locked slot, are white of 12 with a
// hard black edge.
TEST_P(SoulsOnTheTablets, ASoulCellsLinesHaveAHardBlackEdge) {
    openOnThisTree();
    const MingGeItemGridBase* slot = grid()->slot(4);
    ASSERT_FALSE(slot->enable());
    int lines = 0;
    for (const Node* child : slot->children())
        if (const auto* line = dynamic_cast<const TextField*>(child)) {
            ++lines;
            EXPECT_EQ(line->defaultFormat().size, 12);
            EXPECT_EQ(line->defaultFormat().align, Align::Center);
            EXPECT_EQ(line->filters(), FilterUtil::getPureEdgeFilter(0x000000)) << line->text();
        }
    EXPECT_EQ(lines, 2);
}

// On the tablets a soul that turns into fragments, drawn singly at position 9, lays the fragment's picture over its
// cell at (194, 160), 10 smaller than the cell's square each way, and leaves it hidden there.
TEST_P(SoulsOnTheTablets, AFragmentSoulLaysTheFragmentOverItsCell) {
    player.server().replace(MessageType::CG_OPEN_HUNT, [](Request&) {});
    LinkManager::link("21");
    player.wait(800ms);
    gc::GC_HUNT_UPDATE update = firstHunt();
    for (s16 position = 0; position < 9; ++position) {
        const auto soul = update.souls.emplace_back(make<CommonItem>());
        soul->index = position;
        soul->rarity = 2;
        soul->name = "Charm";
        soul->icon = "3102";
    }
    player.receive(update);
    player.wait(100ms);
    ASSERT_TRUE(hunt());
    const auto found = make<CommonItem>(*update.souls.front());
    found->index = 9;
    found->icon = "3100011";
    player.receive(gc::GC_HUNT_ITEM_ADD{found});
    player.wait(100ms);
    ASSERT_TRUE(hunt()->cell(9));
    const Image* picture = EmbedResource::getEmbedResource("websuipianIcon");
    const Bitmap* fragment = nullptr;
    for (const Node* child : hunt()->children())
        if (const auto* each = dynamic_cast<const Bitmap*>(child); each && each->image() == picture) fragment = each;
    ASSERT_TRUE(fragment);
    EXPECT_EQ(fragment->position(), Point(194, 160));
    const Bitmap* square = hunt()->cell(9)->getBg();
    EXPECT_EQ(fragment->width(), square->width() - 10);
    EXPECT_EQ(fragment->height(), square->height() - 10);
    EXPECT_FALSE(fragment->visible());
}

// The phone writes the fragments with all their digits in groups of three, and ten of them end before the way to the
// exchange; the tablet shortens them as it does gold and diamonds.
TEST_P(Souls, TheFragmentsAreWrittenWhole) {
    PlayerDataLocator::edit(ModelWriter())->humanInfo->suiPian.set(2147483647);
    openHunt();
    ASSERT_TRUE(hunt());
    const TextField* pieces = shownText(phone() ? "2,147,483,647" : StringUtil::getMoneyString(2147483647));
    ASSERT_TRUE(pieces);
    EXPECT_LT(pieces->stageBounds().right(), hunt()->exchange()->stageBounds().x);
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

// The server's tick of the purple merge reaches a hunting screen that is made after it, so that the first tap on the
// box clears what the server holds rather than sending it again.
TEST_P(Souls, APurpleTickThatCameFirstTicksTheBoxOfTheScreenMadeLater) {
    player.receive(gc::GC_ONE_KEY_LICKUP_PURPLE{1});
    const auto update = firstHunt();
    player.server().replace(MessageType::CG_OPEN_HUNT, [&](Request&) { player.server().push(update); });
    openHunt();
    ASSERT_TRUE(hunt());
    EXPECT_TRUE(hunt()->purpleBox()->selected());
    if (!phone()) EXPECT_EQ(dynamic_cast<ButtonWithTips*>(hunt()->oneKeyHunt())->tipsMsgInfo, tr(20339));
    player.sent();
    player.tap(hunt()->purpleBox());
    player.wait(300ms);
    EXPECT_EQ(player.sent(), frames({{4023, "00000000"}}));
}

// Another role starts with the box clear, whatever the role before had ticked.
TEST_P(Souls, AnotherRoleForgetsThePurpleTick) {
    player.receive(gc::GC_ONE_KEY_LICKUP_PURPLE{1});
    PanelManager::getInstance()->clearAllPanel();
    FaceManager::getInstance()->clearAllFace();
    Feature::forgetRole(false);
    EXPECT_EQ(ShangHunModelLocator::getInstance()->getHebingState(), 1) << "the same role keeps it";
    Feature::forgetRole(true);
    EXPECT_EQ(ShangHunModelLocator::getInstance()->getHebingState(), std::nullopt);
}

// The hunt's buttons take a skin and no look of their own: their labels are the button's, dark brown and bold at the
// tree's size, and whole, but for the phone's SUM., at 18 in the gap of 24 above the last hunter that no line of 24
// fits; the purple box's label is the box's brown, not bold, at its size of 24 on the phone.
TEST_P(Souls, TheHuntsLabelsStandInTheirWidgetsLooks) {
    openHunt();
    ASSERT_TRUE(hunt());
    player.receive(gc::GC_ONE_KEY_HUNT_ISOPEN{1});
    const int size = phone() ? 24 : 16;
    std::vector<std::pair<const Button*, int>> buttons{{hunt()->oneKeyHunt(), size}, {hunt()->pickAndSell(), size}};
    if (phone()) {
        buttons.emplace_back(hunt()->summon(), 18);  // SUM.
        buttons.emplace_back(dynamic_cast<const Button*>(hunt()->exchange()), size);
        const TextField& label = *hunt()->summon()->getLabel();
        ASSERT_TRUE(hunt()->summon()->skin());
        EXPECT_LE(label.textHeight() * label.scaleY(), hunt()->summon()->skin()->height())
            << "the line within its skin";
    } else {
        for (const Button* button : player.all<Button>())
            if (button->label() == tr(569)) buttons.emplace_back(button, size);  // Bag
    }
    ASSERT_EQ(buttons.size(), phone() ? 4u : 3u);
    for (const auto& [button, labelSize] : buttons) {
        ASSERT_TRUE(button && button->getLabel());
        const TextField& label = *button->getLabel();
        EXPECT_EQ(label.formatAt(0).color, ColorUtil::DefaultButtonTextColor) << label.text();
        EXPECT_EQ(label.formatAt(0).size, labelSize) << label.text();
        EXPECT_TRUE(label.formatAt(0).bold) << label.text();
        EXPECT_FALSE(label.overflows()) << label.text();
        EXPECT_GE(label.letterScale() * label.scaleX(), readableScale) << label.text();
    }
    const TextField* box = nullptr;
    for (const Node* child : hunt()->purpleBox()->children())
        if (const auto* line = dynamic_cast<const TextField*>(child)) box = line;
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), tr(20337));  // 1-key hunt and synth purple souls
    EXPECT_EQ(box->formatAt(0).color, ColorUtil::TitleLableColor);
    EXPECT_FALSE(box->formatAt(0).bold);
    if (phone()) EXPECT_EQ(box->formatAt(0).size, 24);
}

/// No look is given the hunt's counters, nor the tablet's hunters' names and costs: they write in the text field's own
/// black on the light ground, each within its box.
TEST_P(Souls, TheHuntsCountersAndHuntersWriteInTheTextsOwnInk) {
    openHunt();
    ASSERT_TRUE(hunt());
    std::vector<const TextField*> plain;
    for (const MoneyItem* item : player.all<MoneyItem>())
        if (hunt()->contains(item)) plain.push_back(item->moneyText());
    ASSERT_EQ(plain.size(), phone() ? 3u : 8u);  // gold, diamonds and fragments; the tablet's five costs
    if (!phone()) {
        const auto texts = plainTexts(hunt());
        for (const std::string name : {"Scout", "Agent", "Broker", "Banker", "Tycoon"}) {
            ASSERT_TRUE(texts.contains(name)) << name;
            plain.push_back(texts.at(name));
        }
    }
    for (const TextField* field : plain) {
        ASSERT_FALSE(field->text().empty());
        EXPECT_EQ(field->formatAt(0).color, 0x000000u) << field->text();
        EXPECT_FALSE(field->formatAt(0).bold) << field->text();
        EXPECT_FALSE(field->overflows()) << field->text();
    }
}

// The souls screen's buttons, and the exchange's: Rec., Merge and Exch. white as their Parts give, the tablets' Hunt
// Soul brown, the others the button's own dark brown; each at the tree's size, whole.
TEST_P(Souls, TheSoulsAndExchangeButtonsTakeTheLooksGivenThem) {
    const auto expectLook = [&](const Button* button, Color ink) {
        ASSERT_TRUE(button && button->getLabel());
        const TextField& label = *button->getLabel();
        EXPECT_EQ(label.formatAt(0).color, ink) << label.text();
        EXPECT_EQ(label.formatAt(0).size, phone() ? 24 : 16) << label.text();
        EXPECT_TRUE(label.formatAt(0).bold) << label.text();
        EXPECT_FALSE(label.overflows()) << label.text();
        EXPECT_GE(label.letterScale() * label.scaleX(), readableScale) << label.text();
    };
    const auto labelled = [&](const std::string& text) -> const Button* {
        for (const Button* button : player.all<Button>())
            if (button->label() == text) return button;
        return nullptr;
    };
    openSouls();
    const Color brown = ColorUtil::DefaultButtonTextColor, white = 0xFFFFFF;
    expectLook(labelled(tr(107)), phone() ? white : brown);  // Merge the unused
    if (phone()) {
        expectLook(labelled(tr("shang_hun_tui_jian")), white);  // Soul Rec.
        expectLook(labelled(tr(515)), brown);                   // Hunt
    } else {
        expectLook(labelled(tr(183)), ColorUtil::RGB_BROWN);  // Hunt Soul
    }
    player.tap(tr(phone() ? 515 : 183));
    player.wait(800ms);
    ASSERT_TRUE(hunt());
    player.tap(hunt()->exchange());
    player.wait(800ms);
    ASSERT_FALSE(offers().empty());
    for (const ShangHunItem* offer : offers()) expectLook(offer->exchange(), white);  // Exch.
}

TEST_P(Souls, TheOneKeySwitchAndThePurpleTickFollowTheServer) {
    openHunt();
    ASSERT_TRUE(hunt());
    player.receive(gc::GC_ONE_KEY_HUNT_ISOPEN{2});
    EXPECT_FALSE(hunt()->oneKeyHunt()->visible());
    EXPECT_FALSE(hunt()->purpleBox()->visible());
    EXPECT_TRUE(hunt()->vipPicture()->visible());
    player.receive(gc::GC_ONE_KEY_HUNT_ISOPEN{1});
    EXPECT_TRUE(hunt()->oneKeyHunt()->visible());
    player.sent();
    for (const int state : {1, 0, 2}) {
        player.receive(gc::GC_ONE_KEY_LICKUP_PURPLE{state});
        EXPECT_EQ(hunt()->purpleBox()->selected(), state == 1) << state;
    }
    EXPECT_THAT(player.sent(), IsEmpty());
}

// A hunt update that brings the window up draws it, and one that brings the phone's face in first has it ask again.
TEST_P(Souls, AHuntUpdateOpensTheHuntDrawn) {
    openSouls();
    ShangHunModelLocator::edit(ModelWriter())->setLieMingInfo(0, {}, {}, {});
    gc::GC_HUNT_UPDATE update;
    for (s16 position = 0; position < 5; ++position)
        update.hunters.push_back({position, "Hunter", "", 100, "1", s8(position == 0 || position == 3)});
    const auto soul = update.souls.emplace_back(make<CommonItem>());
    soul->index = 0;
    soul->rarity = 4;
    soul->name = "Insight";
    soul->icon = "../../../../../../planted";  // leaves the resource root, so it loads nothing
    player.server().replace(MessageType::CG_OPEN_HUNT, [](Request&) {});  // the phone's face asks again
    player.sent();
    player.receive(update);
    player.wait(800ms);
    ASSERT_TRUE(hunt());
    EXPECT_TRUE(hunt()->cell(0));
    const auto later = make<CommonItem>(*soul);
    later->index = 2;
    later->icon = "3102";
    player.receive(gc::GC_HUNT_ITEM_ADD{later});
    EXPECT_EQ(hunt()->cell(1), nullptr);
    EXPECT_TRUE(hunt()->cell(2));
    EXPECT_FALSE(hunt()->hunter(0)->lit());  // two are lit
    EXPECT_TRUE(hunt()->hunter(3)->lit());
    if (phone()) EXPECT_EQ(player.sentIds(), std::vector<int>{4005});
    EXPECT_FALSE(std::ranges::any_of(player.server().http.requestedPaths, [](const std::string& path) {
        return path.find("planted") != std::string::npos;
    }));
}

TEST_P(Souls, TheExchangeSellsSoulsForFragments) {
    openHunt();
    player.sent();
    player.tap(hunt()->exchange());
    player.wait(800ms);
    EXPECT_EQ(player.sent(), frames({{6401, "00000002 00000001"}}));
    ASSERT_EQ(offers().size(), 5u);
    EXPECT_TRUE(offers().at(0)->exchange()->enable());
    EXPECT_FALSE(offers().at(4)->exchange()->enable());  // 50 fragments and company level 40

    player.tap(offers().at(0)->exchange());
    player.wait(500ms);
    EXPECT_EQ(player.sent(), frames({{6403, "00000385 00000001"}, {6401, "00000002 00000001"}}));

    if (phone()) {
        player.all<ShangHunChangeFace>().at(0)->pager()->gotoPageByIdx(1);
    } else {
        player.all<WebShangHunChange>().at(0)->pageNav()->clickRight();
    }
    player.wait(1s);
    EXPECT_EQ(player.sent(), frames({{6401, "00000002 00000002"}}));

    goBack();
    ASSERT_TRUE(hunt());
    EXPECT_TRUE(phone() ? player.all<HuntItemFace>().at(0)->isShow() : player.all<WebHuntItemPanel>().at(0)->inShow());
    if (phone()) {
        goBack();
        EXPECT_TRUE(player.all<ShangHunFace>().at(0)->isShow());
    } else {
        player.tap(tr(569));  // Bag
        player.wait(300ms);
        EXPECT_TRUE(player.all<WebShanghunPanel>().at(0)->inShow());
    }
}

// An offer's description stands in orange, its company level and its cost in white, or red where they fall short,
// all plain, without an outline.
TEST_P(Souls, AnOffersLinesStandInTheirColoursAlone) {
    openHunt();
    player.tap(hunt()->exchange());
    player.wait(800ms);
    ASSERT_EQ(offers().size(), 5u);
    std::set<Color> inks;
    for (const ShangHunItem* offer : offers()) {
        int lines = 0;
        for (const Node* child : offer->children()) {
            const auto* line = dynamic_cast<const TextField*>(child);
            if (!line || line->text().empty()) continue;
            ++lines;
            EXPECT_THAT(line->filters(), IsEmpty()) << line->text();
            EXPECT_FALSE(line->formatAt(0).bold) << line->text();
            for (int at = 0; at < int(line->text().size()); ++at) inks.insert(line->formatAt(at).color);
        }
        EXPECT_GE(lines, 3);
    }
    EXPECT_TRUE(inks.contains(0xFF6600) && inks.contains(0xFFFFFF) && inks.contains(0xFE0000))
        << "the orange description, the white and the red conditions";
}

TEST_P(Souls, AnExchangePageShowsOnlyTheRowsWithBothOfferAndItemAndMakesItsPagesOnDemand) {
    openHunt();
    player.tap(hunt()->exchange());
    player.wait(800ms);
    gc::GC_SHOP_ITEM_LIST_HUNT page{0, 7, 1000000, {}, {}};
    for (int i = 0; i < 3; ++i) {
        page.goods.push_back({});
        page.goods.back().id = 900 + i;
        const auto item = page.items.emplace_back(make<CommonItem>());
        item->name = "Soul";
        item->rarity = 2;
    }
    page.items.push_back(make<CommonItem>());  // without an offer
    player.receive(page);
    if (phone()) {
        const ShangHunChangeFace* face = player.all<ShangHunChangeFace>().at(0);
        EXPECT_EQ(face->rows()->count(), 3);
        EXPECT_EQ(face->pager()->pageCount(), 1000000);
        page.page = 0;  // outside the pages: the first
        player.receive(page);
        EXPECT_EQ(offers().size(), 3u);
        EXPECT_EQ(face->pageShown(), 1);
    } else {
        EXPECT_EQ(offers().size(), 3u);
        EXPECT_EQ(player.all<WebShangHunChange>().at(0)->pageNav()->totalPage(), 1000000);
    }
}

TEST_P(Souls, AnotherRoleStartsOnItsFirstSecretary) {
    openSouls();
    const Long second = SecretaryModelLocator::getInstance()->secretaryIdList().at(1);
    if (phone()) {
        const Point figure = middle(player.all<ArrowViewScrollHolder>().at(0)->holder());
        player.swipe(figure, figure - Point{260, 0}, 400ms);
    } else {
        player.tap(player.all<WebShanghunSecretaryItem>().at(1));
    }
    player.wait(1s);
    ASSERT_EQ(secretary(), second);
    const Weak<SoulGrid> before = grid();
    goBack();
    openSouls();
    EXPECT_EQ(secretary(), second) << "kept while she is employed";
    goBack();

    // What the entry of another role does; the new role employs others.
    PanelManager::getInstance()->clearAllPanel();
    FaceManager::getInstance()->clearAllFace();
    Feature::forgetRole(true);
    const auto other = make<SecretaryData>();
    other->id = second;  // the same id, so that only forgetting tells her apart
    other->name = "Zoe";
    other->isHired = 1;
    const auto another = make<SecretaryData>(*other);
    another->id = Long(900);
    another->name = "Yara";
    SecretaryModelLocator::edit(ModelWriter())->setSecretaryList({another, other});
    Doors::home();
    player.wait(300ms);
    openSouls();
    EXPECT_EQ(secretary(), SecretaryModelLocator::getInstance()->secretaryIdList().at(0));
    if (phone()) EXPECT_FALSE(before) << "the face was built anew";
}

// A head's plate cuts a name of hundreds of characters in a few layouts, not in one for each character it loses.
TEST(WebSouls, AHeadCutsALongNameToItsPlateInAFewLayouts) {
    SoulPlayer souls("ipad");
    souls.openSouls();
    WebShanghunSecretaryItem* head = souls.player.all<WebShanghunSecretaryItem>().at(0);
    const auto secretary = make<SecretaryData>(*head->secretary());
    const auto named = [&](int characters) {
        return [&, characters] {
            secretary->name = StringUtil::repeat("商", characters);
            return timeOf([&] { head->setData(secretary); });
        };
    };
    // A name cut one character at a time took some eighty times as long for twenty times as many characters; found
    // by halving, about five times. The two by turns, so that the machine's load weighs on both alike.
    const auto [longName, shortName] = quickestByTurns(5, named(600), named(30));
    EXPECT_LT(longName, 15 * shortName);
    named(600)();  // the long name, for what follows
    std::vector<TextField*> names;
    const std::function<void(const Node&)> find = [&](const Node& node) {
        if (auto* field = dynamic_cast<TextField*>(const_cast<Node*>(&node));
            field && field->text().find("…") != std::string::npos)
            names.push_back(field);
        if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
            for (const auto& child : sprite->children()) find(*child);
        }
    };
    find(*head);
    ASSERT_EQ(names.size(), 1);
    EXPECT_FALSE(names[0]->overflows());
    EXPECT_TRUE(names[0]->text().starts_with("商商") && names[0]->text().ends_with("商商")) << "cut in its middle";
}

struct SoulsGallery : testing::TestWithParam<TreeAndLanguage>, SoulPlayer {
    SoulsGallery() : SoulPlayer(std::get<0>(GetParam()), std::get<1>(GetParam())) {}

    void shoot(const std::string& screen) {
        player.wait(500ms);
        galleryShot(player.shotName("souls-" + screen));
        EXPECT_THAT(player.clippedTexts(), IsEmpty()) << screen;
        for (const BaseFace* face : player.all<BaseFace>()) {
            if (!face->isShow() || !face->backBtn) continue;
            const double barAt = face->localToGlobal({0, 960}).y;  // the bottom of the canvas, where the bar begins
            EXPECT_LE(face->backBtn->stageBounds().bottom(), barAt) << screen << ": the bar cuts Back";
        }
    }
};

TEST_P(SoulsGallery, Screens) {
    openSouls();
    shoot("souls");
    player.tap(tr(GameConfig::isPhone() ? 515 : 183));
    player.wait(800ms);
    player.tap(hunt()->hunter(0)->button());
    shoot("hunt");
    player.tap(hunt()->exchange());
    shoot("exchange");
}

// A secretary of twenty characters, the longest names of souls and hunters, and ten-digit amounts.
TEST_P(SoulsGallery, LongValues) {
    const std::string name = player.server().text("Alexandra Richardson", "欧阳明月集团董事长兼首席执行官之女大小姐");
    const std::string soulName = "Perseverance", hunterName = "Entrepreneur";
    constexpr s32 amount = 2147483647;
    const Ref<HumanInfoData> human = PlayerDataLocator::edit(ModelWriter())->humanInfo;
    human->gold.set(amount);
    human->allBond.set(amount);
    human->suiPian.set(amount);
    SecretaryModelLocator::edit(ModelWriter())->getSecretaryData(0)->name = name;
    const auto soul = [&](s16 bag, s16 index) {
        const auto made = make<CommonItem>();
        made->bagId = bag;
        made->index = index;
        made->rarity = s16(1 + index % 7);
        made->enhanceLevel = 10;
        made->level = 10;
        made->name = soulName;
        made->icon = "3101";
        return made;
    };
    std::vector<Ref<CommonItem>> bag;
    for (s16 cell = 0; cell < 12; ++cell) bag.push_back(soul(4, cell));
    player.receive(gc::GC_BAG_UPDATE{{}, 4, 24, bag});
    openSouls();
    shoot("souls-long");

    player.tap(tr(GameConfig::isPhone() ? 515 : 183));
    player.wait(800ms);
    gc::GC_HUNT_UPDATE update;
    for (s16 position = 0; position < 5; ++position)
        update.hunters.push_back({position, hunterName, "", amount, "1", 1});
    for (s16 position = 0; position < 10; ++position) update.souls.push_back(soul(0, position));
    player.receive(update);
    player.receive(gc::GC_CLICK_HUNTER{soulName, 5, hunterName, 4});
    shoot("hunt-long");

    player.tap(hunt()->exchange());
    player.wait(800ms);
    gc::GC_SHOP_ITEM_LIST_HUNT page{0, 1, 1000000, {}, {}};
    for (int i = 0; i < 5; ++i) {
        auto& offer = page.goods.emplace_back();
        offer.id = 900 + i;
        offer.cost = amount;
        offer.levelLimit = 120;
        const auto item = page.items.emplace_back(soul(0, s16(i)));
        item->desc = soulName + "+1234567890";
    }
    player.receive(page);
    shoot("exchange-long");
}

INSTANTIATE_TEST_SUITE_P(, SoulsGallery, bothTreesAndLanguages);
INSTANTIATE_TEST_SUITE_P(Web, SoulsGallery, webTreeAndLanguages);

}  // namespace
