/*
 * Runs the body of the formation editor: a strip of formations, the slots of the one shown, its
 * details and a strip of secretaries' heads. A tap, a drop or the default button sends a request
 * and awaitAnswer masks the screen; the next GC_SHOW_ARRAY_PANEL passes through arrived to
 * setData, which redraws the whole sheet and emits drawn. currentId_ comes from that answer and is
 * the formation that later requests refer to. Both strips are paged: their pages are built on
 * demand and refilled in place while the page count stays the same.
 */
#include "view/formation/FormationSheet.h"

#include "components/Button.h"
#include "lang/Texts.h"
#include "model/SecretaryModelLocator.h"
#include "net/MessageType.h"
#include "net/message/c2s/ArrayCGMessage.h"
#include "net/message/s2c/ArrayGCMessage.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "shell/NResponder.h"
#include "shell/events/FormationEvents.h"
#include "shell/events/SecretaryEvents.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/lists/ViewScrollHolder.h"
#include "view/common/prompts/PromptInfo.h"
#include "view/common/tips/TipsPanel.h"
#include "view/formation/BuzhenSecretaryItemGrid.h"
#include "view/formation/IZhenxingUpgrade.h"
#include "view/formation/SecretaryFormationChoices.h"
#include "view/formation/ZhenXingItem.h"
#include "view/formation/ZhenxingItemGrid.h"

namespace {

constexpr int upgradeText = 272, defaultText = 264;  // Upgrade, Default
constexpr int noFreeSecretaryText = 20126;           // Recruit secretary before deploying
// Sent as the target position when a head leaves the formation.
constexpr int offTheFormation = -1;

int perPage(const FormationSheet::Strip& strip) { return strip.columns * strip.rows; }

Point cellPlace(const FormationSheet::Strip& strip, int cell) {
    // Cells run left to right, then down. With four columns 136 apart, cell 2 lies 272 to the
    // right of the first, and cell 5 would be in the second column of the second row.
    return strip.first + Point{strip.step.x * (cell % strip.columns), strip.step.y * (cell / strip.columns)};
}

/// Lets the page of the strip take the swipes across its cells, the room between them too: over the page's own size
/// where the strip gives one, else over the window's width down to the cells' foot, the dots below staying clear.
void takeSwipes(Sprite* page, const FormationSheet::Strip& strip) {
    // Without a page size the height is read from the children present at this moment, so cells
    // that should count must already be on the page.
    const Size area = strip.page.width > 0 ? strip.page : Size{strip.window.width, page->localBounds().bottom()};
    // The fill has zero alpha: it gives the page an area without showing. It belongs to the page's
    // own graphics and is no child, so child numbers still equal cell numbers.
    page->graphics().beginFill(0, 0).drawRect(0, 0, area.width, area.height).endFill();
}

template <class Cell>
Cell* cellOf(Node* page, int cell) {
    // Null if the page is no Sprite, has fewer children or holds another type at that place; the
    // callers skip such a cell.
    const auto sprite = cast<Sprite>(page);
    return sprite && cell < sprite->numChildren() ? cast<Cell>(sprite->childAt(cell)).get() : nullptr;
}

}  // namespace

void FormationSheet::build() {
    const Strip& tactics = look_.formations;
    formationPager_ = add(ViewScrollHolder::create({.pageWidth = tactics.pageWidth,
                                                    .dots = true,
                                                    .onPage = {this, &FormationSheet::fillFormationPage},
                                                    .slipWidth = tactics.slipWidth,
                                                    .window = {0, 0, tactics.window.width, tactics.window.height}}),
                          tactics.window.topLeft());
    formationPager_->buttomBarPostionYOffset = tactics.dots;
    const auto ground = addPicture(this, look_.gridBackground, look_.grid.topLeft());
    ground->setWidth(look_.grid.width);
    ground->setHeight(look_.grid.height);
    addSlots();
    const Label name{.size = look_.nameSize(), .color = 0xFFE08A, .align = Align::Center};
    name_ = addLabel(this, "", look_.name, name);
    const Label effect{.size = look_.effectSize(), .color = 0xFFFFFF, .multiline = true};
    effect_ = addLabel(this, "", look_.effect, effect);
    const ButtonOptions buttons{.skin = look_.buttonSkin};
    upgradeButton =
        add(Button::create(tr(upgradeText), {this, &FormationSheet::upgrade}, buttons), look_.upgrade);  // Upgrade
    defaultButton = add(Button::create(tr(defaultText), {this, &FormationSheet::setDefault}, buttons),
                        look_.setDefault);  // Default
    // Both buttons stay off until an answer supplies a formation for them to act on.
    upgradeButton->setEnable(false);
    defaultButton->setEnable(false);

    const Strip& heads = look_.heads;
    headPager_ = add(ViewScrollHolder::create({.pageWidth = heads.pageWidth,
                                               .dots = true,
                                               .onPage = {this, &FormationSheet::fillHeadPage},
                                               .slipWidth = heads.slipWidth,
                                               .window = {0, 0, heads.window.width, heads.window.height}}),
                     heads.window.topLeft());
    headPager_->buttomBarPostionYOffset = heads.dots;
    // In this mode a single page's worth of heads is created and travels between the pages;
    // otherwise the list stays empty and makeHeadPage gives each page its own.
    for (int cell = 0; look_.headsMoveWithThePage && cell < perPage(heads); ++cell) movingHeads_.push_back(newHead());
    // Listening starts last, because the handlers use the pagers, slots and buttons made above.
    NResponder::add(ApplicationCMD::BUZHEN_PANEL_INFO, this, &FormationSheet::arrived);
    NResponder::add(ApplicationCMD::SECRETARY_NUM_CHANGED, this, &FormationSheet::secretariesChanged);
}

void FormationSheet::addSlots() {
    for (int cell = 0; cell < slotCount; ++cell) {
        // The place on screen and the position in the server's lists differ; this table maps the
        // first to the second.
        const int position = positionOfSlot.at(std::size_t(cell));
        // On the phone, cell 4 is column 1 of row 1 and so lies at (163, 393).
        const Point place{look_.firstSlot.x + look_.slotStep.x * (cell % 3),
                          look_.firstSlot.y + look_.slotStep.y * (cell / 3)};
        const auto slot = add(make<ZhenxingItemGrid>(Callback<void(Item*)>(this, &FormationSheet::headDropped)), place);
        slot->index = cell;
        slot->positonIndex = position;
        // Stored by position, not by cell, so that drawFormation can walk the server's lists
        // directly.
        slots_.at(std::size_t(position)) = slot;
    }
}

void FormationSheet::arrived(const gc::GC_SHOW_ARRAY_PANEL& answer) {
    setData(answer);
    TipsPanel::getInstance()->hide();
}

void FormationSheet::setData(const gc::GC_SHOW_ARRAY_PANEL& answer) {
    // An answer without a formation changes nothing: the old drawing stays and drawn is not
    // emitted.
    if (!answer.shown) return;
    // Goes first because it sets currentId_, which drawFormations compares to mark the selected
    // entry.
    drawFormation(*answer.shown);
    drawFormations(answer.formations);
    drawHeads();
    answered_ = true;
    int placed = 0;
    // A zero id is an empty position, and each comparison adds 0 or 1: the ids 12, 0, 30 count as
    // 2.
    for (const Long& id : answer.shown->secretaryIdList) placed += id != Long();
    // Emitted last, so a listener that asks for the first empty slot or free secretary finds the
    // new state.
    drawn.emit(placed);
}

// The grid, the name and the effect.

void FormationSheet::drawFormation(const DetailArrayData& shown) {
    markSlot(nullptr);
    currentId_ = shown.arrayId;
    // A formation that is already the default cannot be set again.
    defaultButton->setEnable(shown.isDefault != 1);
    // A list that is short leaves the missing positions closed.
    for (int position = 0; position < slotCount; ++position) {
        const auto at = std::size_t(position);
        const Long id = at < shown.secretaryIdList.size() ? shown.secretaryIdList[at] : Long();
        const int open = at < shown.indexOpenFlag.size() ? shown.indexOpenFlag[at] : 0;
        slot(position)->setData(id, open, shown.arrayId);
    }
    name_->setText(shown.arrayName);
    const bool upgradable = shown.nextLevel != 0;
    // A next level of 0 means there is none. The old upgrade_ values then remain, but the button
    // is disabled below and they are not used.
    if (upgradable) upgrade_ = {shown.nextLevel, shown.nextSecretaryNum, shown.requireCompanyLevel, shown.requireExp};
    effect_->setText(upgradable ? shown.arrayDesc + look_.effectBreak + look_.nextLevel(shown) : shown.arrayDesc);
    upgradeButton->setEnable(upgradable);
}

void FormationSheet::markSlot(const ZhenxingItemGrid* chosen) {
    // At most one slot ends up marked, and null clears them all since no slot equals it.
    for (const auto& slot : slots_) slot->setSelected(slot == chosen);
}

Ref<ZhenxingItemGrid> FormationSheet::firstEmptyItem() const {
    // Follows the cells as they appear on screen, not the order of the server's positions.
    for (const int position : positionOfSlot) {
        if (slot(position)->isGridOpen() && slot(position)->isEmpty()) return slot(position);
    }
    return nullptr;
}

// The list of formations.

void FormationSheet::drawFormations(const std::vector<SimpleArrayData>& formations) {
    formations_ = formations;
    const int pages = pagesFor(formations_.size(), perPage(look_.formations));
    // The strip is rebuilt only when the number of pages changes; otherwise the same pages are
    // refilled and the player keeps his place.
    if (std::exchange(formationPages_, pages) != pages) {
        formationPager_->resetList({pages, {this, &FormationSheet::makeFormationPage}});
    }
    fillFormationPage(formationPager_->currentIndex());
}

Ref<Node> FormationSheet::makeFormationPage(int page) {
    const auto holder = make<Sprite>();
    for (int cell = 0; cell < perPage(look_.formations); ++cell) {
        // An entry starts without a formation; filling the page gives it an index.
        const auto entry = holder->add(make<ZhenXingItem>(-1), cellPlace(look_.formations, cell));
        entry->clickFunction = {this, &FormationSheet::tapFormation};
    }
    takeSwipes(holder, look_.formations);
    // Fills the holder directly, as the pager does not have this page until the function returns.
    fillFormationPageNode(holder, page);
    return holder;
}

void FormationSheet::fillFormationPage(int page) {
    // The pager may not have built the page yet; it is then filled when it is made.
    if (const auto holder = formationPager_->page(page)) fillFormationPageNode(holder, page);
}

void FormationSheet::fillFormationPageNode(Node* holder, int page) {
    for (int cell = 0; cell < perPage(look_.formations); ++cell) {
        ZhenXingItem* entry = cellOf<ZhenXingItem>(holder, cell);
        if (!entry) continue;
        // With four to a page, cell 1 of page 2 is formation 9, counted from 0.
        const int index = page * perPage(look_.formations) + cell;
        const bool shown = index < std::ssize(formations_);
        // On the last page the spare entries get -1, which tapFormation rejects.
        entry->setIndex(shown ? index : -1);
        if (shown) entry->setData(formations_[std::size_t(index)]);
        entry->setSelected(shown && formations_[std::size_t(index)].arrayId == currentId_);
    }
}

std::vector<Ref<ZhenXingItem>> FormationSheet::shownFormations() const {
    std::vector<Ref<ZhenXingItem>> shown;
    const auto holder = formationPager_->page(formationPager_->currentIndex());
    for (int cell = 0; cell < perPage(look_.formations); ++cell) {
        // Covers the whole current page, including spare entries that stand for no formation.
        if (ZhenXingItem* entry = cellOf<ZhenXingItem>(holder, cell)) shown.emplace_back(entry);
    }
    return shown;
}

void FormationSheet::tapFormation(int index) {
    if (index < 0 || index >= std::ssize(formations_)) return;
    const int id = formations_[std::size_t(index)].arrayId;
    // The formation is already shown, so no request is sent and no mask raised.
    if (id == currentId_) return;
    // The strip and grid keep showing the old formation until the answer arrives.
    ArrayCGMessage::CG_SHOW_ARRAY_PANEL(id);
    awaitAnswer();
}

// The secretaries' heads.

void FormationSheet::drawHeads() {
    const int pages =
        pagesFor(std::size_t(SecretaryModelLocator::getInstance()->secretaryNumber()), perPage(look_.heads));
    if (std::exchange(headPages_, pages) != pages) {
        headPager_->resetList({pages, {this, &FormationSheet::makeHeadPage}});
    }
    fillHeadPage(headPager_->currentIndex());
}

void FormationSheet::secretariesChanged() {
    // Before the first answer no heads are drawn; setData will draw them from the model as it is
    // then.
    if (!answered_) return;
    // No page count equals -1, so drawHeads rebuilds the strip even if the number of pages is
    // unchanged.
    headPages_ = -1;
    drawHeads();
}

Ref<BuzhenSecretaryItemGrid> FormationSheet::newHead() {
    return make<BuzhenSecretaryItemGrid>(SecretaryItem::Pressed(this, &FormationSheet::pressHead));
}

Ref<Node> FormationSheet::makeHeadPage(int page) {
    const auto holder = make<Sprite>();
    // When the heads move with the page, a new page stays bare until fillHeadPage brings them to
    // it.
    for (int cell = 0; !look_.headsMoveWithThePage && cell < perPage(look_.heads); ++cell)
        holder->add(newHead(), cellPlace(look_.heads, cell));
    takeSwipes(holder, look_.heads);
    if (!look_.headsMoveWithThePage) fillHeadPageNode(holder, page);
    return holder;
}

void FormationSheet::fillHeadPage(int page) {
    const auto holder = headPager_->page<Sprite>(page);
    if (!holder) return;
    // The heads leave the page that showed them before, in their order.
    for (std::size_t cell = 0; cell < movingHeads_.size(); ++cell)
        holder->add(movingHeads_[cell], cellPlace(look_.heads, int(cell)));
    // Runs after the moving heads have joined this page, since the filling looks for them among
    // its children.
    fillHeadPageNode(holder, page);
}

void FormationSheet::fillHeadPageNode(Node* holder, int page) {
    const SecretaryModelLocator* secretaries = SecretaryModelLocator::getInstance();
    const auto& ids = secretaries->secretaryIdList();
    for (int cell = 0; cell < perPage(look_.heads); ++cell) {
        BuzhenSecretaryItemGrid* head = cellOf<BuzhenSecretaryItemGrid>(holder, cell);
        if (!head) continue;
        const int index = page * perPage(look_.heads) + cell;
        // Cells are reused for other secretaries, so a mark from an earlier press must not carry
        // over.
        head->setSelected(false);
        // Null both past the end of the list and for an id the model has no record of; either way
        // the cell is emptied.
        const auto secretary = index < std::ssize(ids) ? secretaries->getSecretary(ids[std::size_t(index)]) : nullptr;
        if (!secretary) {
            head->clear();
            continue;
        }
        // The place in the model's whole list, not in the page: cell 2 of page 1 is 6 with four to
        // a page. pressHead finds the pressed head by it.
        head->index = index;
        head->setData(secretary->id, secretary->secretaryPhotoId);
    }
}

void FormationSheet::pressHead(const SecretaryData* secretary, int index) {
    if (!secretary) return;
    const ZhenxingItemGrid* holding = nullptr;
    for (const auto& slot : slots_) {
        // An empty slot is passed over before its head is read, and the first match wins.
        if (!holding && !slot->isEmpty() && slot->secretaryItem()->secretaryId() == secretary->id) holding = slot;
    }
    // If the secretary is not on the formation, holding is null and this clears an earlier mark.
    markSlot(holding);
    const auto holder = headPager_->page(headPager_->currentIndex());
    for (int cell = 0; cell < perPage(look_.heads); ++cell) {
        // An emptied cell keeps its old index, so the test for an item stops it from being marked
        // in place of a real head.
        if (BuzhenSecretaryItemGrid* head = cellOf<BuzhenSecretaryItemGrid>(holder, cell))
            head->setSelected(head->getItem() && head->index == index);
    }
}

Ref<BuzhenSecretaryItemGrid> FormationSheet::firstFreeSecretary() const {
    // Searches the first page, whichever page is showing. Before build there is no pager, and the
    // loop is skipped.
    const auto holder = headPager_ ? headPager_->page(0) : nullptr;
    for (int cell = 0; holder && cell < perPage(look_.heads); ++cell) {
        BuzhenSecretaryItemGrid* head = cellOf<BuzhenSecretaryItemGrid>(holder, cell);
        if (!head || !head->getItem()) continue;
        const auto id = head->secretaryItem()->secretaryId();
        // A secretary counts as free if no slot of the formation now shown holds her; other
        // formations are not considered.
        const bool placed = std::ranges::any_of(
            slots_, [&](const auto& slot) { return !slot->isEmpty() && slot->secretaryItem()->secretaryId() == id; });
        if (!placed) return head;
    }
    // Finding nobody has a visible effect: the caller gets null and the player sees this prompt.
    PromptInfo::showContent(tr(noFreeSecretaryText));  // Recruit secretary before deploying
    return nullptr;
}

// What the player does.

/// A slot's head let go outside the grid leaves the formation; on a slot, the slot has already sent the move.
void FormationSheet::headDropped(Item* head) {
    const auto dragged = cast<ISecretaryHead>(head);
    const std::optional<Long> id = dragged ? dragged->secretaryId() : std::nullopt;
    // The grid is given in the sheet's coordinates, so the pointer is converted first. On the
    // phone it spans x 55 to 361 and y 285 to 591: a drop at (200, 400) stops here, one at (400,
    // 400) goes on.
    if (!id || look_.grid.contains(globalToLocal(Stage::instance()->pointerPosition()))) return;
    const SecretaryModelLocator* secretaries = SecretaryModelLocator::getInstance();
    // The model's copy of the default formation would still hold the secretary, so it is dropped
    // when that formation is the one being changed.
    if (const auto formation = secretaries->defaultArray(); formation && formation->arrayId == currentId_)
        SecretaryModelLocator::FormationChoices().dropDefaultArray();
    ArrayCGMessage::CG_MOVE_SECRETARY_IN_ARRAY(*id, currentId_, offTheFormation);
    awaitAnswer();
}

/// The next answer then becomes the default.
void FormationSheet::setDefault() {
    // Dropped before the request, so that the answer finds the place of the default vacant.
    SecretaryModelLocator::FormationChoices().dropDefaultArray();
    ArrayCGMessage::CG_SET_DEFAULT_ARRAY(currentId_);
    awaitAnswer();
}

void FormationSheet::upgrade() {
    // Sends nothing itself: the prompt receives the requirements that drawFormation saved from the
    // last answer with a next level.
    const auto prompt =
        PanelManager::getInstance()->showPromptPanel<IZhenxingUpgrade>(PanelType::PANEL_ZHENXING_UPGRADE);
    if (prompt)
        prompt->setData(currentId_, upgrade_.nextLevel, upgrade_.members, upgrade_.companyLevel, upgrade_.practice);
}

void FormationSheet::awaitAnswer() {
    // Requests to show a formation, move a secretary off and set the default all wait for this
    // same message, which redraws the sheet.
    MaskLoading::awaitReply(MaskLoadingType::BUZHEN_INIT_DATA_PROGRESS, {MessageType::GC_SHOW_ARRAY_PANEL});
}
