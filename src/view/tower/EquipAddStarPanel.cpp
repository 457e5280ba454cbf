/*
 * Lists the equipment of rarity 4 or more from one secretary or from the bag, and shows what the
 * server says a gold star would change and cost. A menu choice runs through clickMenu, which
 * collects slots in candidates_, then updatePages, which sizes the pager, then changeScene, which
 * fills the cells and may call selectItem. selectItem sends the question, and the answer comes
 * back later through starAdded to showEquipInfo, which fills the texts and sets the star button.
 * Cells and pages are reused, so the selection is remembered by uuid and the slots are looked up
 * again through itemAt. initPanel has to run before the rest, as it makes the controls they write
 * to.
 */
#include "view/tower/EquipAddStarPanel.h"

#include <algorithm>

#include "components/ButtonWithTips.h"
#include "components/DropDownMenu.h"
#include "components/GameImage.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "model/BagModelLocator.h"
#include "model/SecretaryModelLocator.h"
#include "net/message/c2s/SkyscraperCGMessage.h"
#include "net/message/s2c/SkyscraperGCMessage.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"
#include "resource/PathProxy.h"
#include "resource/SoundConfig.h"
#include "resource/SoundManager.h"
#include "shell/events/TowerEvents.h"
#include "utils/ColorUtil.h"
#include "utils/Joins.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/items/ItemPage.h"
#include "view/common/lists/ViewScrollHolder.h"

namespace {

constexpr const char* starSheet = "secretaryPropReplaceEffect";
constexpr int purple = 4;  // the least rarity that takes a gold star
constexpr int menuLimit = 11;
constexpr Color costGreen = 0x22AB37, itemMagenta = 0xFF00FF;
constexpr double columnGap = 10;
constexpr const char* rowEnd = "\n \n";  // each attribute row, then an empty line

// The panel keeps only a reference to its look, so these tables must live as long as the windows
// do; the deleted constructor for temporaries guards the same rule.
const EquipAddStarPanelBase::Look phoneStarLook{.background = "panel520_540Bg",
                                                .box = "blackRectBg",
                                                .cellFrame = "itemBlackBg",
                                                .buttonKind = ButtonType::HUHANG_BTN,
                                                .listBox = {20, 110, 480, 132},
                                                .infoBox = {20, 246, 480, 228},
                                                .menu = {30, 66},
                                                .menuTextSize = 22,
                                                .pager = {35, 118},
                                                .pagerWindow = {0, 0, 450, 115},
                                                .slipWidth = 150,
                                                .page = {370, 120},
                                                .cellSpace = 120,
                                                .name = {36, 250, 450, 30},
                                                .title = {36, 280, 450, 30},
                                                .before = {36, 310, 190},
                                                .arrows = {236, 310, 30},
                                                .after = {276, 310, 200},
                                                .cost = {36, 418, 450, 56},
                                                .noItem = {20, 156, 480, 40},
                                                .exchange = {40, 482},
                                                .starsAdd = {350, 482},
                                                .textSize = 24,
                                                .buttonSize = 20,
                                                .noItemSize = 24,
                                                .nameText = 20058,   // Name:
                                                .titleText = 20059,  // Effect:
                                                .effectOffset = {80, 220}};
// A menuTextSize of 0 makes initPanel skip setTextsize. The cells stand closer than on the phone:
// with a cellSpace of 68 they start at x 7, 75, 143 and 211, inside the pager window of 270.
const EquipAddStarPanelBase::Look tabletStarLook{.background = "web328_381PanelBg",
                                                 .box = "webBlackRectBg",
                                                 .cellFrame = "webItemIconBg",
                                                 .buttonKind = ButtonType::DEFAULT,
                                                 .listBox = {14, 74, 300, 100},
                                                 .infoBox = {14, 178, 300, 158},
                                                 .menu = {20, 44},
                                                 .menuTextSize = 0,
                                                 .pager = {29, 80},
                                                 .pagerWindow = {0, 0, 270, 90},
                                                 .slipWidth = 200,
                                                 .page = {380, 120},
                                                 .cellSpace = 68,
                                                 .name = {24, 182, 280, 18},
                                                 .title = {24, 202, 280, 18},
                                                 .before = {24, 222, 122},
                                                 .arrows = {152, 222, 16},
                                                 .after = {174, 222, 132},
                                                 .cost = {24, 292, 280, 40},
                                                 .noItem = {14, 110, 300, 26},
                                                 .exchange = {30, 344},
                                                 .starsAdd = {220, 344},
                                                 .textSize = 13,
                                                 .buttonSize = 0,
                                                 .noItemSize = 20,
                                                 .nameText = 20375,   // Name:
                                                 .titleText = 20376,  // Effect:
                                                 .effectOffset = {58, 165}};

}  // namespace

// The cell.

void EquipAddStarPanelBase::EquipUpgradeItem::build() {
    const Ref<Bitmap> frame = addPicture(this, frame_);
    icon_ = add(make<GameImage>(GameImageType::ITEM_ICON, true));
    // The icon is stretched to the frame's size, and stays hidden until setData gives the cell a
    // piece.
    icon_->setWidth(frame->width());
    icon_->setHeight(frame->height());
    icon_->setVisible(false);
}

// An emptied cell only hides its icon; the old picture stays loaded behind it. changeScene passes
// slot -1 together with a null item.
void EquipAddStarPanelBase::EquipUpgradeItem::setData(const Ref<const CommonItem>& item, int slot) {
    item_ = item;
    slot_ = slot;
    icon_->setVisible(bool(item));
    if (item) icon_->setImagePath(PathProxy::getItemIcon(item->icon));
}

void EquipAddStarPanelBase::EquipUpgradeItem::setRing(bool ringed) {
    ringed ? ColorUtil::addColorRing(this) : ColorUtil::removeColorRing(this);
}

void EquipAddStarPanelBase::EquipUpgradeItem::tapItem(Event&) {
    // Empty cells swallow the tap, so a tap can only select a cell that was filled.
    if (item_) onTap_(this);
}

// The window.

EquipAddStarPanel::EquipAddStarPanel() : EquipAddStarPanelBase(phoneStarLook) {}
WebEquipAddStarPanel::WebEquipAddStarPanel() : EquipAddStarPanelBase(tabletStarLook) {}

void EquipAddStarPanelBase::initPanel() {
    const Look& look = look_;
    initBackground(look.background);
    setTitle(tr("stars_add"));  // Upg.Star
    showCloseBtn();
    addFrame(this, look.box, look.listBox);
    addFrame(this, look.box, look.infoBox);
    pager = add(ViewScrollHolder::create({.pageWidth = look.pagerWindow.width,
                                          .dots = true,
                                          .onPage = {this, &EquipAddStarPanelBase::changeScene},
                                          .slipWidth = look.slipWidth,
                                          .window = look.pagerWindow}),
                look.pager);
    // No alignment is given the info: the text field's own, from the left. It stays white, as the box under it is
    // dark, and the text field's own black does not read on it.
    const Label text{.size = look.textSize, .color = 0xFFFFFF};
    Label lines = text;
    lines.multiline = true;
    nameLine = addLabel(this, "", look.name, {.size = look.textSize, .color = 0xFFFFFF, .markup = true});
    title_ = addLabel(this, "", look.title, text);
    beforeAttrs = addLabel(this, "", look.before, lines);
    arrows = addLabel(this, "", look.arrows, lines);
    afterAttrs = addLabel(this, "", look.after, lines);
    costLines =
        addLabel(this, "", look.cost, {.size = look.textSize, .color = 0xFFFFFF, .multiline = true, .markup = true});
    noItemText = addLabel(this, tr(339), look.noItem,
                          {.size = look.noItemSize, .color = 0xFFFFFF, .align = Align::Center});  // no equipment
    noItemText->setVisible(false);
    // This sends a request instead of opening a window directly; the server message of the
    // matching name is what the medal exchange window takes in its setData.
    exchange = add(Button::create(tr(63), {this, [] { SkyscraperCGMessage::CG_SKYSCRAPER_BUY_GOLD_STAR_PANNEL(); }},
                                  {.size = look.buttonSize, .kind = look.buttonKind}),
                   look.exchange);  // OK
    starsAdd = add(Button::create<ButtonWithTips>(tr("stars_add"), {this, &EquipAddStarPanelBase::starsAddTapped},
                                                  {.size = look.buttonSize, .kind = look.buttonKind}),
                   look.starsAdd);  // Upg.Star
    // The button stays off until showEquipInfo has an answer that allows the star.
    starsAdd->setEnable(false);
    effectHolder_ = add(make<Sprite>());
    // The holder lies where the cells and texts are, so it must not take touches meant for them.
    effectHolder_->setTouchable(false);
    effect_ = make<Effect>(effectHolder_);
    menu = add(DropDownMenu::create({this, &EquipAddStarPanelBase::clickMenu}, {.limit = menuLimit}), look.menu);
    if (look.menuTextSize > 0) menu->setTextsize(look.menuTextSize);
    // Loads the sheet ahead of time; playEffect still goes through the loader with a callback and
    // does not rely on this call having finished.
    CommonEffectPngResource::loadEffectResource(starSheet);
    NResponder::add(ApplicationCMD::GOLD_STAR_EQUIP_INFO, this, &EquipAddStarPanelBase::starAdded);
}

// Rebuilds the menu at each opening, since the secretaries may have changed. Entry i must stand
// for index i of secretaryIdList, and the bag comes last: with three secretaries the entries 0 to
// 2 are theirs and bagIndex_ is 3. With none, index 0 is the bag itself.
void EquipAddStarPanelBase::willShow() {
    initBackground(look_.background);
    const SecretaryModelLocator* secretaries = SecretaryModelLocator::getInstance();
    std::vector<std::string> entries;
    for (int i = 0; i < secretaries->secretaryNumber(); ++i) {
        const auto secretary = secretaries->getSecretaryData(i);
        // A missing secretary still gets an entry, though an empty one; skipping it would shift
        // all later positions away from their ids.
        entries.push_back(secretary ? secretary->name : std::string());
    }
    entries.push_back(tr(333));  // Unused
    bagIndex_ = int(entries.size()) - 1;
    // The bag is remembered by a flag and not by its index, because its index moves with the
    // number of secretaries.
    if (bagSelected_) {
        menuIndex_ = bagIndex_;
    } else {
        const auto& ids = secretaries->secretaryIdList();
        // The remembered index counts only if the same secretary id still stands at it. The size
        // check comes first so that a shortened list is not read past its end; on the first
        // opening secretaryId_ is empty and the choice falls to index 0.
        const bool stillThere =
            menuIndex_ < std::ssize(ids) && secretaryId_ && ids[std::size_t(menuIndex_)] == *secretaryId_;
        if (!stillThere) menuIndex_ = 0;
    }
    menu->setData(entries, menuIndex_);
    // Runs even when the choice is unchanged, so the list is collected anew and the selected piece
    // is asked about again.
    clickMenu(menuIndex_);
}

// Collects the slots for one menu entry. Clearing hasShownFirst_ lets changeScene select the first
// cell if the earlier selection is not on the page. bagSelected_ and secretaryId_ must be set
// before the filter below, because itemAt reads both.
void EquipAddStarPanelBase::clickMenu(int position) {
    hasShownFirst_ = false;
    menuIndex_ = position;
    const BagModelLocator* bag = BagModelLocator::getInstance();
    if (position == bagIndex_) {
        bagSelected_ = true;
        secretaryId_.reset();
        candidates_ = bag->getBagItemIndexArr();
    } else {
        bagSelected_ = false;
        secretaryId_ = SecretaryModelLocator::getInstance()->secretaryIdList().at(std::size_t(position));
        candidates_ = bag->getSecretaryEquipIndexArr(*secretaryId_);
    }
    // candidates_ keeps the original slot numbers, not positions in the filtered list, so itemAt
    // can still resolve them. Empty slots and rarities up to 3 drop out.
    std::erase_if(candidates_, [this](int slot) {
        const auto item = itemAt(slot);
        return !item || item->rarity < purple;
    });
    // updatePages goes first, as it may set currentPage_ back to 0, and the page passed to
    // changeScene has to be the new one.
    updatePages();
    changeScene(currentPage_);
}

// Needs secretaryId_ to be set whenever bagSelected_ is false; clickMenu keeps the two in step.
// Callers must be ready for null.
Ref<const CommonItem> EquipAddStarPanelBase::itemAt(int slot) const {
    const BagModelLocator* bag = BagModelLocator::getInstance();
    return bagSelected_ ? bag->bagDictionary().at(slot) : bag->getSecretaryEquip(*secretaryId_, slot);
}

void EquipAddStarPanelBase::updatePages() {
    // Rounds up: 8 pieces give (8 + 3) / 4 = 2 pages and 9 give 3. No pieces give 0, which is
    // raised to 1, so there is still a page of cells to work with.
    const int pages = std::max(1, (int(candidates_.size()) + perPage - 1) / perPage);
    // With the same number of pages the pager is left alone and currentPage_ stays in range;
    // changeScene then refills the existing cells. pageCount_ starts at 0, so the first call gets
    // past this line.
    if (pages == pageCount_) return;
    pageCount_ = pages;
    currentPage_ = 0;
    // While the flag is set changeScene returns at once, so a page reported during the reset does
    // not select or ask for anything; clickMenu calls changeScene itself afterwards.
    resetting_ = true;
    pager->resetList({pages, {this, &EquipAddStarPanelBase::newPage}});
    resetting_ = false;
}

// Makes a page of empty cells whatever its index; changeScene fills them when the page is shown.
// On the phone the cells start at x 7, 127, 247 and 367.
Ref<Node> EquipAddStarPanelBase::newPage(int) {
    const Look& look = look_;
    const auto page = make<ItemPage>(look.page.width, look.page.height);
    std::vector<Ref<EquipUpgradeItem>> cells;
    for (int i = 0; i < perPage; ++i) {
        const auto cell = make<EquipUpgradeItem>(
            look.cellFrame, Callback<void(EquipUpgradeItem*)>{this, &EquipAddStarPanelBase::selectItem});
        cell->setPosition(7 + i * look.cellSpace, 0);
        cells.push_back(cell);
    }
    page->setListData(cells);
    return page;
}

std::vector<EquipAddStarPanelBase::EquipUpgradeItem*> EquipAddStarPanelBase::shownCells() const {
    std::vector<EquipUpgradeItem*> cells;
    if (const auto page = pager->page<ItemPage>(currentPage_)) {
        // The cast holds because newPage puts nothing but EquipUpgradeItem into a page. If the
        // pager has no such page, the result is empty and callers must cope with that.
        for (const auto& node : page->itemArr) cells.push_back(static_cast<EquipUpgradeItem*>(node.get()));
    }
    return cells;
}

// Fills the cells of one page and settles which is selected. Texts and button are reset first,
// since they belong to the piece shown before.
void EquipAddStarPanelBase::changeScene(int page) {
    if (resetting_) return;
    clearInfo();
    starsAdd->setEnable(false);
    // shownCells reads currentPage_, so it must be set before the next line.
    currentPage_ = page;
    const std::vector<EquipUpgradeItem*> cells = shownCells();
    bool anyItem = false;
    EquipUpgradeItem* again = nullptr;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // With 10 candidates, page 2 starts at 8: its cells 0 and 1 take the candidates 8 and 9,
        // and cells 2 and 3 get slot -1 and are emptied.
        const std::size_t at = std::size_t(page * perPage) + i;
        const int slot = at < candidates_.size() ? candidates_[at] : -1;
        const auto item = slot >= 0 ? itemAt(slot) : nullptr;
        cells[i]->setData(item, slot);
        cells[i]->setRing(false);
        anyItem = anyItem || item;
        if (item && !selectedUuid_.empty() && item->uuid == selectedUuid_) again = cells[i];
    }
    // The piece selected before wins if it is on this page. Otherwise the first cell is taken, but
    // only on the first fill after a menu choice. A later page turn selects nothing, yet
    // selectedUuid_ is kept, so turning back rings the piece again.
    if (again) {
        selectItem(again);
    } else if (!hasShownFirst_ && !cells.empty() && cells[0]->data()) {
        selectItem(cells[0]);
    } else {
        selectedCell_ = nullptr;
    }
    hasShownFirst_ = true;
    // With no piece on the page the uuid is forgotten too, which leaves starsAddTapped nothing to
    // send.
    if (!anyItem) {
        selectedCell_ = nullptr;
        selectedUuid_.clear();
    }
    pager->setVisible(anyItem);
    noItemText->setVisible(!anyItem);
}

void EquipAddStarPanelBase::selectItem(EquipUpgradeItem* cell) {
    clearInfo();
    // The old ring must go before the new one is set: when the same cell is selected again, the
    // opposite order would leave it without a ring.
    if (selectedCell_) selectedCell_->setRing(false);
    cell->setRing(true);
    selectedCell_ = cell;
    const auto item = itemAt(cell->bagIndex());
    if (item) {
        noItemText->setVisible(false);
        // Moving to another piece gives up the wait for a star's answer, so an answer about the
        // earlier piece arriving late does not play the effect. Selecting the same piece again
        // keeps the wait.
        if (item->uuid != starSentFor_) starSentFor_.clear();
        selectedUuid_ = item->uuid;
        SkyscraperCGMessage::CG_SKYSCRAPER_EQUIP_UPDATE_GOLD_STAR_INFO(item->uuid);
    }
    // Only x follows the cell, as all cells sit at y 0 in their page. For the phone's third cell
    // this gives 247 + 80 = 327, and y 220.
    effectHolder_->setPosition(cell->x() + look_.effectOffset.x, look_.effectOffset.y);
}

// Blanks the texts only; the star button keeps its state, which changeScene and showEquipInfo set.
void EquipAddStarPanelBase::clearInfo() {
    for (TextField* field : {nameLine.get(), title_.get(), beforeAttrs.get(), arrows.get(), afterAttrs.get()}) {
        field->setText("");
    }
    costLines->setMarkup("");
}

void EquipAddStarPanelBase::starAdded(const gc::GC_SKYSCRAPER_EQUIP_UPDATE_GOLD_STAR_INFO& message) {
    showEquipInfo(message.item);
}

void EquipAddStarPanelBase::showEquipInfo(const UpdateGoldStarItemInfoData& info) {
    const Look& look = look_;
    info_ = info;
    // Any value but 1 turns the button off and makes the server's reason its tip.
    const bool allowed = info.canUpdateStar == 1;
    starsAdd->setEnable(allowed);
    starsAdd->tipsMsgInfo = allowed ? std::string() : info.unUpdateDesc;
    // The name goes into a markup field, so it is escaped before the quality colouring is put
    // around it.
    nameLine->setMarkup(tr(look.nameText) +
                        StringUtil::getMingGeQualityName(info.rarity, escapeMarkup(info.name), look.textSize));
    title_->setText(tr(look.titleText));
    std::string before, middle, after;
    // The three columns are separate text fields that line up only because each adds exactly one
    // rowEnd per attribute. If afterBaseAttrs is shorter, the right column gets an empty row; at
    // full stars the middle one does.
    for (std::size_t i = 0; i < info.baseAttrs.size(); ++i) {
        const AttrDescBaseData& now = info.baseAttrs[i];
        before += StringUtil::getAttrNameByKey(now.key) + now.mainValue + rowEnd;
        middle += std::string(info.fullStar != 0 ? "" : "→") + rowEnd;
        if (i < info.afterBaseAttrs.size()) {
            const AttrDescBaseData& next = info.afterBaseAttrs[i];
            after += StringUtil::getAttrNameByKey(next.key) + next.mainValue;
        }
        after += rowEnd;
    }
    beforeAttrs->setText(before);
    arrows->setText(middle);
    afterAttrs->setText(after);
    // The outer columns are set against the arrows, and only once the texts are in, as their
    // widths count here. On the phone, a left column 100 wide goes to 236 - 10 - 100 = 126.
    beforeAttrs->setX(arrows->x() - columnGap - beforeAttrs->width());
    afterAttrs->setX(arrows->x() + arrows->width() + columnGap);
    costLines->setMarkup(Joins::words(tr(350), colored(std::to_string(info.updateStarCostMoney), costGreen)) + "<br>" +
                         tr(5933) +
                         colored(escapeMarkup(info.updateStarCostItemName), itemMagenta));  // Cost Gold: Needed:
    // Only the answer about the piece that the star was asked for celebrates it.
    if (!starSentFor_.empty() && info.uuid == starSentFor_) {
        // Cleared before the effect plays, so a further answer about the same piece does not
        // celebrate the same star twice.
        starSentFor_.clear();
        playEffect();
    }
}

// The picture is fetched and shown in the loader's callback, when the sheet is there to take it
// from; the sound is started without waiting for that.
void EquipAddStarPanelBase::playEffect() {
    CommonEffectPngResource::loadEffectResource(starSheet,
                                                {this, [this] {
                                                     effect_->setSource(CommonEffectPngResource::getEffect(starSheet));
                                                     effect_->show();
                                                 }});
    SoundManager::playAudio(SoundConfig::EQUIP_UPGRADE);
}

void EquipAddStarPanelBase::starsAddTapped() {
    // Checks the state again, so a tap that reaches the button while it is off sends nothing.
    if (!starsAdd->enable() || selectedUuid_.empty()) return;
    // Noted before sending, so that showEquipInfo can match the answer to this piece.
    starSentFor_ = selectedUuid_;
    SkyscraperCGMessage::CG_SKYSCRAPER_UPDATE_GOLD_STAR(selectedUuid_);
}
