/*
 * Shows the bag's equipment as a grid of cells on swipeable pages, on behalf of one secretary at a
 * time. openFor stores her id, shows the page and refills it; hide drops the id again. The paging
 * base gets its cells from makeCell and fills them through fillCell. Each cell holds its own piece
 * but reaches back to the page for the selection and the secretary's id, and sends its use and
 * sell requests itself.
 */
#include "view/secretary/WebSecretaryBagInfo.h"

#include "components/Button.h"
#include "components/GameImage.h"
#include "lang/Texts.h"
#include "model/SecretaryModelLocator.h"
#include "net/message/c2s/ItemCGMessage.h"
#include "net/message/data/CommonItem.h"
#include "resource/PathProxy.h"
#include "view/common/Labels.h"
#include "view/common/prompts/InfoSurePanel.h"
#include "view/common/prompts/PromptInfo.h"
#include "view/common/tips/TipsContent.h"
#include "view/common/tips/TipsPanel.h"
#include "view/secretary/SecretaryEquipItem.h"

namespace {

constexpr Rect bounds{0, 0, 238, 363}, iconBox{2, 2, 50, 50};
constexpr Point closePlace{198, 4}, pagesPlace{15, 48}, firstCell{10, 4}, tipAnchor{50, 60};
// Twelve cells make a page. The last column starts at 10 + 2 * 67 = 144 and its icon ends at 196,
// inside the page's width of 208; the last row's icon ends at 4 + 3 * 67 + 52 = 257, inside 300.
constexpr int columns = 3, rows = 4, tipWidth = 210;
constexpr double cellStep = 67;

constexpr EquipmentPages::Look webSecretaryBagInfoLook{
    .page = {208, 300}, .window = {0, 0, 208, 300}, .slipWidth = 50, .cellsAPage = columns * rows};

}  // namespace

// One cell of the grid. A null piece_ means an empty cell, which stays in place without an icon
// and ignores taps, tips and use.
class WebSecretaryBagInfo::BagItem final : public Sprite, public IComponentTouch, public ITips {
public:
    explicit BagItem(WebSecretaryBagInfo* page) : page_(page) {}

    void build() override {
        addPicture(this, "webItemIconBg");
        icon_ = add(make<GameImage>(GameImageType::ITEM_ICON, true), iconBox.topLeft());
        icon_->setWidth(iconBox.width);
        icon_->setHeight(iconBox.height);
        on(EventType::DoubleClick).connect(this, [this](Event&) {
            use();
            TipsPanel::getInstance()->hide();
        });
    }

    void setData(const CommonItem* piece) {
        piece_ = piece;
        setName(piece ? piece->name : "");
        icon_->setVisible(piece != nullptr);
        if (piece) icon_->setImagePath(PathProxy::getItemIcon(piece->icon));
    }

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override {
        if (piece_) page_->select(this);
    }
    bool isEventTerminator() const override { return false; }  // cells cover most of a page, which must still swipe

    void showTips(Event&) override {
        if (!piece_ || !page_->useSecretaryId_) return;
        // She may have no record in the model, in which case the tips are written for level 0.
        const auto wearer = SecretaryModelLocator::getInstance()->getSecretary(*page_->useSecretaryId_);
        compareWithWorn(*piece_, *page_->useSecretaryId_, tipWidth);
        TipsPanel::getInstance()->showXuanYaoTips(
            TipsContent::getEquipTipsHtmlString(piece_, wearer ? wearer->level : 0), localToGlobal(tipAnchor),
            {.width = tipWidth, .left = {this, &BagItem::use}, .right = {this, &BagItem::sell}});
    }

private:
    void use() {
        if (piece_ && page_->useSecretaryId_)
            ItemCGMessage::CG_USE_ITEM(piece_->bagId, piece_->index, *page_->useSecretaryId_);
    }

    void sell() {
        if (!piece_) return PromptInfo::showContent(tr(238));  // Choose the item to be sold!
        // Bag and cell are copied now, because this cell may be refilled with another piece before
        // the player confirms a quantity.
        const auto sell = [bag = s16(piece_->bagId), cell = s16(piece_->index)](int quantity) {
            ItemCGMessage::CG_SELL_ITEM(bag, cell, quantity);
        };
        if (const auto prompt = InfoSurePanelBase::open()) prompt->askSellEquip(*piece_, {this, sell});
    }

    // Weak, since the page owns its cells through cells_ and a strong reference back would keep
    // both alive.
    Weak<WebSecretaryBagInfo> page_;
    Ref<const CommonItem> piece_;
    Ref<GameImage> icon_;
};

WebSecretaryBagInfo::WebSecretaryBagInfo() : EquipmentPages(webSecretaryBagInfoLook) {}

void WebSecretaryBagInfo::build() {
    EquipmentPages::build();
    // The dark ground lets some light through, so it needs a backing that hides the list.
    addFrame(this, "webEmployeeBarBg", bounds);
    addFrame(this, "webBlackRectBg", bounds);
    add(Button::create("", {this, &WebSecretaryBagInfo::hide}, {.skin = "webPanelClose"}), closePlace);
    // Added after both frames so that the pages draw above them.
    add(pager_, pagesPlace);
}

// Defaulted here because BagItem is only declared in the header and is complete from this file on.
WebSecretaryBagInfo::~WebSecretaryBagInfo() = default;

void WebSecretaryBagInfo::openFor(Long secretaryId) {
    useSecretaryId_ = secretaryId;
    setVisible(true);
    refreshBagItems();
}

void WebSecretaryBagInfo::hide() {
    // Without an id, a cell's use and showTips do nothing, even if an event still reaches them.
    useSecretaryId_.reset();
    setVisible(false);
}

void WebSecretaryBagInfo::refreshBagItems() {
    // The selection goes first, or its ring would stay on a cell that may now hold a different
    // piece.
    select(nullptr);
    EquipmentPages::refreshBagItems();
}

// Cells fill row by row: position 7 gives column 1, row 2, and so the place (10 + 67, 4 + 134) =
// (77, 138). The cell is also appended to cells_, where fillCell finds it by order of creation.
Ref<Node> WebSecretaryBagInfo::makeCell(int positionOnPage) {
    const int column = positionOnPage % columns, row = positionOnPage / columns;
    const auto cell = cells_.emplace_back(make<BagItem>(this));
    cell->setPosition(firstCell + Point{column * cellStep, row * cellStep});
    return cell;
}

void WebSecretaryBagInfo::fillCell(int position, const CommonItem* piece) { cells_.at(position)->setData(piece); }

void WebSecretaryBagInfo::select(BagItem* cell) {
    if (selected_) ColorUtil::removeColorRing(selected_);
    selected_ = cell;
    if (cell) ColorUtil::addColorRing(cell);
}
