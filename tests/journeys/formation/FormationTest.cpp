#include <fmt/format.h>
#include <algorithm>
#include <vector>

#include "components/Button.h"
#include "components/GameImage.h"
#include "lang/Texts.h"
#include "model/ModelWriter.h"
#include "model/SecretaryModelLocator.h"
#include "net/MessageType.h"
#include "net/message/s2c/ArrayGCMessage.h"
#include "net/message/s2c/HumanGCMessage.h"
#include "net/message/s2c/SecretaryGCMessage.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "shell/constants/RoleProperties.h"
#include "support/ScreenProbe.h"
#include "support/game/Hud.h"
#include "support/game/LabelLooks.h"
#include "support/game/Player.h"
#include "support/game/SwipedPages.h"
#include "view/common/PracticeItem.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/lists/ViewScrollHolder.h"
#include "view/formation/BuzhenFace.h"
#include "view/formation/BuzhenSecretaryItemGrid.h"
#include "view/formation/FormationSheet.h"
#include "view/formation/SecretaryItem.h"
#include "view/formation/WebBuzhenPanel.h"
#include "view/formation/ZhenXingItem.h"
#include "view/formation/ZhenxingItemGrid.h"
#include "view/formation/ZhenxingUpgradePanel.h"

namespace {

using testing::Contains;
using testing::IsEmpty;

// The stand-in's first formation, the default, stands at level 3: positions 4, 1, 7, 0 and 2 are open, Ivy (501)
// stands on 4 and Grace (502) on 1. Nina (503) stands nowhere.
constexpr int ivyOn = 4, graceOn = 1, openAndEmpty = 2, closed = 3;

Point middleOf(const Node* node) { return node->localToGlobal(node->localBounds().center()); }

class Formation : public testing::TestWithParam<std::string> {
protected:
    Player player = enterGame(GetParam());

    std::vector<Frame> open() {
        tapFunction(player, MainFuncButtonType::BUZHEN);
        player.wait(1s);
        return player.sent();
    }
    static FormationSheet& sheet() {
        return GameConfig::isPhone() ? *BuzhenFace::ins.lock()->sheet : *WebBuzhenPanel::ins.lock()->sheet;
    }
    static ZhenxingItemGrid* slot(int position) { return sheet().slot(position); }
    /// The head of a secretary in the list, on the page in view.
    BuzhenSecretaryItemGrid* listed(Long id) const {
        for (BuzhenSecretaryItemGrid* cell : player.all<BuzhenSecretaryItemGrid>()) {
            if (cell->getItem() && cell->secretaryItem()->secretaryId() == id) return cell;
        }
        throw std::out_of_range("The secretary is not in view");
    }
    static std::vector<Ref<ZhenXingItem>> entries() { return sheet().shownFormations(); }
    std::vector<Frame> drag(const Node* from, Point to) {
        player.swipe(middleOf(from), to, 600ms);
        player.wait(300ms);
        return player.sent();
    }
};
INSTANTIATE_TEST_SUITE_P(, Formation, bothTrees);

TEST_P(Formation, OpeningAsksUnderTheMaskAndDrawsTheGridTheListAndTheHeads) {
    player.server().silence(MessageType::CG_SHOW_ARRAY_PANEL);
    // The phone's button also asks for the function's guide.
    EXPECT_THAT(open(), Contains(frames({{3201, "00000000"}}).at(0)));
    EXPECT_TRUE(MaskLoading::inShowing());
    if (GameConfig::isPhone()) EXPECT_FALSE(BuzhenFace::ins.lock()->isShow()) << "no answer has come yet";
    player.wait(6s);
    EXPECT_FALSE(MaskLoading::inShowing()) << "a wait without an answer ends";
    EXPECT_THAT(player.sent(), IsEmpty()) << "nothing is asked again";
}

TEST_P(Formation, TheAnswerPutsEachPositionInItsPlaceAndMarksTheShownFormation) {
    open();
    if (GameConfig::isPhone()) EXPECT_TRUE(BuzhenFace::ins.lock()->isShow());
    // Position 0 is the top right, 2 the bottom right and 8 the bottom left.
    const Rect topRight = slot(0)->stageBounds(), bottomRight = slot(2)->stageBounds(), middle = slot(4)->stageBounds();
    EXPECT_GT(topRight.x, middle.x);
    EXPECT_LT(topRight.y, middle.y);
    EXPECT_EQ(bottomRight.x, topRight.x);
    EXPECT_GT(bottomRight.y, middle.y);
    EXPECT_LT(slot(8)->stageBounds().x, middle.x);
    EXPECT_EQ(slot(ivyOn)->secretaryItem()->secretaryId(), Long(501));
    EXPECT_TRUE(slot(openAndEmpty)->isGridOpen() && slot(openAndEmpty)->isEmpty());
    EXPECT_FALSE(slot(closed)->isGridOpen());
    EXPECT_EQ(slot(closed)->numChildren(), 0) << "a closed position draws nothing";
    EXPECT_EQ(sheet().firstEmptyItem(), slot(0)) << "the first open, empty one in screen order";

    const auto list = entries();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_TRUE(list[0]->selected());
    EXPECT_FALSE(list[1]->selected());
    EXPECT_TRUE(player.sees(GameConfig::isPhone() ? "Lv.3" : "WedgeLv.3"));
    EXPECT_FALSE(sheet().defaultButton->enable()) << "the default formation is shown";
    EXPECT_TRUE(sheet().upgradeButton->enable());
    EXPECT_TRUE(
        player.sees(GameConfig::isPhone() ? "Negotiation +15%\nLv4, 6 Mem." : "Negotiation +15%\n \nNegotiation +20%"));
    EXPECT_EQ(sheet().firstFreeSecretary(), listed(Long(503)));
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

struct Drop {
    const char* what;
    std::optional<Long> fromList;  // else from the slot of `fromPosition`
    int fromPosition;
    std::optional<int> onto;  // a position, else far outside the grid
    std::vector<Frame> sent;
};

/// Each drop sends at most one move, and only the move that it means.
TEST_P(Formation, ADropSendsTheMoveThatItMeans) {
    const std::vector<Drop> drops{
        {"a listed head onto an open slot", Long(503), 0, openAndEmpty,
         frames({{3203, "00000000000001f7 00000001 00000002"}})},
        {"a listed head onto a closed slot", Long(503), 0, closed, {}},
        {"a listed head outside the grid", Long(503), 0, std::nullopt, {}},
        {"a slot's head onto its own slot", std::nullopt, ivyOn, ivyOn, {}},
        {"a slot's head onto a closed slot", std::nullopt, ivyOn, closed, {}},
        // The bottom row lies near the grid's lower edge, which a window's offset on the stage must not move.
        {"a slot's head onto a bottom slot", std::nullopt, ivyOn, openAndEmpty,
         frames({{3203, "00000000000001f5 00000001 00000002"}})},
        {"a slot's head onto another's", std::nullopt, graceOn, ivyOn,
         frames({{3203, "00000000000001f6 00000001 00000004"}})},
        {"a slot's head out of the grid", std::nullopt, ivyOn, std::nullopt,
         frames({{3203, "00000000000001f5 00000001 ffffffff"}})},
    };
    open();
    for (const Drop& drop : drops) {
        player.server().silence(MessageType::CG_MOVE_SECRETARY_IN_ARRAY);
        const Node* from = drop.fromList ? static_cast<Node*>(listed(*drop.fromList)) : slot(drop.fromPosition);
        const Point to = drop.onto ? middleOf(slot(*drop.onto)) : middleOf(sheet().upgradeButton) + Point{0, 60};
        EXPECT_EQ(drag(from, to), drop.sent) << drop.what;
        player.wait(6s);  // the mask of a move that is not answered
    }
}

TEST_P(Formation, TakingAHeadOffTheDefaultFormationLetsTheNextAnswerBeTheDefault) {
    open();
    SecretaryModelLocator* model = SecretaryModelLocator::edit(ModelWriter());
    ASSERT_TRUE(model->defaultArray());
    EXPECT_EQ(model->defaultArray()->arrayId, 1);
    player.server().silence(MessageType::CG_MOVE_SECRETARY_IN_ARRAY);
    drag(slot(ivyOn), middleOf(sheet().upgradeButton) + Point{0, 60});
    EXPECT_FALSE(model->defaultArray()) << "cleared before the answer";
    player.receive(
        gc::GC_SHOW_ARRAY_PANEL{model->arrayInfoList, SecretaryModelLocator::edit(ModelWriter())->selectedArray()});
    ASSERT_TRUE(model->defaultArray());
    EXPECT_EQ(model->defaultArray()->arrayId, 1);
}

TEST_P(Formation, AnotherFormationIsAskedForAndDefaultSetsItAndTurnsGrey) {
    open();
    player.tap(entries().at(0));
    EXPECT_THAT(player.sent(), IsEmpty()) << "the formation shown";
    player.tap(entries().at(1));
    EXPECT_EQ(player.sent(), frames({{3201, "00000002"}}));
    player.wait(300ms);
    EXPECT_EQ(sheet().currentFormation(), 2);
    EXPECT_TRUE(entries().at(1)->selected());
    EXPECT_EQ(SecretaryModelLocator::getInstance()->defaultArray()->arrayId, 1) << "the held default stays";
    ASSERT_TRUE(sheet().defaultButton->enable());
    player.tap(sheet().defaultButton);
    EXPECT_EQ(player.sent(), frames({{3204, "00000002"}}));
    player.wait(300ms);
    EXPECT_FALSE(sheet().defaultButton->enable());
    EXPECT_EQ(SecretaryModelLocator::getInstance()->defaultArray()->arrayId, 2);
}

TEST_P(Formation, FiveFormationsTakeTwoPagesWhoseBlanksSendNothing) {
    open();
    player.tap(sheet().defaultButton);  // nothing: it is grey
    const Point page = middleOf(entries().at(1));
    player.swipe(page + Point{120, 0}, page - Point{120, 0}, 400ms);
    player.wait(1s);
    const auto second = entries();
    ASSERT_EQ(second.size(), 4u);
    EXPECT_EQ(second[0]->index(), 4);
    for (std::size_t blank = 1; blank < 4; ++blank) EXPECT_EQ(second[blank]->index(), -1);
    player.tap(second[2]);
    EXPECT_THAT(player.sent(), IsEmpty());
    player.tap(second[0]);
    EXPECT_EQ(player.sent(), frames({{3201, "00000005"}}));
    player.wait(300ms);
    EXPECT_FALSE(sheet().upgradeButton->enable()) << "at its highest level";
    EXPECT_TRUE(player.sees("All abilities +25%"));
}

TEST_P(Formation, UpgradeAsksFirstAndOnlyOkSendsIt) {
    open();
    player.tap(sheet().upgradeButton);
    EXPECT_TRUE(player.sees("Lv4, 6 Mem."));
    EXPECT_TRUE(player.sees("1. Company reaches Lv40\n2. Cost 6000 Practice"));
    const auto prompt = ScreenProbe::prompt<ZhenxingUpgradeBase>(PanelType::PANEL_ZHENXING_UPGRADE);
    ASSERT_TRUE(prompt);
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
    player.tap(prompt->cancelButton);
    EXPECT_FALSE(prompt->inShow());
    EXPECT_THAT(player.sent(), IsEmpty());
    player.tap(sheet().upgradeButton);
    player.tap(prompt->okButton);
    EXPECT_EQ(player.sent(), frames({{3205, "00000001"}}));
    player.wait(300ms);
    EXPECT_TRUE(player.sees(GameConfig::isPhone() ? "Lv.4" : "WedgeLv.4")) << "the new level reaches the list";
}

// The tablet prompt's effect and conditions are 490 wide, and even ten-digit numbers end within the prompt.
TEST_P(Formation, TheTabletPromptsFieldsAreWideAndTheirWordsStayOnThePrompt) {
    if (GameConfig::isPhone()) return;  // the phone's prompt is another
    open();
    player.tap(sheet().upgradeButton);
    const auto prompt = ScreenProbe::prompt<ZhenxingUpgradeBase>(PanelType::PANEL_ZHENXING_UPGRADE);
    ASSERT_TRUE(prompt);
    prompt->setData(1, 2000000000, 2000000000, 2000000000, 2000000000);
    player.wait(100ms);
    const Rect ground = prompt->childAt(0)->stageBounds();
    int fields = 0;
    for (const TextField* field : player.all<TextField>()) {
        if (field->parent() != prompt || field->text().find("2000000000") == std::string::npos) continue;
        ++fields;
        EXPECT_DOUBLE_EQ(field->width(), 490) << field->text();
        const double right = field->localToGlobal({field->rangeBounds(0, 0).x + field->textWidth(), 0}).x;
        EXPECT_LT(right, ground.right()) << field->text();
    }
    EXPECT_EQ(fields, 2);
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

// The prompt closes on a tap anywhere on its picture, and its fields, wider than the picture, do not stretch that
// area: a tap beside it, level with the fields, is a tap on the dimmed screen, which leaves the prompt open.
TEST_P(Formation, ATapBesideThePromptLeavesItOpenAndATapOnItClosesIt) {
    open();
    player.tap(sheet().upgradeButton);
    const auto prompt = ScreenProbe::prompt<ZhenxingUpgradeBase>(PanelType::PANEL_ZHENXING_UPGRADE);
    ASSERT_TRUE(prompt);
    ASSERT_TRUE(prompt->inShow());
    const Rect ground = prompt->childAt(0)->stageBounds();
    std::vector<Rect> fields;
    for (const TextField* field : player.all<TextField>())
        if (field->parent() == prompt && field->text().find("Lv") != std::string::npos)
            fields.push_back(field->stageBounds());
    ASSERT_FALSE(fields.empty());
    for (const Rect& field : fields) {
        const double y = field.y + std::min(field.height, 10.0) / 2;
        for (const double x : {ground.right() + 4, ground.right() + 40}) {
            if (x >= StageManager::stageWidth()) continue;
            player.tapAt({x, y});
            EXPECT_TRUE(prompt->inShow()) << "a tap at " << x << ", " << y << " beside the prompt";
        }
    }
    EXPECT_THAT(player.sent(), IsEmpty());
    player.tapAt({ground.x + 8, fields.front().y + 4});
    EXPECT_FALSE(prompt->inShow()) << "a tap on the prompt's effect closes it";
    EXPECT_THAT(player.sent(), IsEmpty());
}

TEST_P(Formation, WithoutSecretariesTheHeadsAreEmptyAndAShortAnswerLeavesPositionsClosed) {
    player.receive(gc::GC_SECRETARY_LIST{});
    open();
    for (BuzhenSecretaryItemGrid* cell : player.all<BuzhenSecretaryItemGrid>()) EXPECT_FALSE(cell->getItem());
    EXPECT_FALSE(sheet().firstFreeSecretary());
    EXPECT_TRUE(player.sees(tr(20126)));  // Recruit secretary before deploying
    // Ivy is not in the model: her slot shows the empty frame, not another's picture.
    EXPECT_FALSE(slot(ivyOn)->secretaryItem()->shown() && slot(ivyOn)->getItem() &&
                 slot(ivyOn)->secretaryItem()->numChildren() && slot(ivyOn)->secretaryItem()->childAt(0)->visible());

    SecretaryModelLocator* model = SecretaryModelLocator::edit(ModelWriter());
    auto shown = SecretaryModelLocator::edit(ModelWriter())->selectedArray();
    shown->secretaryIdList.resize(4);
    shown->indexOpenFlag = {1, 1, 1, 1};
    player.receive(gc::GC_SHOW_ARRAY_PANEL{model->arrayInfoList, shown});
    EXPECT_TRUE(slot(3)->isGridOpen());
    for (int position = 4; position < FormationSheet::slotCount; ++position) EXPECT_FALSE(slot(position)->isGridOpen());
}

bool within(const Node* node, const Node* ancestor) {
    for (; node; node = node->parent()) {
        if (node == ancestor) return true;
    }
    return false;
}

// A frame or a bar of the tablet's sheet either holds a head cell whole or leaves it alone: the page dots stay under
// the rows.
TEST(TabletFormation, NoBarLiesOverAHead) {
    Player player = enterGame("ipad");
    tapFunction(player, MainFuncButtonType::BUZHEN);
    player.wait(1s);
    const auto cells = player.all<BuzhenSecretaryItemGrid>();
    ASSERT_FALSE(cells.empty());
    for (const NineSlice* picture : player.all<NineSlice>()) {
        for (const BuzhenSecretaryItemGrid* cell : cells) {
            if (within(picture, cell)) continue;
            const Rect over = picture->stageBounds(), under = cell->stageBounds();
            EXPECT_TRUE(!over.intersects(under) || over.intersected(under) == under)
                << "a picture at " << over.x << ", " << over.y << " over the head at " << under.x << ", " << under.y;
        }
    }
}

class FormationGallery : public testing::TestWithParam<TreeAndLanguage> {
protected:
    Player player = std::apply(enterGame, GetParam());
};

/// The strip of pages that holds cells of the kind, and the first of them on its page in view.
template <class Cell>
struct Strip {
    Player& player;
    ViewScrollHolder* pages = nullptr;

    explicit Strip(Player& player) : player(player) {
        for (ViewScrollHolder* strip : player.all<ViewScrollHolder>())
            for (Cell* cell : player.all<Cell>())
                if (strip->contains(cell)) pages = strip;
    }
    Cell* first() const {
        const auto page = pages->page<Sprite>(pages->currentIndex());
        for (Cell* cell : player.all<Cell>())
            if (page && page->contains(cell)) return cell;
        ADD_FAILURE() << "no cell on page " << pages->currentIndex();
        return nullptr;
    }
    /// Halfway between the first two cells of the page in view, on neither.
    Point gap() const {
        const auto page = pages->page<Sprite>(pages->currentIndex());
        std::vector<Rect> cells;
        for (Cell* cell : player.all<Cell>())
            if (page && page->contains(cell)) cells.push_back(cell->stageBounds());
        if (cells.size() < 2) {
            ADD_FAILURE() << "fewer than two cells on page " << pages->currentIndex();
            return {};
        }
        std::ranges::sort(cells, {}, &Rect::x);
        return {(cells[0].right() + cells[1].x) / 2, cells[0].center().y};
    }
};

/// Nine secretaries give three pages of heads on the phone, two on the tablet.
void hire(Player& player, int count = 9) {
    gc::GC_SECRETARY_LIST staff;
    for (int i = 0; i < count; ++i) {
        const auto secretary = make<SecretaryData>();
        secretary->id = Long(601 + i);
        secretary->name = "Secretary " + std::to_string(i + 1);
        secretary->secretaryPhotoId = 1 + i % 3;
        staff.secretaries.push_back(secretary);
    }
    player.receive(staff);
}

/// How far the next page stands from the one in view, in the units of the screen that holds the strip.
double pageStep(const ViewScrollHolder* pages) {
    const auto origin = [&](int page) { return pages->globalToLocal(pages->page(page)->localToGlobal({0, 0})).x; };
    return origin(1) - origin(0);
}

/// The formations' and the heads' pages stand their page width apart, in both trees; the tablet's pages take touches
/// over their whole size, and their dots stay in sight.
TEST_P(Formation, EachStripsPagesStandTheirWidthApart) {
    hire(player);
    open();
    const Strip<ZhenXingItem> formations(player);
    const Strip<BuzhenSecretaryItemGrid> heads(player);
    ASSERT_TRUE(formations.pages && heads.pages);
    ASSERT_GE(formations.pages->pageCount(), 2);
    ASSERT_GE(heads.pages->pageCount(), 2);
    EXPECT_EQ(pageStep(formations.pages), GameConfig::isPhone() ? 640 : 390) << "the formations";
    EXPECT_EQ(pageStep(heads.pages), GameConfig::isPhone() ? 640 : 150) << "the heads";
    if (GameConfig::isPhone()) return;
    const auto sizeOf = [](const ViewScrollHolder* pages) {
        const Rect area = pages->page(0)->localBounds();
        return Size{area.width, area.height};
    };
    EXPECT_EQ(sizeOf(formations.pages), (Size{380, 120})) << "the formations";
    EXPECT_EQ(sizeOf(heads.pages), (Size{150, 336})) << "the heads";
    expectDotsInSight(formations.pages, "the formations");
    expectDotsInSight(heads.pages, "the heads");
}

/// The tablet's eight heads are made once and move to each page of heads that a swipe brings into view, filled with
/// its secretaries, the last page's empty places too; the pages beside it show none.
TEST(TabletFormation, EightHeadsServeEveryPage) {
    Player player = enterGame("ipad");
    hire(player, 20);
    tapFunction(player, MainFuncButtonType::BUZHEN);
    player.wait(1s);
    const Strip<BuzhenSecretaryItemGrid> heads(player);
    ASSERT_TRUE(heads.pages);
    ASSERT_EQ(heads.pages->pageCount(), 3);
    const auto onPage = [&](int page) {
        std::vector<const BuzhenSecretaryItemGrid*> cells;
        const auto holder = heads.pages->page<Sprite>(page);
        for (const Node* child : holder->children())
            if (const auto* cell = dynamic_cast<const BuzhenSecretaryItemGrid*>(child)) cells.push_back(cell);
        return cells;
    };
    const std::vector<const BuzhenSecretaryItemGrid*> eight = onPage(0);
    ASSERT_EQ(eight.size(), 8u);
    const SecretaryModelLocator* secretaries = SecretaryModelLocator::getInstance();
    for (const int page : {1, 2, 0}) {
        const Point middle = heads.pages->stageBounds().center();
        player.swipe(middle, middle - Point{100, 0});
        player.wait(1s);
        ASSERT_EQ(heads.pages->currentIndex(), page);
        EXPECT_EQ(onPage(page), eight) << "page " << page;
        for (const int other : {(page + 1) % 3, (page + 2) % 3})
            EXPECT_THAT(onPage(other), IsEmpty()) << "page " << other << " beside page " << page;
        for (std::size_t cell = 0; cell < eight.size(); ++cell) {
            const std::size_t index = std::size_t(page) * 8 + cell;
            if (index < secretaries->secretaryIdList().size()) {
                ASSERT_TRUE(eight[cell]->getItem()) << "page " << page << ", head " << cell;
                EXPECT_EQ(eight[cell]->secretaryItem()->secretaryId(), secretaries->secretaryIdList()[index])
                    << "page " << page << ", head " << cell;
            } else {
                EXPECT_FALSE(eight[cell]->getItem()) << "page " << page << ", head " << cell;
            }
        }
    }
}

/// A slot's head let go at a point of the screen: the grid's area decides whether it leaves the formation, and a
/// point of the area on no open slot sends nothing. The points are the screen's own: the phone's canvas, the tablet's
/// window wherever the window stands on the stage.
class FormationGrid : public testing::TestWithParam<std::string> {
protected:
    Player player = enterGame(GetParam());
};
INSTANTIATE_TEST_SUITE_P(, FormationGrid, testing::Values<std::string>("android", "iphone", "ipad"));

TEST_P(FormationGrid, ASlotsHeadLetGoOutsideTheGridsAreaLeavesTheFormation) {
    struct Release {
        Point at;
        bool leaves;
    };
    // The phone's area is 306 x 306 from (55, 285); the tablet's 200 x 200 from (184, 191).
    const std::vector<Release> phone{{{200, 280}, true}, {{200, 305}, false}, {{200, 588}, false},
                                     {{200, 600}, true}, {{50, 400}, true},   {{366, 400}, true}};
    const std::vector<Release> tablet{{{280, 185}, true}, {{280, 195}, false}, {{280, 387}, false},
                                      {{280, 395}, true}, {{180, 300}, true},  {{388, 300}, true}};
    tapFunction(player, MainFuncButtonType::BUZHEN);
    player.wait(1s);
    player.sent();
    const Node* screen = GameConfig::isPhone() ? static_cast<Node*>(BuzhenFace::ins.lock().get())
                                               : static_cast<Node*>(WebBuzhenPanel::ins.lock().get());
    FormationSheet& sheet = GameConfig::isPhone() ? *BuzhenFace::ins.lock()->sheet : *WebBuzhenPanel::ins.lock()->sheet;
    for (const Release& release : GameConfig::isPhone() ? phone : tablet) {
        SCOPED_TRACE(testing::Message() << "let go at " << release.at.x << ", " << release.at.y);
        player.server().silence(MessageType::CG_MOVE_SECRETARY_IN_ARRAY);
        player.swipe(middleOf(sheet.slot(ivyOn)), screen->localToGlobal(release.at), 600ms);
        player.wait(300ms);
        EXPECT_EQ(player.sent(),
                  release.leaves ? frames({{3203, "00000000000001f5 00000001 ffffffff"}}) : std::vector<Frame>{});
        player.wait(6s);  // the mask of a move that is not answered
    }
}

/// On the phone the formations turn by a swipe across an entry, also from its icon, and the secretaries' heads by one
/// across a head's frame, and both by one between two of them, each in a loop and not by a short swipe; no swipe asks
/// for a formation. A head that the finger takes is dragged to the grid, so no swipe starts on one.
TEST(FormationOnThePhone, TheFormationsAndTheHeadsTurnBySwipesAcrossThem) {
    Player player = enterGame("android");
    hire(player);
    tapFunction(player, MainFuncButtonType::BUZHEN);
    player.wait(1s);
    player.sent();
    const Strip<ZhenXingItem> formations(player);
    ASSERT_TRUE(formations.pages);
    expectDotsInSight(formations.pages, "the formations");
    expectSwipesTurnPages(player, {.name = "the formations",
                                   .page = [&] { return formations.pages->currentIndex(); },
                                   .pages = formations.pages->pageCount(),
                                   .threshold = 160,
                                   .ground = [&] { return groundOf(formations.first()); },
                                   .control =
                                       [&] {
                                           for (Node* child : formations.first()->children())
                                               if (dynamic_cast<GameImage*>(child))
                                                   return child->stageBounds().center();
                                           ADD_FAILURE() << "an entry without its icon";
                                           return Point{};
                                       }});
    expectSwipesTurnPages(player, {.name = "the formations, between two entries",
                                   .page = [&] { return formations.pages->currentIndex(); },
                                   .pages = formations.pages->pageCount(),
                                   .threshold = 160,
                                   .ground = [&] { return formations.gap(); }});
    EXPECT_THAT(player.sent(), IsEmpty());

    const Strip<BuzhenSecretaryItemGrid> heads(player);
    ASSERT_TRUE(heads.pages);
    expectDotsInSight(heads.pages, "the heads");
    expectSwipesTurnPages(player, {.name = "the heads",
                                   .page = [&] { return heads.pages->currentIndex(); },
                                   .pages = heads.pages->pageCount(),
                                   .threshold = 213,
                                   .ground = [&] { return groundOf(heads.first()); }});
    expectSwipesTurnPages(player, {.name = "the heads, between two heads",
                                   .page = [&] { return heads.pages->currentIndex(); },
                                   .pages = heads.pages->pageCount(),
                                   .threshold = 213,
                                   .ground = [&] { return heads.gap(); }});
    EXPECT_THAT(player.sent(), IsEmpty());
}
INSTANTIATE_TEST_SUITE_P(, FormationGallery, bothTreesAndLanguages);

TEST_P(FormationGallery, TheEditorAndItsPrompt) {
    tapFunction(player, MainFuncButtonType::BUZHEN);
    player.wait(1s);
    galleryShot(player.shotName("formation"));
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
    const auto& sheet = GameConfig::isPhone() ? *BuzhenFace::ins.lock()->sheet : *WebBuzhenPanel::ins.lock()->sheet;
    player.tap(sheet.upgradeButton);
    player.wait(300ms);
    galleryShot(player.shotName("formation-upgrade"));
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

/// A long name and long effects, high levels, ten-digit practice and many pages of secretaries.
TEST_P(FormationGallery, TheEditorWithLongValues) {
    hire(player, 30);
    tapFunction(player, MainFuncButtonType::BUZHEN);
    player.wait(1s);
    player.receive(gc::GC_PROPERTY_CHANGED_NUMBER{{1, player.server().player.id}, {{RoleProperties::EXP, 1999999999}}});
    SecretaryModelLocator* model = SecretaryModelLocator::edit(ModelWriter());
    auto formations = model->arrayInfoList;
    auto shown = SecretaryModelLocator::edit(ModelWriter())->selectedArray();
    shown->arrayName = "Wedge of the Twenty W";
    shown->arrayDesc = "Negotiation +15%, Management +15%, Charm +15%";
    shown->arrayDesc2 = "Negotiation +20%, Management +20%, Charm +20%";
    for (auto& formation : formations) {
        formation.arrayName = "Crescent";  // the longest of the game's formations
        formation.arrayLevel = 99;
    }
    formations.front().arrayName = "Wedge of the Twenty Winds";  // one of the server's own, longer than its entry
    player.receive(gc::GC_SHOW_ARRAY_PANEL{formations, shown});
    galleryShot(player.shotName("formation-long"));
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
    if (GameConfig::isPhone()) return;
    // The tablet's practice in the plain field's ink, at the window's size: at 32 its ten digits run onto the grid.
    std::vector<const PracticeItem*> practice;
    for (const PracticeItem* points : player.all<PracticeItem>()) {
        for (const Node* up = points; up; up = up->parent()) {
            if (up == WebBuzhenPanel::ins.lock().get()) practice.push_back(points);
        }
    }
    ASSERT_EQ(practice.size(), 1u);
    EXPECT_EQ(practice.front()->moneyText()->text(), "1,999,999,999");
    EXPECT_EQ(practice.front()->moneyText()->formatAt(0).color, 0x000000u);
}

/// The sheet's Upgrade and Default label themselves as the widget does; the prompt's effect and conditions, with
/// ten-digit values, are drawn to their last letter, which no clip of the prompt or its window cuts.
TEST_P(FormationGallery, TheButtonsTakeTheWidgetsLabelAndThePromptsLinesAreDrawnWhole) {
    tapFunction(player, MainFuncButtonType::BUZHEN);
    player.wait(1s);
    const auto& sheet = GameConfig::isPhone() ? *BuzhenFace::ins.lock()->sheet : *WebBuzhenPanel::ins.lock()->sheet;
    EXPECT_EQ(drawnLook(sheet.upgradeButton.get()), defaultButtonLook()) << "Upgrade";
    // The formation shown is the default one.
    ASSERT_FALSE(sheet.defaultButton->enable());
    EXPECT_EQ(drawnLook(sheet.defaultButton.get()), defaultButtonLook() + " greyed") << "Default";
    // Bold but for the buttons: the frame's title alone, and nothing of the prompt.
    EXPECT_EQ(boldTexts(&sheet), std::vector<std::string>{}) << "the sheet";
    // A tactic entry's label in white alone, on its plate on the phone and on the strip's dark on the tablet.
    const auto entries = player.all<ZhenXingItem>();
    ASSERT_FALSE(entries.empty());
    for (const Node* child : entries.front()->children()) {
        if (const auto* label = dynamic_cast<const TextField*>(child))
            EXPECT_EQ(drawnLook(label), fmt::format("{:g} 0xFFFFFF", label->formatAt(0).size)) << label->text();
    }
    player.tap(sheet.upgradeButton);
    player.wait(300ms);
    const auto prompt = ScreenProbe::prompt<ZhenxingUpgradeBase>(PanelType::PANEL_ZHENXING_UPGRADE);
    ASSERT_TRUE(prompt);
    EXPECT_EQ(boldTexts(prompt.get()), std::vector<std::string>{}) << "the prompt";
    prompt->setData(1, 2000000000, 2000000000, 2000000000, 2000000000);
    player.wait(100ms);
    int fields = 0;
    for (const TextField* field : player.all<TextField>()) {
        if (field->parent() != prompt.get() || field->text().find("2000000000") == std::string::npos) continue;
        ++fields;
        // The end of its widest line.
        const Point end = field->localToGlobal({field->rangeBounds(0, 0).x + field->textWidth() - 1, 4});
        for (const Node* node = field; node; node = node->parent()) {
            if (node->clipRect())
                EXPECT_TRUE(node->clipRect()->contains(node->globalToLocal(end))) << "the end of " << field->text();
        }
    }
    EXPECT_EQ(fields, 2);
    // The longest that a player meets: the highest level and members, a ten-digit cost.
    prompt->setData(1, 99, 9, 200, 2000000000);
    player.wait(100ms);
    galleryShot(player.shotName("formation-upgrade-long"));
}

}  // namespace
