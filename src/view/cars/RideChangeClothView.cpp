/*
 * Shows the looks a ride can take, six to a page, and asks the server to change to one. Both views
 * receive the list from the same event and send the template id of the look chosen. The phone's
 * view swipes between pages built as they are needed, and each cell has its own button. The
 * tablet's view refills a single grid, where a tap selects a cell and one shared button acts on
 * it. The cells of both share a base that draws the frame, picture, lock and name, and calls
 * filled() whenever its record changes.
 */
#include "view/cars/RideChangeClothView.h"

#include "components/Button.h"
#include "components/GameImage.h"
#include "components/Names.h"
#include "components/PageNav.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "net/MessageType.h"
#include "net/message/c2s/MycarCGMessage.h"
#include "net/message/s2c/MycarGCMessage.h"
#include "platform/text/TextField.h"
#include "resource/PathProxy.h"
#include "shell/events/CarEvents.h"
#include "utils/ColorUtil.h"
#include "view/common/Labels.h"
#include "view/common/items/ItemPage.h"
#include "view/common/lists/ViewScrollHolder.h"
#include "view/common/tips/AskedTips.h"

namespace {

constexpr RideClothItemBase::Look phoneClothLook{.frame = "blueRect",
                                                 .lock = "grid_lock",
                                                 .plate = nullptr,
                                                 .size = {268, 240},
                                                 .name = {0, 8, 268, 34},
                                                 .nameSize = 24,
                                                 .nameBold = true};
// Unlike the phone's, this cell has a plate behind its name, and the name stands in a narrow box
// at the foot of the cell.
constexpr RideClothItemBase::Look tabletClothLook{.frame = "webBlueRect",
                                                  .lock = "minggeEquipLock",
                                                  .plate = "webSecretaryNameBg",
                                                  .size = {170, 142},
                                                  .name = {50, 114, 70, 24},
                                                  .nameSize = 13,
                                                  .nameBold = false};

constexpr double pictureScale = 0.5;
constexpr Rect phoneBox{37, 100, 566, 755};
constexpr Point phonePager{43, 106};
constexpr Size phonePage{542, 722};
constexpr double phonePageWidth = 554, phoneWindowHeight = 742, phoneSlip = 181, dotsBelow = 14;
constexpr Point phoneCellStep{278, 241};
constexpr Point alterPlace{90, 186};
constexpr Point tabletGrid{18, 48}, tabletCellStep{178, 142}, tabletNav{200, 352}, tabletAlter{452, 350};
constexpr int phoneColumns = 2, tabletColumns = 3;
constexpr double navSpace = 30;

}  // namespace

void RideClothItemBase::build() {
    addFrame(this, layout_.frame, {0, 0, layout_.size.width, layout_.size.height});
    // The picture's place depends on its size, so centre is handed over as a callback and build
    // sets only the scale.
    picture_ = add(make<GameImage>(GameImageType::NO_CACHE, false, Callback<>{this, &RideClothItemBase::centre}));
    picture_->setScale(pictureScale);
    lock_ = addPicture(this, layout_.lock);
    lock_->setPosition((layout_.size.width - lock_->width()) / 2, (layout_.size.height - lock_->height()) / 2);
    lock_->setVisible(false);
    // Added before the label, so that the name is drawn over the plate. The plate is centred on
    // the name's box, not on the cell.
    if (layout_.plate) {
        const Rect name = layout_.name;
        const auto plate = addPicture(this, layout_.plate);
        plate->setPosition(name.x + (name.width - plate->width()) / 2, name.y + (name.height - plate->height()) / 2);
    }
    name_ = addLabel(this, tr(10212), layout_.name,  // Coupe
                     {.size = layout_.nameSize, .color = 0xFFFFFF, .align = Align::Center, .bold = layout_.nameBold});
}

void RideClothItemBase::centre() {
    // These bounds do not include the scale, so it is applied below. A picture of 400 x 300 in the
    // phone's cell of 268 x 240 covers 200 x 150 and stands at (34, 45).
    const Size size = picture_->localBounds().size();
    picture_->setPosition((layout_.size.width - size.width * pictureScale) / 2,
                          (layout_.size.height - size.height * pictureScale) / 2);
}

// A null record empties the cell and hides it, as happens past the end of the list on the last
// page. The subclass's filled() runs in both cases, so its button or light matches the record. It
// must not be called before build, which makes the children used here.
void RideClothItemBase::setData(const CarImageDataInfo* look) {
    setVisible(look != nullptr);
    if (!look) {
        look_.reset();
        picture_->dispose();
        filled();
        return;
    }
    // The record is copied, so the cell does not depend on the view's list, which the next message
    // replaces.
    look_ = *look;
    showName(name_, look->name);
    picture_->setImagePath(PathProxy::getRidePath(look->iconId));
    lock_->setVisible(look->openOrLock == 0);
    // Raises the lock above all other children, including those that a subclass has added.
    setChildIndex(lock_, numChildren() - 1);
    filled();
}

void RideClothItemBase::showTips(Event& event) {
    // A press on the cell's own button must not open the tips as well, so the subclass can claim
    // the point.
    if (!open() || pressedElsewhere(event.stagePoint)) return;
    // The wait for the answer, with the place for the tips, is set up before the request goes out.
    AskedTips::ask(MessageType::GC_CAR_SHELL_TIPS, this, event.stagePoint);
    MycarCGMessage::CG_CAR_SHELL_TIPS(look_->templateId);
}

RideClothItem::RideClothItem() : RideClothItemBase(phoneClothLook) {}

void RideClothItem::build() {
    RideClothItemBase::build();
    // Made after the base has built its parts, so the button lies over the picture. filled() uses
    // it, so a cell must be built before it is given data.
    alter = add(Button::create(tr(10211), {this, &RideClothItem::change},  // Alter
                               {.skin = "buttonshortRed", .size = 24, .color = 0xFFFFFF, .swipesItsPage = true}),
                alterPlace);
}

void RideClothItem::filled() { alter->setEnable(open()); }

// Both the point and the button's bounds are in stage coordinates, so the scrolling of the page
// makes no difference.
bool RideClothItem::pressedElsewhere(Point at) const { return alter->stageBounds().contains(at); }

void RideClothItem::change() {
    // Tested here too and not left to the button's state alone, because the record is read right
    // after.
    if (open()) MycarCGMessage::CG_CAR_CHANGE(look_->templateId);
}

WebRideClothItem::WebRideClothItem(Callback<void(WebRideClothItem*)> onSelect)
    : RideClothItemBase(tabletClothLook), onSelect_(std::move(onSelect)) {}

// A cell is reused from page to page, so its light is worked out again for each new record.
void WebRideClothItem::filled() { light(); }

void WebRideClothItem::setSelected(bool selected) {
    // A cell that is not open cannot be selected. Clearing is skipped as well, but light() has
    // already cleared the mark of such a cell.
    if (!open()) return;
    selected_ = selected;
    light();
}

void WebRideClothItem::tapItem(Event&) {
    if (open()) onSelect_(this);
}

void WebRideClothItem::mouseOver(Event&) {
    over_ = true;
    light();
}

void WebRideClothItem::mouseOut(Event&) {
    over_ = false;
    light();
}

void WebRideClothItem::light() {
    // Drops a selection left from an earlier record. The cell then lights up only while it is open
    // and either selected or under the pointer, so leaving a selected cell does not darken it.
    if (!open()) selected_ = false;
    open() && (selected_ || over_) ? ColorUtil::highLight(this) : ColorUtil::deHighLight(this);
}

void RideChangeClothView::build() {
    addFrame(this, "blackRectBg", phoneBox);
    pager_ = add(ViewScrollHolder::create({.pageWidth = phonePageWidth,
                                           .dots = true,
                                           .onPage = {this, &RideChangeClothView::fillPage},
                                           .slipWidth = phoneSlip,
                                           .window = {0, 0, phonePageWidth, phoneWindowHeight}}),
                 phonePager);
    pager_->buttomBarPostionYOffset = dotsBelow;
    // The pager gets a maker and not finished pages, and calls newPage for those it needs.
    pager_->resetList({pages_, {this, &RideChangeClothView::newPage}});
    NResponder::add(ApplicationCMD::CAR_LOOKS, this, &RideChangeClothView::setData);
}

/// A page of six cells, which show its looks.
Ref<Node> RideChangeClothView::newPage(int page) {
    const auto made = make<ItemPage>(phonePage.width, phonePage.height);
    std::vector<Ref<RideClothItem>> cells;
    for (int i = 0; i < PAGE_SIZE; ++i) {
        cells.push_back(make<RideClothItem>());
        // Counts along the rows: cell 3 is in column 1 of row 1, at (278, 241).
        cells.back()->setPosition(phoneCellStep.x * double(i % phoneColumns),
                                  phoneCellStep.y * double(i / phoneColumns));
    }
    // The cells must be in the page first, as fillCells goes through the page's own list. Filling
    // it here lets a page made late show the current looks at once.
    made->setListData(cells);
    fillCells(*made, page);
    return made;
}

std::vector<RideClothItem*> RideChangeClothView::cells() const {
    std::vector<RideClothItem*> shown;
    // Gives the cells of the page in view, or an empty list when there is no such page. The cast
    // holds because newPage puts nothing else into a page.
    if (const auto page = pager_->page<ItemPage>(pager_->currentIndex())) {
        for (const Ref<Node>& cell : page->itemArr) shown.push_back(static_cast<RideClothItem*>(cell.get()));
    }
    return shown;
}

void RideChangeClothView::clear() {
    // With no looks, the refill hands each made cell a null record, which hides it. The number of
    // pages stays.
    looks_.clear();
    fillPages();
}

/// An empty list hides the cells and leaves the pages as they were. Only the pages made so far are filled: the others
/// are made, and filled, as they come near.
void RideChangeClothView::setData(const gc::GC_CAR_CHANGE_PANAL& message) {
    looks_ = message.looks;
    if (looks_.empty()) return fillPages();
    const int pages = pagesFor(looks_.size(), PAGE_SIZE);
    // The pages made keep their cells, which are only filled again.
    if (pages != pages_) pager_->setPageCount(pages_ = pages);
    // Needed even when the count has not changed, because the pages already made still show the
    // former looks.
    fillPages();
}

void RideChangeClothView::fillPages() {
    for (int page = 0; page < pages_; ++page) {
        // A page not made yet is skipped, since newPage will fill it from the same list.
        if (const auto made = pager_->madePage<ItemPage>(page)) fillCells(*made, page);
    }
}

void RideChangeClothView::fillPage(int page) {
    if (const auto shown = pager_->page<ItemPage>(page)) fillCells(*shown, page);
}

void RideChangeClothView::fillCells(ItemPage& shown, int page) {
    for (std::size_t i = 0; i < shown.itemArr.size(); ++i) {
        // The index runs through the whole list. With 13 looks, page 2 starts at 12: its first
        // cell gets the last look, and the other five get null and hide.
        const std::size_t at = std::size_t(page) * PAGE_SIZE + i;
        static_cast<RideClothItem*>(shown.itemArr[i].get())->setData(at < looks_.size() ? &looks_[at] : nullptr);
    }
}

void WebRideChangeClothView::build() {
    cells_ = add(RowList<WebRideClothItem>::create({}, {.make = {this,
                                                                 [this] {
                                                                     return make<WebRideClothItem>(
                                                                         Callback<void(WebRideClothItem*)>{
                                                                             this, &WebRideChangeClothView::select});
                                                                 }},
                                                        .fill = {this, &WebRideChangeClothView::fillCell}}));
    nav = add(PageNav::create<CommonPageNav>({this, &WebRideChangeClothView::fillPage},
                                             {.space = navSpace, .color = 0x351300}),
              tabletNav);
    alter = add(Button::create(tr(10211), {this, &WebRideChangeClothView::change}, {.skin = "webButtonRed"}),  // Alter
                tabletAlter);
    // The navigation and the grid must exist by now, as clear() uses both. It leaves an empty
    // first page until the looks arrive.
    clear();
    NResponder::add(ApplicationCMD::CAR_LOOKS, this, &WebRideChangeClothView::setData);
}

void WebRideChangeClothView::clear() {
    looks_.clear();
    // An empty list still counts as one page, so the navigation does not stand at zero.
    nav->setTotalPage(1);
    nav->setCurrentPage(1);
    fillPage(1);
}

void WebRideChangeClothView::setData(const gc::GC_CAR_CHANGE_PANAL& message) {
    looks_ = message.looks;
    // The list is replaced before the pages are counted. A new list starts again at page 1,
    // whatever page was open, and any selection is lost with the refill.
    nav->setTotalPage(pagesFor(looks_.size(), PAGE_SIZE));
    nav->setCurrentPage(1);
    fillPage(1);
}

/// `page` counts from 1.
void WebRideChangeClothView::fillPage(int page) {
    // Stored from 0, and set before the count below, because fillCell uses it to find the looks.
    page_ = std::max(page - 1, 0);
    const int first = page_ * PAGE_SIZE;
    // With 8 looks, page 2 starts at 6 and shows 2 cells. A page past the end gives a negative
    // number, which becomes 0.
    cells_->setCount(std::clamp(int(looks_.size()) - first, 0, PAGE_SIZE));
}

/// The cells stand three a line; a new page chooses none.
void WebRideChangeClothView::fillCell(WebRideClothItem& cell, int index) {
    // Cell 4 is in column 1 of row 1, so it stands at (18 + 178, 48 + 142) = (196, 190).
    cell.setPosition(tabletGrid + Point{tabletCellStep.x * double(index % tabletColumns),
                                        tabletCellStep.y * double(index / tabletColumns)});
    // Cleared while the cell still has its former record, so the selection does not pass to the
    // look that follows.
    cell.setSelected(false);
    // The index stays within the list, since fillPage asks for no more cells than there are looks
    // left.
    cell.setData(&looks_.at(std::size_t(page_ * PAGE_SIZE + index)));
}

void WebRideChangeClothView::select(WebRideClothItem* chosen) {
    // Clearing all cells first keeps the selection to one, also when the tapped cell was already
    // selected.
    for (const Ref<WebRideClothItem>& cell : cells_->rows()) cell->setSelected(false);
    chosen->setSelected(true);
}

void WebRideChangeClothView::change() {
    for (const Ref<WebRideClothItem>& cell : cells_->rows()) {
        // Sends the first open, selected cell and stops. With nothing selected, no request goes
        // out.
        if (cell->open() && cell->selected()) return MycarCGMessage::CG_CAR_CHANGE(cell->record()->templateId);
    }
}
