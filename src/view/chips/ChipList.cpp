/*
 * Shows the chips of one level in a fixed set of cells that are refilled for each page. A change
 * of level, a refresh or a turn recounts or reuses chips_, lets the pager call fillCell for the
 * places, and ends in shown, which takes the ring off and tells the tab. chips_ must match the bag
 * before the pager fills anything.
 */
#include "view/chips/ChipList.h"

#include "components/DropDownMenu.h"
#include "lang/Texts.h"
#include "model/BagModelLocator.h"
#include "model/PlayerDataLocator.h"
#include "platform/Numbers.h"
#include "utils/ColorUtil.h"
#include "utils/StringUtil.h"
#include "view/chips/ChipItem.h"
#include "view/chips/ChipItemGrid.h"
#include "view/common/lists/PageSource.h"

namespace {

constexpr int menuInView = 6;

// A missing constant counts as 0, which leaves only "All" in the menu. The clamp turns 120 into 99
// and a negative number into 0.
int levelCount() {
    const int highest =
        toInt(PlayerDataLocator::getInstance()->getConstantValue(ServerConstant::chipLevelCount).value_or("0"));
    return std::clamp(highest, 0, ChipList::maxChipLevels);
}

}  // namespace

void ChipList::build() {
    menu_ = add(DropDownMenu::create({this, &ChipList::pick}, {.limit = menuInView}), look_.menu);
    if (look_.menuHead) menu_->setDownMenuSkin(look_.menuHead, look_.menuEntry);
    menu_->setTextsize(look_.menuTextSize());

    // The same cells serve every page: the filler places each in the grid.
    cells_ = RowList<ChipItemGridBase>::create(
        {}, {.make = {this, &ChipList::makeCell}, .fill = {this, &ChipList::fillCell}});
    pager_ = add(HeldRowPager::create(look_.pages, cells_, {this, [this](int) { shown(); }}), look_.pagesAt);
    // The list starts without chips; the bag is first read by setLevel or refresh.
    pager_->hold(0, ShownPage::Kept);
    addChild(menu_);  // its list opens over the cells
    rebuildLevels();
}

void ChipList::rebuildLevels() {
    std::vector<std::string> labels{tr(look_.allText)};  // All
    for (int level = 1, last = levelCount(); level <= last; ++level) {
        labels.push_back(StringUtil::format(tr(look_.levelText), level));  // Lv{0}
    }
    menu_->setData(labels, 0);
}

// The entry's position is the level itself, since "All" stands first as level 0. Choosing the
// current level again does nothing, so the page and the selection stay.
void ChipList::pick(int level) {
    if (level == level_) return;
    levelChosen(level);
    setLevel(level);
}

// Rounds up: with 12 cells a page, 25 chips give (25 + 11) / 12 = 3 pages, and no chips give 0.
int ChipList::pageCount() const {
    const std::size_t chips = BagModelLocator::getInstance()->getChipIndexByLevel(level_).size();
    const auto perPage = std::size_t(look_.pages.perPage);
    return int((chips + perPage - 1) / perPage);
}

void ChipList::countChips() { chips_ = BagModelLocator::getInstance()->getChipIndexByLevel(level_); }

Ref<ChipItemGridBase> ChipList::makeCell() {
    const bool swiped = look_.pages.pager.swiped;
    const auto cell = look_.makeCell(0);  // its place is the filler's
    cell->setShowLabel(look_.showsCount);
    cell->canSelected = false;  // the ring goes only on a cell that the tab chooses
    cell->canDrag = look_.draggable;
    // On a swiped page a swipe that starts on a place, or on a chip that is not dragged, turns the page.
    cell->swipesItsPage = swiped && !look_.draggable;
    if (look_.tapRings) cell->touchHandler = {this, [this](int tappedCell) { tapped(tappedCell); }};
    cell->dragEndHandler = {this, [this](Item* dragged) { dragEnded(static_cast<ChipItemBase*>(dragged)); }};
    const auto slot = look_.makeSlot();
    slot->swipesItsPage = swiped;
    slot->setItem(cell);
    return slot;
}

void ChipList::fillCell(ChipItemGridBase& slot, int index) {
    slot.setPosition(look_.pages.pager.cellAt(index));
    slot.gridIndex = slot.index = index;
    ChipItemBase* cell = dynamic_cast<ChipItemBase*>(slot.getItem());
    cell->setGridIndex(index);
    // The cell's number counts within the page: on a page that starts at chip 24, cell 3 shows
    // chip 27 of the level. Cells past the last chip are emptied, since they may still hold one
    // from another page.
    const std::size_t at = std::size_t(pager_->firstOnPage() + index);
    const auto chip = at < chips_.size() ? BagModelLocator::getInstance()->chipBagDictionary().at(chips_[at]) : nullptr;
    chip ? cell->setData(chip, ItemGridType::SHANG_HUN_CHANGE_ITEM) : cell->clearItem();
}

ChipItemBase* ChipList::cell(int index) const {
    const ChipItemGridBase* slot = cells_->row(index);
    return slot ? dynamic_cast<ChipItemBase*>(slot->getItem()) : nullptr;
}

std::vector<ChipItemBase*> ChipList::cells() const {
    std::vector<ChipItemBase*> shown;
    for (int index = 0; index < cells_->count(); ++index) shown.push_back(cell(index));
    return shown;
}

void ChipList::setLevel(int level) {
    level_ = level;
    menu_->showCertainBtn(level);
    countChips();
    pager_->hold(int(chips_.size()), ShownPage::First);
    shown();
}

void ChipList::refresh() {
    countChips();
    // Compared before holdOn, which gives the pager the new number of chips.
    const bool recounted = pagesFor(chips_.size(), look_.pages.perPage) != pager_->count();
    pager_->holdOn(int(chips_.size()), recounted && look_.countChangeRewinds ? 0 : pager_->current());
    shown();
}

void ChipList::showPage(int page) {
    pager_->holdOn(int(chips_.size()), page);
    shown();
}

// The cells are reused, so a ring left on would mark whatever chip now stands in that cell. It
// comes off before the tab is told, because the tab may set a new one.
void ChipList::shown() {
    ring(-1);
    pageShown();
}

const CommonItem* ChipList::chipAt(int cell) const {
    const ChipItemBase* found = this->cell(cell);
    return found ? found->chip() : nullptr;
}

// An empty uuid is never compared, so it cannot match a chip that has none either.
int ChipList::cellToSelect(const std::string& uuid) const {
    for (int i = 0; i < cells_->count(); ++i) {
        if (!uuid.empty() && chipAt(i) && chipAt(i)->uuid == uuid) return i;
    }
    return chipAt(0) ? 0 : -1;
}

// At most one cell is ringed. The old ring goes first, and a cell without a chip, like -1, leaves
// ringed_ at -1.
void ChipList::ring(int cell) {
    if (ringed_ >= 0) ColorUtil::removeColorRing(this->cell(ringed_));
    ringed_ = chipAt(cell) ? cell : -1;
    if (ringed_ >= 0) ColorUtil::addColorRing(this->cell(ringed_));
}
