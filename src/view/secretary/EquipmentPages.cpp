/*
 * Spreads the bag's items over swiped pages with a fixed number of cells each and follows the bag
 * model. The model's three signals all lead to refreshBagItems(), which makes the pages it lacks,
 * gives the pager a new list if the count differs and fills the page in view. The pager's onPage
 * leads to fillPage() too, so pages are filled one at a time.
 */
#include "view/secretary/EquipmentPages.h"

#include "model/BagModelLocator.h"
#include "view/common/items/ItemPage.h"

EquipmentPages::EquipmentPages(const Look& look) : look_(look) {}

void EquipmentPages::build() {
    const Look& look = look_;
    pager_ = add(ViewScrollHolder::create({.pageWidth = look.page.width,
                                           .dots = true,
                                           .onPage = {this, &EquipmentPages::fillPage},
                                           .slipWidth = look.slipWidth,
                                           .window = look.window}));
    pager_->setPosition(look.window.topLeft());
    const BagModelLocator* bag = BagModelLocator::getInstance();
    bag->bagReplaced.connect(this, [this] { refreshBagItems(); });
    bag->itemSet.connect(this, [this](int) { refreshBagItems(); });
    bag->itemRemoved.connect(this, [this](int) { refreshBagItems(); });
}

EquipmentPages::~EquipmentPages() = default;

void EquipmentPages::refreshBagItems() {
    // Pages are added but not dropped: with 3 made and a count of 2, pages_ keeps 3 and the pager
    // gets the first two.
    const int count = pagesFor(BagModelLocator::getInstance()->getBagItemIndexArr().size(), look_.cellsAPage);
    while (int(pages_.size()) < count) {
        const auto page = pages_.emplace_back(make<ItemPage>(look_.page.width, look_.page.height));
        for (int cell = 0; cell < look_.cellsAPage; ++cell) page->addChild(makeCell(cell));
    }
    if (count != pager_->pageCount()) pager_->initList(std::vector(pages_.begin(), pages_.begin() + count));
    fillPage(pager_->currentIndex());
}

void EquipmentPages::fillPage(int page) {
    const BagModelLocator* bag = BagModelLocator::getInstance();
    const std::vector<int> cells = bag->getBagItemIndexArr();
    // With 12 cells a page, page 1 covers positions 12 to 23; a bag of 15 items passes null for 15
    // to 23, so that old pieces there can be cleared.
    for (int position = page * look_.cellsAPage; position < (page + 1) * look_.cellsAPage; ++position)
        fillCell(position, position < int(cells.size()) ? bag->bagDictionary().at(cells[position]) : nullptr);
}
