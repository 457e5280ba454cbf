/*
 * Draws one bag as pages of cells, in a phone or a tablet look. The pager reports the page it
 * turns to, and changeScene makes that page's cells if it has none, then fills them from the
 * model; a cell keeps its slot for good and only its contents change. Taps come back from the
 * cells through clickItemHandler, which remembers one cell so that its ring can be removed later.
 * The pager is made in build, so refresh and toFirstLockedItem must not be called earlier.
 */
#include "view/bag/BagGrid.h"

#include "components/Button.h"
#include "lang/Texts.h"
#include "model/BagModelLocator.h"
#include "net/message/c2s/ItemCGMessage.h"
#include "shell/constants/ConstantType.h"
#include "shell/constants/ItemTypes.h"
#include "shell/events/BagEvents.h"
#include "view/common/Labels.h"
#include "view/common/items/ItemPage.h"
#include "view/common/lists/ViewScrollHolder.h"
#include "view/common/prompts/PromptInfo.h"

namespace {

using ConstantType::BAGID_1;
using ConstantType::BAGID_7;

// Level with the sort button of the tablet look, which stands at y 360 too.
constexpr Point tabletInlay{20, 360};

}  // namespace

// The phone's frame and buttons belong to the window.
const BagGrid::Look BagGrid::Look::phone{.columns = 3,
                                         .firstCell = {35, 10},
                                         .cellStep = {112, 107},
                                         .view = {60, 99, 370, 370},
                                         .page = {375, 370},
                                         .pageWidth = 376,
                                         .slipWidth = 128,
                                         .barHeight = 0,
                                         .barRise = 0,
                                         .tapAgainKeepsRing = false,
                                         .pastLastPage = true};
// Four columns of three rows make 12 cells a page and 72 in six pages, against 9 and 54 on the
// phone. The columns begin at x 5, 77, 149 and 221.
const BagGrid::Look BagGrid::Look::tablet{.columns = 4,
                                          .firstCell = {5, 0},
                                          .cellStep = {72, 67},
                                          .view = {24, 97, 280, 250},
                                          .page = {280, 250},
                                          .pageWidth = 280,
                                          .slipWidth = 120,
                                          .barHeight = 20,
                                          .barRise = 15,
                                          .frame = Rect{12, 95, 304, 240},
                                          .sortButton = Point{210, 360},
                                          .pageNav = Point{70, 205},
                                          .tapAgainKeepsRing = true,
                                          .pastLastPage = false};

// The look is kept by reference; the two static looks outlive the grids, and the deleted overload
// turns temporaries away.
BagGrid::BagGrid(int bagId, const Look& look) : bagId_(bagId), look_(look) {}
BagGrid::~BagGrid() = default;

void BagGrid::build() {
    if (look_.frame) addFrame(this, "webBlackRectBg", *look_.frame);
    if (look_.sortButton) {
        const auto sort = [this] { ItemCGMessage::CG_TIDY_BAG(s16(bagId_)); };
        add(Button::create(tr("clear_up"), {this, sort}, {.skin = "webButtonYellow"}), *look_.sortButton);  // Sort
    }
    pager_ = add(ViewScrollHolder::create({.pageWidth = look_.pageWidth,
                                           .dots = true,
                                           .onPage = {this, &BagGrid::changeScene},
                                           .slipWidth = look_.slipWidth,
                                           .window = {0, 0, look_.view.width, look_.view.height}}),
                 look_.view.topLeft());
    pager_->buttomBarPostionYOffset = -look_.barRise;
    pager_->setButtomBarHeight(look_.barHeight);
    // The pages start out without cells; changeScene adds them.
    pager_->resetList(
        {pageCount, {this, [this]() -> Ref<Node> { return make<ItemPage>(look_.page.width, look_.page.height); }}});
    if (look_.pageNav) pager_->resetWebPageNavPosition(look_.pageNav->x, look_.pageNav->y);
    // Gives the page shown first its cells, which firstPageItems and firstEquip depend on.
    refresh();
}

void BagGrid::refresh() { changeScene(pager_->currentIndex()); }

void BagGrid::changeScene(int page) {
    // Throws for a page outside 0 to 5.
    auto& cells = cells_.at(std::size_t(page));
    if (cells.empty()) {
        // Slots run on from page to page: page 2 of the phone holds 2 * 9 + 0 = 18 up to 26.
        for (int i = 0; i < look_.cellsPerPage(); ++i)
            cells.push_back(make<BagItem>(bagId_, page * look_.cellsPerPage() + i,
                                          Callback<void(BagItem*)>(this, &BagGrid::clickItemHandler)));
        DisplayUtils::matrixLayout(cells, look_.columns, look_.cellStep.x, look_.cellStep.y, look_.firstCell.x,
                                   look_.firstCell.y);
        pager_->page<ItemPage>(page)->setListData(cells);
    }
    // Runs for cells made earlier too, so a page that is turned to shows what changed while it was
    // out of sight.
    for (BagItem* cell : cells) fill(cell);
}

void BagGrid::updateBagItemIndex(int slot) {
    const int page = slot / look_.cellsPerPage();
    // The slot needs its own test, because -1 / 9 is 0 in C++ and would pass as the first page. On
    // the phone slot 20 is cell 2 of page 2, while slot 54 gives page 6 and is refused.
    if (slot < 0 || page >= pageCount) return;
    const auto& cells = cells_[std::size_t(page)];
    if (!cells.empty()) fill(cells[std::size_t(slot % look_.cellsPerPage())]);
}

void BagGrid::fill(BagItem* cell) const {
    const BagModelLocator* model = BagModelLocator::getInstance();
    const auto item = (bagId_ == BAGID_1 ? model->bagDictionary() : model->chipBagDictionary()).at(cell->slot());
    // An item opens its cell even beyond the opened ones, so a lock does not cover it. With 20
    // open cells, slots 0 to 19 are open and slot 20 is open only when filled.
    cell->setData(item, item || cell->slot() < openCells());
}

// The model counts the item bag's open cells without the base ones, which are added here; the chip
// bag's number is taken as it is.
int BagGrid::openCells() const {
    const BagModelLocator* model = BagModelLocator::getInstance();
    return bagId_ == BAGID_1 ? model->GridsOpenNumber + BagModelLocator::baseCells : model->ChipBagGridsOpenNumber();
}

void BagGrid::clickItemHandler(BagItem* cell) {
    // On the phone this also removes the ring that a second tap has just put on the same cell.
    if (!look_.tapAgainKeepsRing || selected_ != cell) clearColorRing();
    selected_ = cell;
}

// The cell stays selected; only clear forgets it.
void BagGrid::clearColorRing() {
    if (selected_) ColorUtil::removeColorRing(selected_);
}

void BagGrid::toFirstLockedItem() {
    // The number of open cells is also the index of the first locked one: with 36 open, that is
    // page 4 on the phone and page 3 on the tablet. With all 72 open the tablet gets 6, which is
    // held to the last page, 5.
    const int page = openCells() / look_.cellsPerPage();
    pager_->gotoPageByIdx(look_.pastLastPage ? page : std::min(page, pageCount - 1));
}

// Goes by what the cells were last filled with and does not ask the model. The caller must expect
// null.
Ref<BagItem> BagGrid::firstEquip() const {
    for (BagItem* cell : firstPageItems()) {
        if (cell->kind() == WeapopPropType::EQUIP) return cell;
    }
    PromptInfo::showContent(tr(20074));  // Go to Store to buy equipment
    return nullptr;
}

BagInfo::BagInfo() : BagGrid(BAGID_1, Look::phone) { ins = this; }
WebBagInfo::WebBagInfo() : BagGrid(BAGID_1, Look::tablet) { ins = this; }
ChipBagInfo::ChipBagInfo() : BagGrid(BAGID_7, Look::phone) {}
WebChipBagInfo::WebChipBagInfo() : BagGrid(BAGID_7, Look::tablet) {}

void WebChipBagInfo::build() {
    // The base comes first, so that the button is added on top of the frame and the pages.
    BagGrid::build();
    add(Button::create(tr(20072), {this, [] { openChipScreen(); }}), tabletInlay);  // Inlay
}
