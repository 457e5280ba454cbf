/*
 * Connects the secretary list, the selected one's gem positions, the gem bag and the sell area.
 * The two build methods choose measures and widgets, pass them to layOut and then add the cells.
 * refresh brings everything up to date, while later changes arrive through the bag signal, the
 * stone binding and the answer with the inlaid gems. secretaryId_ is the shared state: select sets
 * it, the rows take their mark from it, and the requests carry it.
 */
#include "view/gems/GemEmbedView.h"

#include "components/Button.h"
#include "components/TipsHost.h"
#include "lang/Texts.h"
#include "model/GemModelLocator.h"
#include "model/PlayerDataLocator.h"
#include "model/SecretaryModelLocator.h"
#include "net/message/c2s/DiamondCGMessage.h"
#include "net/message/c2s/ItemCGMessage.h"
#include "net/message/data/CommonItem.h"
#include "net/message/s2c/DiamondGCMessage.h"
#include "shell/events/GemEvents.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/items/ItemPage.h"
#include "view/common/links/Doors.h"
#include "view/common/lists/ViewScrollHolder.h"
#include "view/common/tips/TipsType.h"
#include "view/gems/EmbedPosInfo.h"
#include "view/gems/GemItem.h"
#include "view/gems/GemItemGrid.h"
#include "view/gems/SellGemRect.h"

// Boxes and points are in the view's coordinates. firstRowY alone is measured inside the scroller.
struct GemEmbedView::Look {
    const char *listFrame, *bagFrame, *stoneIcon, *exchangeSkin;
    Rect listBox, scroller, bagBox, stones, exchange;
    Point positions, stoneIconPlace, sellArea;
    double firstRowY, rowPitch;
    int stonesSize, exchangeSize, stoneTipWidth;
};

namespace {

// The page size matters only to the phone, where 8 cells in 4 columns make two rows a page.
constexpr int columns = 4, cellsOnPage = 8;
constexpr Rect phonePage{41, 547, 557, 246};
constexpr s16 towardsBag = 1;

// Counts along the row first. On a phone page, cell 5 is in column 1 of row 1, so {26, 7} and a
// pitch of {140, 113} give {166, 120}.
Point gridPlace(int cell, Point first, Size pitch) {
    return first + Point{pitch.width * (cell % columns), pitch.height * (cell / columns)};
}

/// The stone count.
class YsTxt final : public TextField, public ITips {
public:
    explicit YsTxt(int tipWidth) : tipWidth_(tipWidth) {}
    void showTips(Event& event) override {
        TipsHost::showDicTips(TipsType::GEM_EMBEND_STONE_TIP, event.stagePoint, tipWidth_);
    }

private:
    int tipWidth_;
};

}  // namespace

void PhoneGemEmbedView::build() {
    constexpr Look look{.listFrame = "frameBorder",
                        .bagFrame = "blackRectBg",
                        .stoneIcon = "iosyuanshi",
                        .exchangeSkin = "buttonshortRed",
                        .listBox = {453, 119, 151, 418},
                        .scroller = {461, 121, 139, 414},
                        .bagBox = {34, 543, 570, 256},
                        // Left of the sell area at 352, so that the button holds its label at 0.82 of its size
                        // and the count before it holds seven characters.
                        .stones = {108, 824, 118, 34},
                        .exchange = {228, 817, 116, 48},
                        .positions = {36, 119},
                        .stoneIconPlace = {70, 820},
                        .sellArea = {352, 809},
                        .firstRowY = 4,
                        .rowPitch = 73,
                        .stonesSize = 24,
                        .exchangeSize = 24,
                        .stoneTipWidth = 250};
    // Comes before the cells, so that the bag's frame lies behind the pages added later.
    layOut(look, make<EmbedPosInfo>(), make<SellGemRect>());

    std::vector<Ref<ItemPage>> pages;
    for (int i = 0; i < GEMS; ++i) {
        // Opens a page at cells 0 and 8, so the 16 cells fill two pages.
        if (i % cellsOnPage == 0) pages.push_back(make<ItemPage>(phonePage.width, phonePage.height));
        // The place restarts on each page but the index does not: cell 9 takes place 1 of the
        // second page and still stands for bag cell 9.
        addCell(make<GemItemGrid>(), pages.back(), gridPlace(i % cellsOnPage, {26, 7}, {140, 113}));
    }
    const auto pager = add(
        ViewScrollHolder::create(
            {.pageWidth = 560, .dots = true, .slipWidth = 186, .window = {0, 0, phonePage.width, phonePage.height}}),
        phonePage.topLeft());
    pager->buttomBarPostionYOffset = 10;
    pager->setButtomBarHeight(20);
    pager->resetList(pages);
}

void WebGemEmbedView::build() {
    constexpr Look look{.listFrame = "webEmployeeListborder",
                        .bagFrame = "webEmployeeListborder",
                        .stoneIcon = "webyuanshi",
                        .exchangeSkin = "webbuttonshortRed",
                        .listBox = {6, 52, 112, 397},
                        .scroller = {12, 54, 104, 393},
                        .bagBox = {462, 52, 292, 313},
                        .stones = {507, 377, 80, 22},
                        .exchange = {482, 406, 92, 32},
                        .positions = {117, 53},
                        .stoneIconPlace = {482, 376},
                        .sellArea = {591, 376},
                        .firstRowY = 6,
                        .rowPitch = 45,
                        .stonesSize = 13,
                        .exchangeSize = 16,
                        .stoneTipWidth = 170};
    layOut(look, make<WebEmbedPosInfo>(), make<WebSellGemRect>());
    // Without pages all 16 cells sit in the view itself, in four rows; the last one is at {679,
    // 284}.
    for (int i = 0; i < GEMS; ++i) addCell(make<WebGemItemGrid>(), this, gridPlace(i, {466, 65}, {71, 73}));
}

Ref<GemEmbedSecItemBase> PhoneGemEmbedView::newRow() const { return make<GemEmbedSecItem>(); }
Ref<GemEmbedSecItemBase> WebGemEmbedView::newRow() const { return make<WebGemEmbedSecItem>(); }

GemEmbedView::GemEmbedView() { setTouchable(false); }
// Defaulted here rather than in the header, which only declares several of the types that the
// members refer to.
GemEmbedView::~GemEmbedView() = default;

void GemEmbedView::layOut(const Look& look, EmbedPosInfoBase* positions, SellGemRectBase* sellArea) {
    addFrame(this, look.listFrame, look.listBox);
    // The list calls back for both making and filling rows, so the view never creates a row on its
    // own account.
    rows_ = add(RowList<GemEmbedSecItemBase>::create(
                    {.step = {0, look.rowPitch}, .view = look.scroller.size(), .first = {0, look.firstRowY}},
                    {.make = {this, &GemEmbedView::makeRow}, .fill = {this, &GemEmbedView::fillRow}}),
                look.scroller.topLeft());
    positions_ = add(Ref<EmbedPosInfoBase>(positions), look.positions);
    addFrame(this, look.bagFrame, look.bagBox);

    addPicture(this, look.stoneIcon, look.stoneIconPlace);
    stones_ = add(make<YsTxt>(look.stoneTipWidth), look.stones.topLeft());
    TextUtils::setUp(stones_, "",
                     {.size = look.stonesSize,
                      .color = ColorUtil::RGB_BROWN,
                      .width = look.stones.width,
                      .height = look.stones.height,
                      .touchable = true,
                      .bold = true});
    const auto openShop = [] { Doors::open(PanelType::PANEL_EXCHANGE_GEM); };
    const ButtonOptions button{
        .skin = look.exchangeSkin, .size = look.exchangeSize, .color = 0xFFFFFF, .stretch = look.exchange.size()};
    add(Button::create(tr("exchange_gem"), {this, openShop}, button), look.exchange.topLeft());  // Exchange
    add(Ref<SellGemRectBase>(sellArea), look.sellArea)->dropped = {this, &GemEmbedView::sell};

    // Ignored while off the stage; refresh reloads the whole bag at the next show, so nothing is
    // lost.
    GemModelLocator::getInstance()->bagChanged.connect(this, [this](int cell) {
        if (onStage()) refreshBagItems(cell);
    });
    // Needs stones_, which setStone writes to. Without a player there is nothing to bind and the
    // count stays empty.
    if (const Ref<const HumanInfoData> player = PlayerDataLocator::getInstance()->humanInfo) {
        BindingUtils::bindSetter<s32>({this, &GemEmbedView::setStone}, player->stone);
    }
    // An answer that arrives off the stage is dropped, as reselect asks for the positions again.
    NResponder::add(ApplicationCMD::INLAID_GEMS, this, [this](const gc::GC_DIAMOND_PACKAGE_PANNEL& inlaid) {
        if (onStage()) refreshPosItems(inlaid.openPositions, inlaid.gems);
    });
}

void GemEmbedView::addCell(GemItemGridBase* cell, Sprite* parent, Point place) {
    // The index is the count of cells so far, which keeps it equal to the place in cells_ and to
    // the bag cell shown. Cells therefore have to be added in bag order.
    cell->index = int(cells_.size());
    cell->dropped = {this, &GemEmbedView::moveToCell};
    cell->doubleTapped = {this, &GemEmbedView::inlay};
    cells_.push_back(parent->add(Ref<GemItemGridBase>(cell), place));
}

void GemEmbedView::refresh() {
    // Goes first, because the fallback below takes its id from the first row.
    updateSecretaryList();
    // Keeps the selection while the model still knows the secretary. If not, the first row takes
    // over, or nobody when the list is empty.
    if (!secretaryId_ || !SecretaryModelLocator::getInstance()->getSecretary(*secretaryId_)) {
        secretaryId_ = rows_->count() > 0 ? std::optional(rows_->row(0)->empID()) : std::nullopt;
    }
    // Runs after the choice is settled: the rows were filled with the former selection, and select
    // corrects their marks.
    reselect();
    refreshBagItems(GemModelLocator::allCells);
}

Ref<GemEmbedSecItemBase> GemEmbedView::makeRow() {
    auto row = newRow();
    row->tapped = {this, &GemEmbedView::select};
    return row;
}

void GemEmbedView::fillRow(GemEmbedSecItemBase& row, int position) {
    // The position must lie within the model's list, as the result is dereferenced at once;
    // setCount takes its number from the same model.
    row.setData(*SecretaryModelLocator::getInstance()->getSecretaryData(position));
    // Worked out at every fill, so a row that comes to stand for another secretary doesn't keep
    // the old mark.
    row.setSelected(secretaryId_ && row.empID() == *secretaryId_);
}

void GemEmbedView::updateSecretaryList() { rows_->setCount(SecretaryModelLocator::getInstance()->secretaryNumber()); }

// Also the handler for changed equipment, hence it has to cope with no selection.
void GemEmbedView::reselect() { secretaryId_ ? select(*secretaryId_) : positions_->showNobody(); }

void GemEmbedView::select(Long secretaryId) {
    secretaryId_ = secretaryId;
    // Passes over all present rows, which clears the former mark and sets the new one in one go.
    for (const auto& row : rows_->rows()) row->setSelected(row->empID() == secretaryId);
    positions_->setData(secretaryId);
}

void GemEmbedView::refreshBagItems(int cell) {
    for (const auto& each : cells_) {
        // allCells lets every cell through; a plain number such as 5 updates just the cell with
        // that index.
        if (cell != GemModelLocator::allCells && cell != each->index) continue;
        each->setData(GemModelLocator::getInstance()->getGemBagItem(each->index));
    }
}

void GemEmbedView::refreshPosItems(int openPositions, const std::vector<DiamondInfo>& gems) {
    positions_->refreshPos(openPositions, gems);
}

void GemEmbedView::setStone(const int& stones) { stones_->setText(StringUtil::getMoneyString(stones)); }

// Needs a secretary whose watch can take the gem; with none selected, the double tap has no
// effect.
void GemEmbedView::inlay(int cell) {
    if (secretaryId_) DiamondCGMessage::CG_EMBEDED_DIAMOND(GemItem::gemBagId, s16(cell), *secretaryId_);
}

// The bag's own gems need no secretary to be moved or sold: without one, these two requests name nobody.

void GemEmbedView::moveToCell(const IItem& gem, int cell) {
    // The default id stands for nobody.
    const Long secretaryId = secretaryId_.value_or(Long());
    const s16 bagId = GemItem::gemBagId, from = s16(gem.itemBagIndex);
    // A gem already in the bag changes its cell: from cell 3 to cell 7 the request reads bag 6,
    // cell 3, bag 6, cell 7.
    if (gem.getbagId() == bagId) return ItemCGMessage::CG_MOVE_ITEM(bagId, from, bagId, s16(cell), secretaryId);
    // Any other gem counts as inlaid, and its itemBagIndex is then its position on the watch.
    // Dropped from position 2 on cell 7, it sends cell 7 and position 2.
    DiamondCGMessage::CG_SWAP_DIAMOND(bagId, s16(cell), secretaryId, from, towardsBag);
}

void GemEmbedView::sell(const IItem& gem) {
    // For an inlaid gem the bag id is 0 and the index is a position, not a cell.
    const s16 bagId = s16(gem.getbagId()), from = s16(gem.itemBagIndex);
    // The index is sent twice and the last argument tells the two cases apart: cell 3 of the bag
    // sends 6, 3, 3 and false, position 2 of the watch 0, 2, 2 and true, with the secretary in
    // between.
    DiamondCGMessage::CG_SELL_DIAMOND(bagId, from, secretaryId_.value_or(Long()), from, bagId == GemItem::inlaidBagId);
}
