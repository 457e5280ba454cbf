#include "view/chips/ChipList.h"

#include "components/DropDownMenu.h"
#include "components/PageNav.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "model/BagModelLocator.h"
#include "model/PlayerDataLocator.h"
#include "platform/Numbers.h"
#include "utils/ColorUtil.h"
#include "utils/StringUtil.h"
#include "view/chips/ChipItem.h"
#include "view/chips/ChipItemGrid.h"
#include "view/common/lists/ViewScrollHolder.h"

namespace {

constexpr int menuInView = 6;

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
    if (look_.swiped) {
        pager_ = add(ViewScrollHolder::create({.pageWidth = look_.window.width,
                                               .dots = true,
                                               .onPage = {this, &ChipList::turned},
                                               .slipWidth = look_.slipWidth,
                                               .window = {0, 0, look_.window.width, look_.window.height}}),
                     look_.window.topLeft());
    } else {
        addChild(cells_);
        navigator_ = add(PageNav::create<CommonPageNav>({this, [this](int page) { showPage(page - 1); }},
                                                        {.color = look_.navigatorColor}),
                         look_.navigator);
    }
    cells_->setCount(look_.perPage);
    addChild(menu_);  // its list opens over the cells
    rebuildLevels();
    resetPages();
}

void ChipList::rebuildLevels() {
    std::vector<std::string> labels{tr(look_.allText)};  // All
    for (int level = 1, last = levelCount(); level <= last; ++level) {
        labels.push_back(StringUtil::format(tr(look_.levelText), level));  // Lv{0}
    }
    menu_->setData(labels, 0);
}

void ChipList::pick(int level) {
    if (level == level_) return;
    levelChosen(level);
    setLevel(level);
}

int ChipList::pageCount() const {
    const std::size_t chips = BagModelLocator::getInstance()->getChipIndexByLevel(level_).size();
    return int((chips + std::size_t(look_.perPage) - 1) / std::size_t(look_.perPage));
}

std::vector<int> ChipList::chipCells(int page) const {
    return BagModelLocator::getInstance()->getChipIndexByLevel(level_, page, look_.perPage);
}

Ref<ChipItemGridBase> ChipList::makeCell(int index) {
    const auto cell = look_.makeCell(index);
    cell->setShowLabel(look_.showsCount);
    cell->canSelected = false;  // the ring goes only on a cell that the tab chooses
    cell->canDrag = look_.draggable;
    // On a swiped page a swipe that starts on a place, or on a chip that is not dragged, turns the page.
    cell->swipesItsPage = look_.swiped && !look_.draggable;
    if (look_.tapRings) cell->touchHandler = {this, [this](int tappedCell) { tapped(tappedCell); }};
    cell->dragEndHandler = {this, [this](Item* dragged) { dragEnded(static_cast<ChipItemBase*>(dragged)); }};
    const auto slot = look_.makeSlot();
    slot->gridIndex = slot->index = index;
    slot->swipesItsPage = look_.swiped;
    slot->setItem(cell);
    return slot;
}

void ChipList::fillCell(ChipItemGridBase& slot, int index) {
    slot.setPosition(look_.firstCell +
                     Point{look_.pitch.width * (index % look_.columns), look_.pitch.height * (index / look_.columns)});
    ChipItemBase* cell = dynamic_cast<ChipItemBase*>(slot.getItem());
    const std::size_t at = std::size_t(index);
    const auto chip = at < shown_.size() ? BagModelLocator::getInstance()->chipBagDictionary().at(shown_[at]) : nullptr;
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

Ref<Node> ChipList::makePage(int) {
    const auto page = make<Sprite>();
    addFrame(page, "blackRectBg", {0, 0, look_.window.width, look_.window.height})->setAlpha(0);
    for (int i = 0; i < look_.perPage; ++i) {
        addPicture(
            page, look_.cellGround,
            look_.firstCell + Point{look_.pitch.width * (i % look_.columns), look_.pitch.height * (i / look_.columns)});
    }
    return page;
}

/// The pager takes the new count; the cells go to the page shown.
void ChipList::resetPages() {
    pagesBuilt_ = pageCount();
    if (pager_) {
        cells_->removeFromParent();
        rebuilding_ = true;
        pager_->resetList({std::max(pagesBuilt_, 1), {this, &ChipList::makePage}});
        pager_->gotoPageByIdx(page_);
        rebuilding_ = false;
    } else {
        navigator_->setTotalPage(std::max(pagesBuilt_, 1));
    }
}

void ChipList::setLevel(int level) {
    level_ = level;
    page_ = 0;
    menu_->showCertainBtn(level);
    resetPages();
    if (navigator_) navigator_->setCurrentPage(1);
    fill();
}

void ChipList::refresh() {
    const int pages = pageCount();
    if (pages != pagesBuilt_) {
        if (look_.countChangeRewinds) page_ = 0;
        page_ = std::clamp(page_, 0, std::max(pages, 1) - 1);
        resetPages();
    }
    page_ = std::clamp(page_, 0, std::max(pages, 1) - 1);
    if (pager_) {
        rebuilding_ = true;
        pager_->gotoPageByIdx(page_);
        rebuilding_ = false;
    }
    if (navigator_) navigator_->setCurrentPage(pages == 0 ? 0 : page_ + 1);
    fill();
}

/// The pager reports the page it settles on; the page that a rebuild or a refresh moves it to is filled already.
void ChipList::turned(int page) {
    if (rebuilding_ || page == page_) return;
    showPage(page);
}

void ChipList::showPage(int page) {
    page_ = std::clamp(page, 0, std::max(pageCount(), 1) - 1);
    fill();
}

void ChipList::fill() {
    ring(-1);
    if (pager_) {
        if (const auto page = pager_->page<Sprite>(page_)) page->addChild(cells_);
    }
    shown_ = chipCells(page_);
    cells_->setCount(look_.perPage);
    pageShown();
}

CommonItem* ChipList::chipAt(int cell) const {
    const ChipItemBase* found = this->cell(cell);
    return found ? found->chip() : nullptr;
}

int ChipList::cellToSelect(const std::string& uuid) const {
    for (int i = 0; i < cells_->count(); ++i) {
        if (!uuid.empty() && chipAt(i) && chipAt(i)->uuid == uuid) return i;
    }
    return chipAt(0) ? 0 : -1;
}

void ChipList::ring(int cell) {
    if (ringed_ >= 0) ColorUtil::removeColorRing(this->cell(ringed_));
    ringed_ = chipAt(cell) ? cell : -1;
    if (ringed_ >= 0) ColorUtil::addColorRing(this->cell(ringed_));
}
