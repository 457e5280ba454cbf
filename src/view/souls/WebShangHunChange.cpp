/*
 * Runs the exchange of soul pieces for souls, one served page at a time. The pager calls turned,
 * which sends a request; the answer arrives as SOUL_EXCHANGE_PAGE in showPage, which keeps it in
 * page_ and lets the row list draw from it through fillRow. A purchase goes from a row to buy,
 * which sends the order and then asks for the list again. The player's pieces take a separate
 * path, bound from the player's data to setPieces.
 */
#include "view/souls/WebShangHunChange.h"

#include "components/MoneyItem.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "model/PlayerDataLocator.h"
#include "net/message/c2s/ShopCGMessage.h"
#include "net/message/data/HumanInfoData.h"
#include "shell/events/SoulsEvents.h"
#include "view/common/Labels.h"
#include "view/common/links/Doors.h"
#include "view/common/lists/RowPager.h"
#include "view/contracts/IShanghunPanel.h"
#include "view/souls/ShangHunItem.h"

namespace {

constexpr s32 soulShop = 2;  // `ConstantType::SHOP_TYPE_SHANG_HUN`
constexpr double rowStep = 31, firstRow = 84;
constexpr int rowPlaces = 10, textSize = 14;
// The pager stands at firstRow in the panel and its arrows are placed relative to it, hence the
// subtraction: 84 + (392 - 84) puts them at y 392 of the window.
const ServedRowPager::Look offerPages{.pager = {.rowStep = rowStep, .nav = {198, 392 - firstRow}, .swiped = false},
                                      .stale = StaleReply::Show};

// The x values count from the left edge of a row, and the rows start at x 22 of the window. So
// desc at 112 falls at 134 and cost at 372 falls at 394, where their headings begin.
const ShangHunItem::Look webOfferLook{.withIcon = false,
                                      .name = {0, 6, 110, 20},
                                      .desc = {112, 6, 190, 20},
                                      .level = {306, 6, 44, 20},
                                      .cost = {372, 6, 96, 20},  // ten digits in their groups at full size
                                      .costIcon = {352, 7},
                                      .exchange = {470, 2},
                                      .costPicture = "webShangHunChangeIcon",
                                      .exchangeSkin = "webCommerceLittleBtnBg",
                                      .textSize = textSize,
                                      .captionsLevel = false,
                                      .turnsItsPage = false};

/// Centred over its column, and no wider than the gap to the next.
struct Heading {
    int text;
    double x, width;
};
// In window coordinates, each ending two to four units before the next begins. The level heading
// is wider than its column but shares its centre: 308 + 84 / 2 = 350, and 22 + 306 + 44 / 2 = 350.
// Move a heading and its column together.
constexpr Heading headings[] = {
    {.text = 10166, .x = 22, .width = 110},   // Soul
    {.text = 10167, .x = 134, .width = 170},  // Attr
    {.text = 10168, .x = 308, .width = 84},   // Company Lv
    {.text = 10169, .x = 394, .width = 74},   // Qty
};

}  // namespace

void WebShangHunChange::initPanel() {
    initBackground("web569_417PanelBg");
    setTitle(tr(10165));  // Soul Exch.
    showCloseBtn({this, [] { HuntDoor::open(HuntDoor::Way::Back); }});
    addFrame(this, "webBlackRectBg", {12, 72, 545, 338});
    addPicture(this, "webShangHunChange", {12, 44});
    for (const Heading& heading : headings)
        addLabel(this, tr(heading.text), {heading.x, 50, heading.width, 20},
                 {.size = textSize, .color = 0xFFFFFF, .align = Align::Center, .bold = true});
    pieces_ = add(make<MoneyItem>(MoneyKind::SoulPiece,
                                  MoneyLook{.offset = {24, 0}, .size = textSize, .bold = true, .tip = true}),
                  {470, 50});
    // Counts from 1 because a line closes the row above it: the first lies at 84 + 31 - 2 = 113,
    // the tenth at 392.
    for (int line = 1; line <= rowPlaces; ++line)
        addPicture(this, "webSoulExchangeLine", {22, firstRow + rowStep * line - 2});
    // The list must be made before the pager, which takes it as an argument.
    rows_ = RowList<ShangHunItem>::create({.step = {0, rowStep}}, {.make = {this, &WebShangHunChange::newRow},
                                                                   .fill = {this, &WebShangHunChange::fillRow}});
    pages_ = add(ServedRowPager::create(offerPages, rows_, {this, &WebShangHunChange::turned}), {22, firstRow});
    // pieces_ has to exist before this binding, since setPieces writes to it. Without a player's
    // data nothing is bound.
    if (const Ref<const HumanInfoData> player = PlayerDataLocator::getInstance()->humanInfo)
        BindingUtils::bindSetter<s32>({this, &WebShangHunChange::setPieces}, player->suiPian);
    NResponder::add(ApplicationCMD::SOUL_EXCHANGE_PAGE, this, &WebShangHunChange::showPage);
}

void WebShangHunChange::willShow() { initBackground("web569_417PanelBg"); }

void WebShangHunChange::clear() {
    page_ = {};
    pages_->clear();
}

// page_ is stored before show, because fillRow reads from it. The row count is the smallest of
// both list lengths and the ten places, so an index is valid in both lists: ten goods with eight
// items give eight rows.
void WebShangHunChange::showPage(const gc::GC_SHOP_ITEM_LIST_HUNT& page) {
    page_ = page;
    pages_->accept(page.page, page.pageCount);
    pages_->show(int(std::min({page_.goods.size(), page_.items.size(), std::size_t(rowPlaces)})));
}

// The pager counts pages from 0 and the server from 1, so index 0 asks for page 1.
void WebShangHunChange::turned(int index) { ShopCGMessage::CG_SHOP_ITEM_LIST(soulShop, index + 1); }

PageNav* WebShangHunChange::pageNav() const { return pages_->nav(); }

Ref<ShangHunItem> WebShangHunChange::newRow() {
    auto row = make<ShangHunItem>(webOfferLook);
    row->bought = {this, &WebShangHunChange::buy};
    return row;
}

void WebShangHunChange::fillRow(ShangHunItem& row, int index) {
    const auto at = std::size_t(index);
    if (page_.items[at]) row.setData(page_.goods[at], *page_.items[at]);
}

// The order goes out before the list request, so that the list is asked for after the purchase.
// The same page is asked for again, but never one below 1, the number of the first page.
void WebShangHunChange::buy(int offerId) {
    ShopCGMessage::CG_SHOP_BUY(offerId, 1);
    ShopCGMessage::CG_SHOP_ITEM_LIST(soulShop, std::max(page_.page, 1));
}

void WebShangHunChange::setPieces(const s32& pieces) {
    pieces_->setAmount(pieces);
    pieces_->shockMoneyField();
}
