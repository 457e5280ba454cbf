/*
 * Shows the soul offers one served page at a time. A swipe reaches `paged`, which requests the
 * page; the reply arrives as an event at `showPage`, which stores it before the pager shows its
 * rows, because `fillRow` reads the stored page. The index given to `paged` counts from 0, the
 * pages of the messages from 1. A purchase is followed by a new request for the same page.
 */
#include "view/souls/ShangHunChangeFace.h"

#include "components/Button.h"
#include "components/MoneyItem.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "model/PlayerDataLocator.h"
#include "net/message/c2s/ShopCGMessage.h"
#include "net/message/data/HumanInfoData.h"
#include "shell/GameConfig.h"
#include "shell/events/SoulsEvents.h"
#include "utils/StringUtil.h"
#include "view/common/links/Doors.h"
#include "view/common/lists/RowPager.h"
#include "view/contracts/IShanghunPanel.h"
#include "view/souls/ShangHunItem.h"

namespace {

constexpr s32 soulShop = 2;  // `ConstantType::SHOP_TYPE_SHANG_HUN`
constexpr Rect strip{50, 126, 540, 728};
constexpr double rowHeight = 145;
// Five rows of 145 take 725 of the strip's 728, so a page never needs to scroll downwards.
constexpr int rowPlaces = 5;
constexpr Color edge = 0x3A2410;  // so that the white and the green of its flash read on the light ground

// The dots' bar lies under the last row rather than across it.
const ServedRowPager::Look offerPages{.pager = {.page = strip.size(),
                                                .dotsRoom = 24,
                                                .slipWidth = 180,
                                                .rowStep = rowHeight,
                                                .barRise = 30,
                                                .swiped = true,
                                                .pageStep = 550,
                                                .barHeight = 20},
                                      .stale = StaleReply::Show};

// The name's box is empty because a row with an icon writes the name inside its cell.
const ShangHunItem::Look phoneOfferLook{.withIcon = true,
                                        .name = {},
                                        .desc = {150, 14, 250, 36},
                                        .level = {150, 56, 250, 32},
                                        .cost = {190, 96, 200, 32},
                                        .costIcon = {150, 94},
                                        .exchange = {400, 44},
                                        .costPicture = "shanghunSuipianIcon",
                                        .exchangeSkin = "buttonshortRed",
                                        .textSize = 24,
                                        .captionsLevel = true,
                                        .turnsItsPage = true};

}  // namespace

void ShangHunChangeFace::initFace() {
    initBg();
    setTitle(tr(10165));  // Soul Exch.
    pieces_ =
        add(make<MoneyItem>(MoneyKind::SoulPiece, MoneyLook{.offset = {42, 4}, .size = 24, .bold = true, .tip = true}),
            {60, 86});
    pieces_->setLabelFilter(edge, 6);
    // The frame stands a little outside the strip: x 40, y 124, 560 wide and 758 high.
    addFrame(this, "minggeMoney", {strip.x - 10, strip.y - 2, strip.width + 20, strip.height + 30});
    // Starting at 1 puts lines only between the rows, at y 271, 416, 561 and 706.
    for (int line = 1; line < rowPlaces; ++line) addPicture(this, "soulExchangeLine", {50, strip.y + rowHeight * line});
    rows_ = make<RowList<ShangHunItem>>(RowLook{.step = {0, rowHeight}},
                                        RowList<ShangHunItem>::Source{.make = {this, &ShangHunChangeFace::newRow},
                                                                      .fill = {this, &ShangHunChangeFace::fillRow}});
    // Every reply goes to its own page.
    pager_ = add(ServedRowPager::create(offerPages, rows_, {this, &ShangHunChangeFace::paged}), strip.topLeft());
    showBackBtn({this, &ShangHunChangeFace::goBack})->setPosition(23, 876);
    GameConfig::resetRect(this);
    showFaceUpDown();
    // `setPieces` writes to `pieces_`, so the binding comes after the counter is made. Without
    // player data nothing is bound and the amount is not followed.
    if (const Ref<const HumanInfoData> player = PlayerDataLocator::getInstance()->humanInfo)
        BindingUtils::bindSetter<s32>({this, &ShangHunChangeFace::setPieces}, player->suiPian);
    NResponder::add(ApplicationCMD::SOUL_EXCHANGE_PAGE, this, &ShangHunChangeFace::showPage);
}

void ShangHunChangeFace::afterShow() {
    // `goBack` ends by disposing the centre background, so it is set up again on each show and not
    // just when the face is built.
    initBg();
    BaseFace::afterShow();
}

void ShangHunChangeFace::showPage(const gc::GC_SHOP_ITEM_LIST_HUNT& page) {
    const int count = std::max(page.pageCount, 1);
    // The whole reply is kept, since rows are filled from it later. It has to be in place before
    // the calls to the pager below: the rows index into it, and `paged` compares against its
    // number so as not to ask again for the page already held.
    page_ = page;
    // A page that the count does not hold goes on the first.
    if (page_.page < 1 || page_.page > count) page_.page = 1;
    pager_->accept(page_.page, count);
    // Goods and souls are parallel lists, so the shorter one sets the number of rows: 5 goods with
    // 4 souls give 4 rows. More than five are cut off, and `fillRow` stays within both lists.
    pager_->show(int(std::min({page_.goods.size(), page_.items.size(), std::size_t(rowPlaces)})));
}

ViewScrollHolder* ShangHunChangeFace::pager() const { return pager_->strip(); }

void ShangHunChangeFace::paged(int index) {
    // Index 2 asks for page 3, unless page 3 is the one already held.
    if (index + 1 != page_.page) ShopCGMessage::CG_SHOP_ITEM_LIST(soulShop, index + 1);
}

Ref<ShangHunItem> ShangHunChangeFace::newRow() {
    auto row = make<ShangHunItem>(phoneOfferLook);
    row->bought = {this, &ShangHunChangeFace::buy};
    return row;
}

void ShangHunChangeFace::fillRow(ShangHunItem& row, int index) {
    const auto at = std::size_t(index);
    if (page_.items[at]) row.setData(page_.goods[at], *page_.items[at]);
}

void ShangHunChangeFace::buy(int offerId) {
    ShopCGMessage::CG_SHOP_BUY(offerId, 1);
    // Asked for after the purchase, so that the new page can carry prices and conditions judged on
    // what is left.
    ShopCGMessage::CG_SHOP_ITEM_LIST(soulShop, page_.page);
}

void ShangHunChangeFace::setPieces(const s32& pieces) {
    pieces_->setAmount(pieces);
    pieces_->shockMoneyField();
}

void ShangHunChangeFace::goBack() {
    HuntDoor::open(HuntDoor::Way::Back);
    disposePanelCenterBg();
}
