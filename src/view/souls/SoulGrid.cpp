/*
 * Draws a secretary's worn souls and the pages of the soul bag from the shared model, and turns
 * taps, drops and double clicks into requests. It never changes the model itself: cells are
 * redrawn when the model signals a change, when a page settles or when a secretary is set. A bag
 * index runs on across the pages, so dividing it by the cells per page gives page and place. A
 * refresh skips a page that is not made yet, because `newPage` fills it from the model.
 */
#include "view/souls/SoulGrid.h"

#include "components/TipsHost.h"
#include "lang/Texts.h"
#include "model/ShangHunModelLocator.h"
#include "net/MessageType.h"
#include "net/message/c2s/HuntCGMessage.h"
#include "net/message/c2s/ItemCGMessage.h"
#include "net/message/data/CommonItem.h"
#include "platform/display/Stage.h"
#include "shell/constants/ConstantType.h"
#include "shell/events/SoulsEvents.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/items/Item.h"
#include "view/common/items/ItemPage.h"
#include "view/common/lists/ViewScrollHolder.h"
#include "view/common/tips/TipsContent.h"
#include "view/contracts/IInfoSurePanel.h"

namespace {

const ShangHunModelLocator& souls() { return *ShangHunModelLocator::getInstance(); }

// Cells carry one of these ids, and the handlers use it to tell a soul of the bag from a worn one.
constexpr int soulBag = ConstantType::BAGID_4, wornSouls = ConstantType::BAGID_5;

void awaitAnswer() {
    MaskLoading::awaitReply(MaskLoadingType::SHANGHUN_FACE_INFO,
                            {MessageType::GC_ITEM_UPDATE, MessageType::GC_REMOVE_ITEM, MessageType::GC_SWAP_ITEM,
                             MessageType::GC_BAG_UPDATE});
}

}  // namespace

void SoulGrid::build() {
    const Look& look = look_;
    for (int slot = 0; slot < MingGeItemGridBase::slots; ++slot) {
        auto& cell = slots_[std::size_t(slot)];
        cell = add(look.newCell(ItemGridType::SHANGHUN_SECRETARY_EQUIP), look.slots[std::size_t(slot)]);
        cell->bagId = wornSouls;
        cell->index = slot;
        cell->moved = {this, &SoulGrid::mouseUpHander};
        cell->selected = {this, &SoulGrid::selectItemGrid};
    }
    pager_ = add(ViewScrollHolder::create({.pageWidth = look.pageWidth,
                                           .dots = true,
                                           .onPage = {this, &SoulGrid::changeScene},
                                           .slipWidth = look.slipWidth,
                                           .window = {0, 0, look.page.width, look.page.height + look.dotsOffset}}),
                 look.pages);
    pager_->buttomBarPostionYOffset = look.dotsOffset;
    pager_->resetList({pageCount(), {this, &SoulGrid::newPage}});
    souls().bagChanged.connect(this, [this](int cell) {
        // Signals are dropped while the grid is off the stage, so whoever shows it again must call
        // `setSecretary`, which redraws slots and bag.
        if (!onStage()) return;
        // Index 0 is treated like `allCells`. The full refresh covers the page in view; another
        // page is refilled by `changeScene` when the pager settles on it.
        cell == ShangHunModelLocator::allCells || cell == 0 ? refreshAllBagItems() : updateOneBagItem(cell);
    });
    souls().slotChanged.connect(this, [this](int slot) {
        if (onStage()) slot == 0 ? refreshAllEquipItems() : updateOneEquipItem(slot);
    });
}

// Cells run row by row. On the phones, page 1 and place 5 give index 13 in column 1 of row 1, at
// 46 + 130 = 176 and 122.
Ref<Node> SoulGrid::newPage(int page) {
    const Look& look = look_;
    const auto made = make<ItemPage>(look.page.width, look.page.height);
    DisplayUtils::Items cells;
    for (int place = 0; place < look.perPage; ++place) {
        const auto cell = look.newCell(ItemGridType::SHANGHUN_BAG);
        cell->bagId = soulBag;
        cell->index = page * look.perPage + place;
        cell->swipesItsPage = true;
        cell->moved = {this, &SoulGrid::mouseUpHander};
        cell->selected = {this, &SoulGrid::selectItemGrid};
        cell->setPosition(look.firstCell +
                          Point{look.pitch.width * (place % look.columns), look.pitch.height * (place / look.columns)});
        fillCell(*cell, page * look.perPage + place);
        cells.push_back(cell);
    }
    made->setListData(cells);
    return made;
}

// With 8 cells to a page, cell 13 is place 5 of page 1. Null means that the index is outside the
// bag or its page is not made yet.
MingGeItemGridBase* SoulGrid::bagCell(int cell) const {
    if (cell < 0 || cell >= bagCells) return nullptr;
    const auto page = pager_->page<ItemPage>(cell / look_.perPage);
    return page ? cast<MingGeItemGridBase>(page->itemArr.at(std::size_t(cell % look_.perPage))).get() : nullptr;
}

void SoulGrid::setSecretary(std::optional<Long> secretaryId) {
    secretaryId_ = secretaryId;
    refreshAllEquipItems();
    refreshAllBagItems();
}

void SoulGrid::refreshAllEquipItems() {
    for (int slot = 0; slot < MingGeItemGridBase::slots; ++slot) updateOneEquipItem(slot);
}

void SoulGrid::updateOneEquipItem(int slot) {
    if (slot < 0 || slot >= MingGeItemGridBase::slots) return;
    MingGeItemGridBase& cell = *slots_[std::size_t(slot)];
    // Without a secretary the capacity is 0 and all slots are locked. A capacity of 3 opens slots
    // 0 to 2 and locks 3 to 5.
    const int capacity = secretaryId_ ? souls().getShanghunSecretaryCapacity(*secretaryId_) : 0;
    const auto soul = secretaryId_ ? souls().getOneShanghunSecretary(*secretaryId_, slot) : nullptr;
    if (!soul) {
        cell.index = slot;
        cell.bagId = wornSouls;
        cell.clear();
        cell.setEnable(slot < capacity);
        return;
    }
    // Comes before `setItem`, because a locked cell takes no item. A worn soul thus shows even in
    // a slot at or above the capacity.
    cell.setEnable(true);
    const auto view = look_.newItem();
    view->setData(soul, ItemGridType::SHANGHUN_SECRETARY_EQUIP);
    // The handler holds a plain pointer because it is kept by the item itself; a `Ref` would make
    // the item own itself and never be freed.
    view->setDoubleClickHandler({this, [this, view = view.get()](Event&) { use(view); }});
    // Bag and index come from the soul, since later taps and moves name the cell by them.
    cell.index = soul->index;
    cell.bagId = soul->bagId;
    cell.setItem(view);
    cell.setNameLevel(soul->rarity, soul->name, soul->enhanceLevel);
}

void SoulGrid::refreshAllBagItems() { changeScene(pager_->currentIndex()); }

void SoulGrid::changeScene(int page) {
    // Recorded even if the page is not made yet, since `scrollFirstPage` goes by it.
    current_ = page;
    const auto shown = pager_->page<ItemPage>(page);
    if (!shown) return;
    for (std::size_t place = 0; place < shown->itemArr.size(); ++place) {
        if (const auto cell = cast<MingGeItemGridBase>(shown->itemArr[place]))
            fillCell(*cell, page * look_.perPage + int(place));
    }
}

void SoulGrid::updateOneBagItem(int cell) {
    if (MingGeItemGridBase* shown = bagCell(cell)) fillCell(*shown, cell);
}

// Brings a bag cell in line with the model, for a new page as well as for a refresh. An empty cell
// is open below the bag's capacity and locked from there on: with a capacity of 20, index 19 is
// open and index 20 locked.
void SoulGrid::fillCell(MingGeItemGridBase& cell, int index) {
    const auto soul = souls().getShanghunBagItem(index);
    if (!soul) {
        cell.setEnable(index < souls().getShanghunBagCapacity());
        cell.index = index;
        cell.bagId = soulBag;
        cell.clear();
        return;
    }
    cell.setEnable(true);
    // An item already in the cell is kept with its handler and only gets new data; a new one is
    // made just for a cell that had none.
    Ref<Item> view = cast<Item>(cell.getItem());
    if (!view) {
        view = look_.newItem();
        view->swipesItsPage = true;
        view->setDoubleClickHandler({this, [this, view = view.get()](Event&) { use(view); }});
    }
    view->setData(soul, ItemGridType::SHANGHUN_BAG);
    cell.index = soul->index;
    cell.bagId = soul->bagId;
    cell.setItem(view);
    cell.setNameLevel(soul->rarity, soul->name, soul->enhanceLevel);
}

void SoulGrid::selectItemGrid(int bag, int index, bool enabled) {
    // A tap on a locked bag cell asks the server to open it and ends here, without a ring or a
    // tip. A locked slot of the secretary goes on below.
    if (!enabled && bag == soulBag) return HuntCGMessage::CG_OPEN_HUNT_ITEM(s16(index));
    const Point at = Stage::instance()->pointerPosition();
    const auto showTips = [&](const CommonItem* soul) {
        // A look with a tip width of 0 turns these tips off.
        if (soul && look_.tipWidth > 0) TipsHost::show({TipsContent::getSoulHtmlString(soul), at, look_.tipWidth});
    };
    if (bag == souls().getShanghunBagId() || bag == soulBag) {
        for (int page = 0; page < pageCount(); ++page) {
            const auto shown = pager_->page<ItemPage>(page);
            for (const auto& node : shown->itemArr) {
                // Setting the ring on all cells also clears the former one. Bag and slots keep
                // separate rings: a tap in one leaves the other as it was.
                if (const auto cell = cast<MingGeItemGridBase>(node)) cell->setIsSelected(cell->index == index);
            }
        }
        showTips(souls().getShanghunBagItem(index));
    } else if (bag == souls().getShanghunSecretaryBagId() || bag == wornSouls) {
        for (const auto& cell : slots_) cell->setIsSelected(cell->index == index);
        if (secretaryId_) showTips(souls().getOneShanghunSecretary(*secretaryId_, index));
    }
}

// Without a secretary shown, only a move within the bag goes, and it names nobody.

void SoulGrid::mouseUpHander(int fromBag, int fromIndex, int toBag, int toIndex) {
    if (!secretaryId_ && (fromBag != soulBag || toBag != soulBag)) return;
    ItemCGMessage::CG_MOVE_ITEM(s16(fromBag), s16(fromIndex), s16(toBag), s16(toIndex), secretaryId_.value_or(Long()));
}

// Serves bag and slots alike, because the soul's own bag and index go with the request. Without a
// secretary there is nobody to use it on, so neither the request nor the mask starts.
void SoulGrid::use(Item* soul) {
    if (!secretaryId_ || !soul) return;
    ItemCGMessage::CG_USE_ITEM(s16(soul->getbagId()), s16(soul->itemBagIndex), *secretaryId_);
    awaitAnswer();
}

void SoulGrid::scrollFirstPage() {
    if (!look_.scrollsBack()) return;
    // On page 0 neither case applies and the bag stays where it is.
    if (current_ == 1) pager_->watchIndex(1, 0);
    if (current_ > 1) pager_->watchIndex(-1, 0);
}

void SoulGrid::askMergeAll() {
    // Runs only once the prompt is confirmed. The bag scrolls back right after the request,
    // without waiting for the reply; the merged cells follow through the model's signals.
    const auto merge = [this] {
        HuntCGMessage::CG_LICKUP_ALL_HUNT_ITEM({});
        scrollFirstPage();
    };
    // If no prompt can be shown, nothing is merged.
    if (const auto prompt = PanelManager::getInstance()->showPromptPanel<IInfoSurePanel>(PanelType::PANEL_INFO_SURE))
        prompt->ask(tr(415), {this, merge});  // Auto-eat all souls in Bag
}
