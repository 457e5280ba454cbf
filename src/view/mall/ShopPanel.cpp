/*
 * Builds the store window from a table of places and skins, asks the server for a page of goods
 * and shows the reply. A tab or a settled page leads to ask, and the reply enters through
 * showShopGoodsList, which stores the goods, fills one shared set of cells, hangs it on the right
 * page and chooses the first cell. Choosing a cell fills the detail area and sets the index that
 * buy sends for. goods_ and items_ are parallel lists, so one position serves both.
 */
#include "view/mall/ShopPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "components/Button.h"
#include "components/GameImage.h"
#include "components/MoneyItem.h"
#include "components/TapBar.h"
#include "lang/Texts.h"
#include "model/PlayerDataLocator.h"
#include "net/message/c2s/ShopCGMessage.h"
#include "platform/text/Markup.h"
#include "resource/PathProxy.h"
#include "shell/Observable.h"
#include "shell/constants/ConstantType.h"
#include "shell/constants/ItemTypes.h"
#include "utils/ColorUtil.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/lists/ViewScrollHolder.h"

namespace {

// The fifth column ends at 18 + 4 * 90 + 80 = 458 of the page's 480, and the second row at 8 + 90
// + 80 = 178 of its 224.
constexpr ShopPanelBase::Look phoneLook{
    .background = "panel520_660Bg",
    .titleId = 100,  // Buy item
    .headingId = 0,
    .heading = {},
    .tabs = {120, 44},
    .tabsPlace = {30, 80},
    .selectedTab = "jingjichangSelected",
    .unselectedTab = "jingjichangUnselected",
    .fixedCells = 10,
    .pages = {20, 170, 480, 224},
    .slipWidth = 160,
    .firstCell = {18, 8},
    .columns = 5,
    .pitch = {90, 90},
    .detailFrame = {20, 396, 480, 244},
    .detailGround = "shopDetailBg",
    .picture = {36, 410},
    .name = {130, 408, 360, 32},
    .quality = {130, 440, 360, 84},
    .description = {36, 526, 448, 44},
    .price = {36, 588, 150, 34},
    .hint = {190, 584, 166, 52},
    .buy = {360, 582},
    .textSize = 22,
    .smallSize = 18,
    .detailInk = 0xFFFFFF,
    .showPrice = &ShopPanelBase::showCoin,
};
// Cells scaled to 60 end their fourth column at 6 + 3 * 66 + 60 = 264 of 270. Four rows end at 266
// of 324 and a fifth would end at 332, so a page has room for 16 goods.
constexpr ShopPanelBase::Look tabletLook{
    .background = "web569_457WithTabPanelBg",
    .titleId = 0,
    .headingId = 342,  // Item
    .heading = {24, 84, 260, 22},
    .tabs = {120, 34},
    .tabsPlace = {22, 44},
    .selectedTab = "webTapBarSelected",
    .unselectedTab = "webTapbarUnselected",
    .fixedCells = 0,
    .pages = {18, 104, 270, 324},
    .slipWidth = 100,
    .firstCell = {6, 8},
    .columns = 4,
    .pitch = {66, 66},
    .detailFrame = {304, 84, 248, 356},
    .detailGround = "webShopDetailBg",
    .picture = {316, 96},
    .name = {380, 96, 164, 24},
    .quality = {380, 122, 164, 90},
    .description = {316, 216, 228, 100},
    .price = {316, 322, 228, 22},
    .hint = {316, 348, 228, 40},
    .buy = {390, 398},
    .textSize = 14,
    .smallSize = 12,
    .detailInk = 0xFFFFFF,
    .showPrice = &ShopPanelBase::writePrice,
};

namespace phone {
constexpr Point gold{40, 136}, diamonds{270, 136};
}  // namespace phone

constexpr double cellScale = 0.75;  // of the tablet's cells
constexpr Color tooLow = 0xFE0000;

// Two money types count as diamonds; both price writers use this test to choose the icon or the
// unit.
bool isDiamond(int moneyType) {
    return moneyType == ConstantType::MONEY_TYPE_ZHUAN_SHI || moneyType == ConstantType::MONEY_TYPE_ZENG_SONG;
}

// The result is markup, so texts are escaped before they are joined with tags. Goods that are
// neither equipment nor material give an empty string.
std::string qualityText(const CommonItem& item) {
    const int kind = StringUtil::getItemTypeByCatalog(item.itemCatalogue);
    if (kind == WeapopPropType::EQUIP) {
        std::string text =
            escapeMarkup(tr(503)) + ": " + escapeMarkup(StringUtil::getEquipLevelName(item.enhanceLevel));  // Lv
        for (const AttrDescBaseData& attribute : item.baseAttrs) {
            text += "<br>" + escapeMarkup(StringUtil::getAttrNameByKey(attribute.key) + attribute.mainValue) + " ";
        }
        // Req.: Lv{0}
        return text + "<br>" + escapeMarkup(tr(445) + " " + StringUtil::format(tr(8), item.level));
    }
    if (kind == WeapopPropType::MATERIAL) {
        const auto& human = PlayerDataLocator::getInstance()->humanInfo;
        // A level equal to the item's is enough. Without player data the requirement counts as not
        // reached and shows in the warning colour.
        const bool reached = human && human->level.get() >= item.level;
        const std::string line = escapeMarkup(tr(504) + " " + std::to_string(item.level));  // Req.Lv
        return reached ? line : colored(line, tooLow);
    }
    return "";
}

// Plain text, unlike qualityText: setData gives it to setText, so it needs no escaping.
std::string hintText(const CommonItem& item) {
    const int kind = StringUtil::getItemTypeByCatalog(item.itemCatalogue);
    if (kind == WeapopPropType::EQUIP) return tr(89);      // Upgrade company to buy more.
    if (kind == WeapopPropType::MATERIAL) return tr(506);  // Upgrade VIP Lv to buy more items
    return "";
}

}  // namespace

void ShopPanelBase::initPanel() {
    initBackground(look_.background);
    if (look_.titleId != 0) setTitle(tr(look_.titleId));
    showCloseBtn();
    if (look_.headingId != 0)
        addLabel(this, tr(look_.headingId), look_.heading, {.size = look_.textSize});  // a plain field's black
    addFrame(this, look_.detailGround, look_.detailFrame);
    initContent();
    // The list is only made here and gets its parent later, when a page holds it; cells and
    // secondItem test that parent.
    cells_ = RowList<ShopItem>::create(
        {}, {.make = {this, &ShopPanelBase::makeCell}, .fill = {this, &ShopPanelBase::fillCell}});
    const Size page = look_.pages.size();
    // The pager counts pages from 0 and the server's request from 1, so settling on index 2 asks
    // for page 3.
    pages_ = add(ViewScrollHolder::create({.pageWidth = page.width,
                                           .dots = true,
                                           .onPage = {this, [this](int index) { ask(index + 1); }},
                                           .slipWidth = look_.slipWidth,
                                           .window = {0, 0, page.width, page.height}}),
                 look_.pages.topLeft());
    pages_->setVisible(false);  // until the first page comes
    picture_ = add(make<GameImage>(GameImageType::ITEM_ICON, true), look_.picture);
    name_ = addLabel(this, "", look_.name,
                     {.size = look_.textSize, .color = look_.detailInk, .bold = true, .markup = true});
    quality_ =
        addLabel(this, "", look_.quality, {.size = look_.smallSize, .color = look_.detailInk, .multiline = true});
    description_ =
        addLabel(this, "", look_.description, {.size = look_.smallSize, .color = look_.detailInk, .multiline = true});
    hint_ = addLabel(this, "", look_.hint, {.size = look_.smallSize, .color = look_.detailInk, .multiline = true});
    price_ = addLabel(this, "", look_.price, {.size = look_.textSize, .color = look_.detailInk});
    cost_ = add(make<MoneyItem>(MoneyKind::Gold,
                                MoneyLook{.offset = {40, 2}, .size = look_.textSize, .color = look_.detailInk}),
                look_.price.topLeft());
    cost_->setVisible(false);
    buyBtn = add(Button::create(tr(98), {this, &ShopPanelBase::buy}, {.skin = "button"}), look_.buy);  // Buy
    tabs_ = add(TapBar::create({this, &ShopPanelBase::tapTab}, look_.tabs), look_.tabsPlace);
    tabs_->setTapItemSkin(look_.selectedTab, look_.unselectedTab);
    tabs_->setBarData({tr(261)});  // Store
}

// The type is set before the request because ask sends shopType_, and later swipes send the same
// one.
void ShopPanelBase::tapTab(int) {
    shopType_ = ConstantType::SHOP_TYPE_STORE;
    ask(1);
}

void ShopPanelBase::ask(int page) { ShopCGMessage::CG_SHOP_ITEM_LIST(shopType_, page); }

/// The cells are filled with the goods that came and laid on the page of their number; a page number beyond the
/// count places none.
void ShopPanelBase::showShopGoodsList(int page, int pageCount, const std::vector<ShopInfoData>& goods,
                                      const std::vector<Ref<CommonItem>>& items) {
    pageCount = std::max(pageCount, 0);
    // The flag is only raised here, never lowered, so its initial true still makes the pages when
    // the first count equals the pager's own.
    if (pageCount != pages_->pageCount()) rebuild_ = true;
    // The goods and placed_ must be in place before the cells are filled, as fillCell reads them
    // through itemAt.
    goods_ = goods;
    items_ = items;
    placed_ = page >= 1 && page <= pageCount;
    // Seven goods give ten cells on the phone, the last three empty, and seven on the tablet.
    cells_->setCount(look_.fixedCells != 0 ? look_.fixedCells : int(items.size()));
    // The flag is cleared before the rebuild starts, so a later reply with the same count keeps
    // the pages.
    if (std::exchange(rebuild_, false)) rebuildPages(pageCount);
    // Page 3 goes to index 2; -1 stands for no page.
    pages_->holdOnPage(*cells_, placed_ ? page - 1 : -1);
    // select leaves selected_ alone when the place has no goods, so it is reset first and no
    // choice from the former page survives.
    selected_ = 0;
    select(0);
}

void ShopPanelBase::rebuildPages(int count) {
    pages_->setVisible(count > 0);
    const Size size = look_.pages.size();
    // The size is captured by value because the pager keeps the maker after this local is gone.
    // The pages are made without cells, which are moved onto one of them later.
    pages_->resetList({count, {this, [size](int) -> Ref<Node> { return make<ShopItemPage>(size); }}});
}

Ref<ShopItem> ShopPanelBase::makeCell() {
    const auto cell = make<ShopItem>(Callback<void(int)>{this, &ShopPanelBase::select});
    // 80 * 0.75 makes a cell of 60, which leaves a gap of 6 at the tablet's pitch of 66.
    if (look_.fixedCells == 0) cell->setScale(cellScale);
    return cell;
}

void ShopPanelBase::fillCell(ShopItem& cell, int position) {
    // The remainder is the column and the whole quotient the row: on the phone position 7 is
    // column 2, row 1, placed at 18 + 180 = 198 and 8 + 90 = 98.
    cell.setPosition(look_.firstCell + Point{double(position % look_.columns) * look_.pitch.x,
                                             double(position / look_.columns) * look_.pitch.y});
    const std::size_t at = std::size_t(position);
    cell.setData(position, at < goods_.size() ? itemAt(position) : nullptr);
}

std::vector<Ref<ShopItem>> ShopPanelBase::cells() const {
    return cells_->parent() ? cells_->rows() : std::vector<Ref<ShopItem>>{};
}

Ref<ShopItem> ShopPanelBase::secondItem() const { return cells_->parent() ? cells_->row(secondCell_) : nullptr; }

// Null for a place without goods, which callers use as their bounds check before indexing goods_.
// A negative position becomes a huge unsigned number and fails the same test. The pointer is
// borrowed from items_ and must not be kept past the next reply.
const CommonItem* ShopPanelBase::itemAt(int position) const {
    const std::size_t at = std::size_t(position);
    return placed_ && at < items_.size() && at < goods_.size() ? items_[at].get() : nullptr;
}

void ShopPanelBase::select(int position) {
    const CommonItem* item = itemAt(position);
    if (!item) return clearDetail();
    // The old ring goes first, so the mark moves instead of spreading. The weak reference allows
    // for a cell that has since been destroyed.
    if (const auto before = ringed_.lock()) ColorUtil::removeColorRing(before);
    if (ShopItem* cell = cells_->row(position)) {
        ColorUtil::addColorRing(cell);
        ringed_ = cell;
    }
    setData(goods_[std::size_t(position)], *item);
    selected_ = position;
}

void ShopPanelBase::setData(const ShopInfoData& goods, const CommonItem& item) {
    // The name and quality carry tags and need setMarkup; the description and hint are set as
    // plain text.
    name_->setMarkup("<b>" + inQualityColor(item.name, item.rarity) + "</b>");
    quality_->setMarkup(qualityText(item));
    description_->setText(item.desc);
    hint_->setText(hintText(item));
    // The look decides the form of the price: an icon with the amount on the phone, a line of text
    // on the tablet.
    look_.showPrice(*this, goods.moneyType, goods.cost);
    picture_->setImagePath(PathProxy::getItemIcon(item.icon));
    picture_->setVisible(true);
}

// Clears both forms of the price, so it serves either look.
void ShopPanelBase::clearDetail() {
    for (TextField* field : {name_.get(), quality_.get(), description_.get(), price_.get(), hint_.get()})
        field->setText("");
    cost_->setVisible(false);
    picture_->setVisible(false);
}

void ShopPanelBase::showCoin(ShopPanelBase& panel, int moneyType, int cost) {
    const bool known = moneyType == ConstantType::MONEY_TYPE_JIN_BI || isDiamond(moneyType);
    panel.cost_->setVisible(known);
    if (!known) return;
    // The currency is given to a MoneyItem when it is made, so each choice makes a new one. The
    // old one must leave the panel first, or the two would lie over each other.
    panel.removeChild(panel.cost_);
    panel.cost_ = panel.add(
        make<MoneyItem>(isDiamond(moneyType) ? MoneyKind::Diamond : MoneyKind::Gold,
                        MoneyLook{.offset = {40, 2}, .size = panel.look_.textSize, .color = panel.look_.detailInk}),
        panel.look_.price.topLeft());
    panel.cost_->setAmount(cost);
}

/// "Price : 120Gold", the unit straight after the number.
void ShopPanelBase::writePrice(ShopPanelBase& panel, int moneyType, int cost) {
    const bool known = moneyType == ConstantType::MONEY_TYPE_JIN_BI || isDiamond(moneyType);
    // A money type that is neither gold nor diamonds leaves the line empty.
    panel.price_->setText(!known ? ""
                                 : tr(507) + " : " + std::to_string(cost) +          // Price
                                       (isDiamond(moneyType) ? tr(417) : tr(148)));  // Diamond; Gold
}

void ShopPanelBase::buy() {
    // Sends the goods' own id, not their position, and one piece for each tap; an empty place
    // sends nothing.
    if (itemAt(selected_)) ShopCGMessage::CG_SHOP_BUY(goods_[std::size_t(selected_)].id, 1);
}

// The cell index counts from 0, so 1 is the second cell. The base holds the look by reference, so
// it must outlive the panel, as this constant does.
ShopPanel::ShopPanel() : ShopPanelBase(phoneLook, 1) { ins = this; }

void ShopPanel::initContent() {
    gold_ =
        add(make<MoneyItem>(MoneyKind::Gold, MoneyLook{.offset = {40, 2}, .size = 22, .color = 0x000000}), phone::gold);
    diamonds_ = add(make<MoneyItem>(MoneyKind::Diamond, MoneyLook{.offset = {40, 2}, .size = 22, .color = 0x000000}),
                    phone::diamonds);
    // The balances are bound to the player's data instead of being read once. Without that data
    // they stay unbound.
    if (const auto& human = PlayerDataLocator::getInstance()->humanInfo) {
        BindingUtils::bindSetter({this, [this](int gold) { gold_->setText(StringUtil::getMoneyString(gold)); }},
                                 human->gold);
        BindingUtils::bindSetter(
            {this, [this](int diamonds) { diamonds_->setText(StringUtil::getMoneyString(diamonds)); }}, human->allBond);
    }
}

// Index 7 is the eighth cell, at column 3 of row 1: the end of the second row of four.
WebShopPanel::WebShopPanel() : ShopPanelBase(tabletLook, 7) { ins = this; }
