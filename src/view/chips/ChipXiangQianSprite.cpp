/*
 * Shows one owner's equipment, the four chip slots of the chosen piece and the chips that can go
 * into them, on the phone and on the tablet. The base class keeps the owner and the address of the
 * chosen piece, its bag, index and wearer, and the two trees differ in a Look and in how they list
 * the equipment. Choosing an owner fills the list and selects a piece; chooseEquipment() then asks
 * the server for its chips, and refreshEquipChips() fills the slots from the answer. Drags and
 * taps on locks merely send requests that carry the address, so it must be set before them.
 */
#include "view/chips/ChipXiangQianSprite.h"

#include "components/DeviceLook.h"
#include "components/DropDownMenu.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "model/BagModelLocator.h"
#include "model/ChipModelLocator.h"
#include "model/SecretaryModelLocator.h"
#include "net/message/c2s/ChipCGMessage.h"
#include "net/message/data/SecretaryData.h"
#include "net/message/s2c/ChipGCMessage.h"
#include "platform/display/Shape.h"
#include "shell/constants/ConstantType.h"
#include "shell/events/ChipEvents.h"
#include "shell/touch/CursorManager.h"
#include "utils/ColorUtil.h"
#include "utils/FilterUtil.h"
#include "utils/StringUtil.h"
#include "view/chips/ChipBagLooks.h"
#include "view/chips/ChipChoices.h"
#include "view/chips/ChipItem.h"
#include "view/chips/ChipItemGrid.h"
#include "view/chips/ChipTexts.h"
#include "view/common/Labels.h"
#include "view/common/lists/ViewScrollHolder.h"
#include "view/common/prompts/PromptInfo.h"

namespace {

// The lowest rarity whose chips are asked for: a piece of rarity 4 or more gets its slots, one of
// rarity 3 gets a prompt and empty slots.
constexpr int purple = 4;
constexpr int itemBag = ConstantType::BAGID_1, wornBag = ConstantType::BAGID_3, chipBag = ConstantType::BAGID_7;
constexpr int slotCount = 4, equipOnPage = 6;
constexpr Point lockPlace{12, 8};
constexpr int promptSeconds = 2;

// Gives each tree's slot class the same plain function type, which is what a Look table can hold.
template <class Slot>
Ref<ChipItemGridBase> newEquipSlot(ItemGridType type) {
    return make<Slot>(type);
}

/// The chip bag's pages on the phone, seen through no more than a page 206 high, so that the dots lie under the second
/// row and the rules below stay clear, the cells 6 px higher.
constexpr HeldRowPager::Look inlayPages(HeldRowPager::Look pages) {
    pages.pager.page.height = 206;
    pages.pager.dotsRoom = 0;
    pages.pager.rows.y -= 6;
    return pages;
}

const ChipList::Look phoneChips{.pages = inlayPages(phoneBagChips.pages),
                                .pagesAt = {9, 72},  // the window where it stood
                                .makeCell = &newChipCell<ChipItem>,
                                .makeSlot = &newChipSlot<ChipItemGrid>,
                                .showsCount = true,
                                .tapRings = true,
                                .draggable = true,
                                .countChangeRewinds = false,
                                .menu = {178, 0},
                                .menuHead = nullptr,
                                .menuEntry = nullptr,
                                .menuTextSize = 22,
                                .allText = 20165,     // All
                                .levelText = 20166};  // Lv{0}

// Ten chips in five columns make two rows: they start at 30 and 87, and with a pitch of 57 the
// second ends at 144, just above the page buttons at 146. A taller pitch would have to move those
// down too.
const ChipList::Look webChips{.pages = {.pager = {.rows = {0, 30},
                                                  .nav = {110, 146},
                                                  .swiped = false,
                                                  .navInk = ColorUtil::RGB_BROWN,
                                                  .columns = 5,
                                                  .pitch = {63, 57}},
                                        .perPage = 10,
                                        .fullPages = true},
                              .pagesAt = {0, 0},
                              .makeCell = &newChipCell<WebChipItem>,
                              .makeSlot = &newChipSlot<WebChipItemGrid>,
                              .showsCount = true,
                              .tapRings = false,
                              .draggable = true,
                              .countChangeRewinds = false,
                              .menu = {80, 0},
                              .menuHead = "webSecretaryMainDrop",
                              .menuEntry = "webSecretaryDrop",
                              .menuTextSize = TextStyle::WEB_INFO_TEXT_SIZE,
                              .allText = 20165,     // All
                              .levelText = 20166};  // Lv{0}

// Takes in phoneChips, which has to stay above it, because objects in one file are initialised in
// the order of their definition. The same holds for webLook and webChips.
const ChipXiangQianBase::Look phoneLook{.secretaryMenu = {40, 140},
                                        .menuHead = nullptr,
                                        .menuEntry = nullptr,
                                        .menuTextSize = 22,
                                        .menuText = {},
                                        .slots = {{{60, 301}, {323, 301}, {60, 427}, {323, 427}}},
                                        .slotType = ItemGridType::WEB_EMBED_GEM_ITEM,
                                        .makeSlotCell = &newChipCell<ChipItem>,
                                        .makeSlot = &newEquipSlot<ChipItemGrid>,
                                        .equipFrame = "itemBlackBg",
                                        .equipBox = {166, 339, 132, 132},
                                        .equip = {.side = 80, .tipWidth = 260, .swiped = false},
                                        .recommendGround = "blackRectBg",
                                        .recommend = {440, 300, 162, 208},
                                        .recommendText = {8, 8, 146},
                                        .recommendSize = 24,
                                        .recommendLineSize = 24,
                                        .chips = phoneChips,
                                        .chipList = {59, 528},
                                        .inlayableAt = {50, 536},
                                        .introAt = {50, 806},
                                        .rules = {120, 806, 480, 50},
                                        // The captions and the rules keep the white: the dark panel and frame that they
                                        // stand on are the screen's own, and on them the text field's own black reads
                                        // at 1.3 to 1.4 : 1. In the text field's own size the rules would run out
                                        // under the frame.
                                        .inlayable = {.color = 0xFFFFFF},
                                        .intro = {.size = 18, .color = 0xFFFFFF},
                                        .dividers = {292, 522},
                                        .dividerX = 60,
                                        .dividerWidth = 520,
                                        .divider = "line",
                                        .chosenName = Rect{50, 572, 220, 30},
                                        .chosenAttributes = Rect{270, 572, 330, 30},
                                        .chosenSize = 22,
                                        .belowPurpleKeepsEquipment = true};

const ChipXiangQianBase::Look webLook{.secretaryMenu = {14, 82},
                                      .menuHead = "webSecretaryMainDrop",
                                      .menuEntry = "webSecretaryDrop",
                                      .menuTextSize = TextStyle::WEB_INFO_TEXT_SIZE,
                                      .menuText = {},
                                      .slots = {{{236, 262}, {376, 262}, {236, 322}, {376, 322}}},
                                      .slotType = ItemGridType::WEB_SECRETARY_ITEM,
                                      .makeSlotCell = &newChipCell<WebChipItem>,
                                      .makeSlot = &newEquipSlot<WebChipItemGrid>,
                                      .equipFrame = "webItemIconBg",
                                      .equipBox = {300, 282, 62, 62},
                                      .equip = {.side = 50, .tipWidth = 210, .swiped = false},
                                      .recommendGround = "webChipSecretaryCommond",
                                      .recommend = {462, 258, 79, 117},
                                      .recommendText = {10, 10, 65},  // "Drive Chip" on one line
                                      .recommendSize = 14,
                                      .recommendLineSize = 13,
                                      .chips = webChips,
                                      .chipList = {210, 80},
                                      .inlayableAt = {210, 86},
                                      .introAt = {210, 396},
                                      .rules = {250, 396, 300, 40},
                                      // In the text field's own size the caption would lie under the level
                                      // filter and the cells, and the rules run out of the window.
                                      .inlayable = {.size = 12},
                                      .intro = {.size = 12},
                                      .dividers = {252, 386},
                                      .dividerX = 206,
                                      .dividerWidth = 345,
                                      .divider = "webLine",
                                      .chosenName = std::nullopt,
                                      .chosenAttributes = std::nullopt,
                                      .chosenSize = 0,
                                      .belowPurpleKeepsEquipment = false};

// The phone's equipment row.
constexpr Rect phoneEquipWindow{48, 190, 544, 100};
// The sixth cell starts at 5 * 93 = 465 and ends at 545, one past the 544 of the page; the margin
// that the glow needs takes that in as well.
constexpr double phoneEquipPitch = 93, phoneEquipSlip = 174;
constexpr struct {
    double y, height;  // below where the holder puts the bar by itself, 30 above the foot
} phoneEquipBar{10, 20};
constexpr ChipEquip::Look phoneEquipCell{.side = 80, .tipWidth = 260, .swiped = true};
// The cells go with the page in view and the pages beside it stay empty, so the window reaches this much beyond the
// page, above it and at its sides, where the glow of the first or the sixth cell chosen shows whole.
constexpr double phoneEquipGlow = 6;

// The tablet's equipment rows.
constexpr Rect webEquipFrame{12, 116, 178, 290};
// Lies 3 inside the frame on each side, and its height of 284 is exactly four rows of 71. A change
// to the row's height should keep that in step, or the last row in view is cut.
constexpr Rect webEquipList{15, 119, 172, 284};
constexpr Size webRow{150, 71};
constexpr ChipEquip::Look webEquipIcon{.side = 50, .tipWidth = 210, .swiped = false};
// The texts start at 66, which is the icon's 10 plus its side of 50 and a gap of 6, and end at
// 148, 2 short of the row's right edge.
constexpr Rect webRowName{66, 12, 82, 20}, webRowLevel{66, 36, 82, 20};
constexpr int webRowTextSize = 13;

/// A label of only a place, which fits its text.
Rect placeOf(Point place) { return {place.x, place.y}; }

}  // namespace

ChipXiangQianSprite::ChipXiangQianSprite() : ChipXiangQianBase(phoneLook) {}
WebChipXiangQianSprite::WebChipXiangQianSprite() : ChipXiangQianBase(webLook) {}

// Makes what both trees share. Each tree's build() calls this first, adds its own equipment list
// and ends with raiseMenus().
void ChipXiangQianBase::build() {
    const Look& look = look_;
    secretaryMenu_ =
        add(DropDownMenu::create({this, &ChipXiangQianBase::chooseOwner}, {.limit = 6}), look.secretaryMenu);
    if (look.menuHead) secretaryMenu_->setDownMenuSkin(look.menuHead, look.menuEntry);
    secretaryMenu_->setTextsize(look.menuTextSize());
    for (const double y : look.dividers)
        addPicture(this, look.divider, {look.dividerX, y})->setWidth(look.dividerWidth);

    // The picture is centred in its box by its side. On the phone the centre is (166 + 66, 339 +
    // 66) = (232, 405), and half of 80 less puts the corner at (192, 365).
    addPicture(this, look.equipFrame, look.equipBox.topLeft())->setSize(look.equipBox.width, look.equipBox.height);
    equipImage_ =
        add(make<ChipEquip>(look.equip), look.equipBox.center() - Point{look.equip.side / 2, look.equip.side / 2});
    for (int i = 0; i < slotCount; ++i) {
        const auto slot = slots_.emplace_back(look.makeSlot(look.slotType));
        add(slot, look.slots[std::size_t(i)]);
        slot->gridIndex = slot->index = i;
        slot->callBackFunction = {this, &ChipXiangQianBase::openSlot};
        // The slots and their cells are made in pairs under the same index, 0 to 3, and the rest
        // of the class relies on that. Each slot starts closed, and stays so until the server's
        // answer opens it.
        const auto cell = slotCells_.emplace_back(look.makeSlotCell(i));
        cell->setShowLabel(false);
        cell->canSelected = false;
        cell->setbagId(ConstantType::BAGID_10000);
        // A drag that starts in a slot and one that starts in the chip list both end in dropped(),
        // which tells them apart by looking for the cell in slotCells_. The cast holds because
        // these cells come from makeSlotCell.
        cell->dragEndHandler = {this, [this](Item* dragged) { dropped(static_cast<ChipItemBase*>(dragged)); }};
        slot->setItem(cell);
        slot->setEnable(false);
        slot->resetLockPosition(lockPlace.x, lockPlace.y);
    }

    addFrame(this, look.recommendGround, look.recommend);
    // The text's place is given relative to its frame: on the phone 440 + 8 = 448 and 300 + 8 =
    // 308, with 146 of the frame's 162 for the width, which leaves 8 on either side.
    recommend_ = addLabel(
        this, "",
        {look.recommend.x + look.recommendText.x, look.recommend.y + look.recommendText.y, look.recommendText.width},
        {.size = look.recommendSize, .color = 0xFFFFFF, .multiline = true});

    addLabel(this, tr(20162), placeOf(look.inlayableAt), look.inlayable);  // Inlayable:
    list_ = add(make<ChipList>(look.chips), look.chipList);
    list_->tapped = {this, &ChipXiangQianBase::chipTapped};
    list_->pageShown = {this, &ChipXiangQianBase::blankChosenChip};
    list_->dragEnded = {this, &ChipXiangQianBase::dropped};
    if (look.chosenName) chosenName_ = addLabel(this, "", *look.chosenName, {.size = look.chosenSize});
    if (look.chosenAttributes) {
        chosenAttributes_ =
            addLabel(this, "", *look.chosenAttributes, {.size = look.chosenSize, .align = Align::Right});
    }

    addLabel(this, tr(20163), placeOf(look.introAt), look.intro);  // Intro:
    Label rulesLook = look.intro;
    rulesLook.multiline = true;
    const auto rules = addLabel(this, "", {look.rules.x, look.rules.y, look.rules.width}, rulesLook);
    rules->setMarkup(tr(20164));  // 1. Drag chip icon to inlay/remove.<br>2. Click Lock icon to unlock slot.

    // Listening starts last, since the handlers write to the slots, the cells and the
    // recommendation made above.
    NResponder::add(ApplicationCMD::CHIPS_IN_EQUIPMENT, this, &ChipXiangQianBase::refreshEquipChips);
    NResponder::add(ApplicationCMD::CHIPS_RECOMMENDED, this, &ChipXiangQianBase::showSecretaryRecommendChip);
}

/// The lists of the menus open over everything else.
void ChipXiangQianBase::raiseMenus() {
    // Both are children already; adding them again after the tree's own cells or rows brings them
    // to the front. The secretary menu goes last, so that its list also covers the chip list.
    addChild(list_);
    addChild(secretaryMenu_);
}

// Loads the tab afresh: the level filter goes back to 0, the menu is filled again and the owner
// remembered in ChipModelLocator is found in it. It leaves kept_ alone, so that the equipment list
// can select the same position again.
void ChipXiangQianBase::showSecretaryInfo() {
    list_->rebuildLevels();
    list_->setLevel(0);

    const SecretaryModelLocator* secretaries = SecretaryModelLocator::getInstance();
    secretaryIds_.clear();
    std::vector<std::string> names;
    for (const Long id : secretaries->secretaryIdList()) {
        // A secretary that the model does not have is left out of both lists together, so that a
        // menu entry is also an index into secretaryIds_. The entry after the last secretary
        // stands for the item bag: with three secretaries, 0 to 2 are theirs and 3 is
        // "Unequipped".
        if (const auto secretary = secretaries->getSecretary(id)) {
            secretaryIds_.push_back(id);
            names.push_back(secretary->name);
        }
    }
    names.push_back(tr(20167));  // Unequipped

    const ChipModelLocator::Owner& chosen = ChipModelLocator::getInstance()->selectedSecId();
    int entry = 0;
    if (chosen.itemBag) {
        entry = int(secretaryIds_.size());
    } else if (chosen.secretaryId) {
        const auto found = std::ranges::find(secretaryIds_, *chosen.secretaryId);
        // A remembered secretary who is no longer listed gives way to the first entry. With no
        // secretaries at all, entry 0 is the item bag itself, and the checks against the size
        // below then leave owner_ empty and ask for no tips.
        entry = found == secretaryIds_.end() ? 0 : int(found - secretaryIds_.begin());
    }
    if (entry < std::ssize(secretaryIds_)) ChipCGMessage::CG_SECTERY_CHIP_TIPS(secretaryIds_[std::size_t(entry)]);
    secretaryMenu_->setData(names, entry);
    // Must come before showEquipList(), because equipment() chooses its source by owner_.
    owner_ = entry < std::ssize(secretaryIds_) ? std::optional(secretaryIds_[std::size_t(entry)]) : std::nullopt;
    showEquipList();
}

// Any entry outside the secretaries, the last one included, means the item bag. The old selection
// is forgotten first, so that the new owner's list does not start from the former owner's
// position, and the choice is stored in the model for the next showSecretaryInfo().
void ChipXiangQianBase::chooseOwner(int entry) {
    forgetEquipment();
    const bool secretary = entry >= 0 && entry < std::ssize(secretaryIds_);
    owner_ = secretary ? std::optional(secretaryIds_[std::size_t(entry)]) : std::nullopt;
    showEquipList();
    ChipModelLocator::Choices().chooseOwner({owner_, !secretary});
    if (owner_) {
        ChipCGMessage::CG_SECTERY_CHIP_TIPS(*owner_);
    } else {
        recommend_->setText("");
    }
    blankChosenChip();
}

// An empty owner_ means the pieces in the item bag. For a secretary the empty places are skipped,
// so a position in this list is not the place on the body: pieces in places 0 and 3 come out at
// positions 0 and 1. Requests therefore use the item's own index. A secretary without a set gives
// an empty list.
ConstItemList ChipXiangQianBase::equipment() const {
    const BagModelLocator* bag = BagModelLocator::getInstance();
    if (!owner_) return bag->getEquipInfoList();
    ConstItemList worn;
    if (const WornSet* set = bag->getSecretaryEquipArr(*owner_)) {
        for (const auto& item : set->slots) {
            if (item) worn.push_back(item);
        }
    }
    return worn;
}

// Finds the model's present object for a piece that a cell may have been showing for some time. A
// worn piece is looked up by its owner and place, and without an owner there is none; a piece from
// any other bag is looked up in the bag by its index. Callers have to expect null.
Ref<const CommonItem> ChipXiangQianBase::fromModel(const CommonItem& shown, std::optional<Long> owner) {
    const BagModelLocator* bag = BagModelLocator::getInstance();
    if (shown.bagId == wornBag && owner) return bag->getSecretaryEquip(*owner, shown.index);
    if (shown.bagId == wornBag) return nullptr;
    return bag->bagDictionary().at(shown.index);
}

// Makes a piece the target of the later requests, or none for null. Every selection comes through
// here, so a piece of sufficient rarity has its chips asked for each time it is selected, even
// when it was selected already.
void ChipXiangQianBase::chooseEquipment(const CommonItem* shown) {
    if (shown && shown->rarity >= purple) {
        ChipCGMessage::CG_CHIP_EQUIP_BAG_ITEMS(shown->bagId, shown->wearerId, shown->index);
    } else if (shown) {
        PromptInfo::showContent(tr(20168), promptSeconds);  // Can inlay chips on equipment above purple quality
    }
    // The old address is wiped before the lookup, so that the return for a missing item cannot
    // leave the previous piece as the target of a drag.
    equipBagId_ = equipIndex_ = -1;
    equipWearer_.reset();
    const auto item = shown ? fromModel(*shown, owner_) : nullptr;
    if (!item) return setNoEquip();
    equipBagId_ = item->bagId;
    equipIndex_ = item->index;
    // A piece in the item bag has no wearer, but the optional is still set, to a default Long,
    // because openSlot() dereferences it.
    equipWearer_ = item->bagId == itemBag ? Long() : item->wearerId;
    if (item->rarity >= purple) return showEquipImage(item);
    setNoEquip();
    // On the tablet the address goes as well, and dropped() then stops at its first check. The
    // phone's look keeps it.
    if (!look_.belowPurpleKeepsEquipment) {
        equipBagId_ = equipIndex_ = -1;
        equipWearer_.reset();
    }
}

void ChipXiangQianBase::showEquipImage(const CommonItem* item) { equipImage_->setData(item); }

// Empties and closes the four slots and blanks the picture. The address is left as it is; a caller
// that wants it gone resets it.
void ChipXiangQianBase::setNoEquip() {
    for (int i = 0; i < slotCount; ++i) {
        slotCells_[std::size_t(i)]->clearItem();
        slots_[std::size_t(i)]->setEnable(false);
    }
    equipImage_->setData(nullptr);
}

void ChipXiangQianBase::refresh() { list_->refresh(); }

// ChipTabs calls this when another tab is chosen. The address and the mark go, but kept_ stays, so
// that coming back through showSecretaryInfo() selects the same position again.
void ChipXiangQianBase::clear() {
    equipBagId_ = equipIndex_ = -1;
    equipWearer_.reset();
    unmarkEquipment();
}

// Both lists in the answer may be shorter than four. A slot beyond the end counts as closed, and a
// chip that is missing or null empties its cell. With two slots sent, 1 and 0, just the first one
// opens.
void ChipXiangQianBase::refreshEquipChips(const gc::GC_CHIP_EQUIP_BAG_ITEMS& contents) {
    for (std::size_t i = 0; i < std::size_t(slotCount); ++i) {
        const bool open = i < contents.slots.size() && contents.slots[i].openOrNot == 1;
        const auto slot = slots_[i];
        const auto cell = slotCells_[i];
        slot->setEnable(true);
        slot->setItem(cell);
        if (i < contents.chips.size() && contents.chips[i]) {
            cell->setData(contents.chips[i], ItemGridType::SHANGHUN_BAG);
        } else {
            cell->clearItem();
        }
        // The slot was enabled above while its cell was put in and filled; its true state comes
        // last and has to, or a closed slot would take drops, since droppedOn() goes by enable().
        slot->setEnable(open);
    }
    redrawSelectedEquipment();
}

void ChipXiangQianBase::showSecretaryRecommendChip(const gc::GC_SECTERY_CHIP_TIPS& tips) {
    recommend_->setMarkup(ChipTexts::recommendation(tips, look_.recommendLineSize));
}

// Only the phone has a label for the chosen chip; on the tablet the tap ends at the first line.
// Only chosenName_ is checked, so a Look has to give both the name's place and the attributes'
// place, or neither.
void ChipXiangQianBase::chipTapped(int cell) {
    if (!chosenName_) return;
    const CommonItem* chip = list_->chipAt(cell);
    if (!chip) return;
    list_->ring(cell);
    chosenName_->setMarkup(ChipTexts::name(*chip, look_.chosenSize) + "<br>");
    chosenAttributes_->setMarkup(ChipTexts::attributes(*chip, look_.chosenSize));
}

// Also runs when the list turns a page, because the ring goes by cell number and the same cell
// would then mark a different chip.
void ChipXiangQianBase::blankChosenChip() {
    list_->ring(-1);
    if (chosenName_) chosenName_->setText("");
    if (chosenAttributes_) chosenAttributes_->setText("");
}

/// The first open slot that the dragged picture overlaps, or -1.
int ChipXiangQianBase::droppedOn() const {
    const Cursor* cursor = CursorManager::getInstance()->cursor;
    for (int i = 0; i < slotCount; ++i) {
        const ChipItemGridBase* slot = slots_[std::size_t(i)];
        // Closed slots are passed over, and if the picture overlaps two open ones, the lower
        // number wins. A cursor that is not on the stage hits nothing.
        if (slot->enable() && cursor->onStage() && slot->hitTestNode(cursor)) return i;
    }
    return -1;
}

// Turns the end of a drag into a request. A chip from the list dropped on an open slot is
// installed; a chip from a slot dropped clear of the open slots is unloaded. Anything else does
// nothing: a list chip dropped elsewhere, or a slot's chip let go over an open slot, its own
// included. The cells do not change here but when the server's answer arrives.
void ChipXiangQianBase::dropped(ChipItemBase* cell) {
    if (!cell || !cell->chip() || equipBagId_ == -1) return;
    const auto inlaid = std::ranges::find(slotCells_, cell, [](const auto& one) { return one.get(); });
    const bool fromSlot = inlaid != slotCells_.end();
    const Long wearer = equipWearer_.value_or(Long());
    const int slot = droppedOn();
    if (slot < 0) {
        if (cell->getbagId() == chipBag || !fromSlot) return;
        // Unloading names the chip by its slot's cell number, while installing below names it by
        // its index in the chip bag. The slot that was hit is not sent; it merely decides whether
        // to install.
        return ChipCGMessage::CG_SECTERY_CHIP_UNLOAD(s16(equipBagId_), wearer, s16(equipIndex_),
                                                     s16(cell->gridIndex()));
    }
    if (fromSlot) return;
    ChipCGMessage::CG_SECTERY_CHIP_INSTALL(s16(equipBagId_), wearer, s16(equipIndex_), cell->chip()->index);
}

void ChipXiangQianBase::openSlot(int slot) {
    // Only a closed slot of a chosen piece asks to be opened. The request carries the piece's
    // address and not the slot's number.
    if (!hasEquipment() || slots_.at(std::size_t(slot))->enable()) return;
    ChipCGMessage::CG_CHIP_BAGOPEN_SECTERY(s16(equipBagId_), *equipWearer_, s16(equipIndex_));
}

// The phone's equipment pages.

void ChipXiangQianSprite::build() {
    ChipXiangQianBase::build();
    // One holder with six cells serves every page: showEquipPage() moves it to the page in view
    // and fills it anew, so the number of cells does not grow with the equipment.
    cellsHolder_ = make<Sprite>();
    for (int j = 0; j < equipOnPage; ++j) {
        const auto cell = cells_.emplace_back(make<ChipEquip>(phoneEquipCell));
        cell->tapped = {this, [this, j](ChipEquip*) { select(j); }};
        cellsHolder_->add(cell, {phoneEquipPitch * j, 0});
    }
    pager_ = add(ViewScrollHolder::create(
                     {.pageWidth = phoneEquipWindow.width,
                      .dots = true,
                      .onPage = {this,
                                 [this](int page) {
                                     // rebuilding_ silences page reports while showEquipList()
                                     // resets the pager, and the second test drops reports of the
                                     // page already shown. Without them a page would be filled and
                                     // its piece asked for more than once.
                                     if (!rebuilding_ && page != page_) showEquipPage(page);
                                 }},
                      .slipWidth = phoneEquipSlip,
                      .window = {-phoneEquipGlow, -phoneEquipGlow, phoneEquipWindow.width + 2 * phoneEquipGlow,
                                 phoneEquipWindow.height + phoneEquipGlow}}),
                 phoneEquipWindow.topLeft());
    // The bar of dots lies under the cells and their ring, at the foot of the window.
    pager_->buttomBarPostionYOffset = phoneEquipBar.y;
    pager_->setButtomBarHeight(phoneEquipBar.height);
    // pagesBuilt_ must match what the pager was last given, since showEquipList() rebuilds the
    // pages only when the number differs.
    pagesBuilt_ = 1;
    pager_->resetList({pagesBuilt_, {this, &ChipXiangQianSprite::makePage}});
    if (const auto first = pager_->page<Sprite>(0)) first->addChild(cellsHolder_);
    raiseMenus();
}

// The page holds no cells of its own, just an invisible frame of the page's full size.
Ref<Node> ChipXiangQianSprite::makePage(int) {
    const auto page = make<Sprite>();
    addFrame(page, "blackRectBg", {0, 0, phoneEquipWindow.width, phoneEquipWindow.height})->setAlpha(0);
    return page;
}

void ChipXiangQianSprite::showEquipList() {
    // Rounds up: 6 pieces give (6 + 5) / 6 = 1 page and 7 give 2. No pieces give 0, but the pager
    // still gets one page, so that there is a place for the empty cells.
    const int pages = int((equipment().size() + equipOnPage - 1) / equipOnPage);
    page_ = 0;
    rebuilding_ = true;
    if (pages != pagesBuilt_) {
        pagesBuilt_ = pages;
        // The holder leaves its page before the pages are replaced, and showEquipPage() at the end
        // puts it on the new first page.
        cellsHolder_->removeFromParent();
        pager_->resetList({std::max(pages, 1), {this, &ChipXiangQianSprite::makePage}});
    }
    pager_->gotoPageByIdx(0);
    rebuilding_ = false;
    showEquipPage(0);
}

void ChipXiangQianSprite::showEquipPage(int page) {
    page_ = page;
    const ConstItemList source = equipment();
    for (std::size_t j = 0; j < cells_.size(); ++j) {
        // On page 1 the third cell shows piece 1 * 6 + 2 = 8. With only eight pieces, 0 to 7, that
        // is past the end, and the cell is emptied.
        const std::size_t at = std::size_t(page) * equipOnPage + j;
        cells_[j]->setData(at < source.size() ? source[at].get() : nullptr);
    }
    if (const auto shown = pager_->page<Sprite>(page)) shown->addChild(cellsHolder_);
    if (source.empty()) {
        unmarkEquipment();
        return setNoEquip();
    }
    // kept_ is a position on the page, 0 to 5, not in the whole list, so a turned page selects the
    // cell at the same place. If that cell is empty, chooseEquipment() gets null and empties the
    // slots.
    select(kept_.value_or(0));
}

void ChipXiangQianSprite::select(int position) {
    unmarkEquipment();
    kept_ = position;
    ChipEquip* cell = cells_.at(std::size_t(position));
    cell->setSelected(true);
    chooseEquipment(cell->item());
}

void ChipXiangQianSprite::unmarkEquipment() {
    // Takes off the marks alone; kept_ has to survive for refresh() and for the return to this
    // tab.
    for (const auto& cell : cells_) cell->setSelected(false);
}

void ChipXiangQianSprite::refresh() {
    ChipXiangQianBase::refresh();
    // Selecting again asks the server for the piece's chips once more, so the slots follow a
    // change of the chip bag too.
    select(kept_.value_or(0));
}

// Runs on the server's answer, so it redraws the cell by itself. Going through select() would send
// the request again and bring the next answer, without end.
void ChipXiangQianSprite::redrawSelectedEquipment() {
    if (!kept_) return;
    ChipEquip* cell = cells_.at(std::size_t(*kept_));
    if (!cell->item()) return;
    const auto item = fromModel(*cell->item(), owner());
    if (!item) return;
    cell->setData(item);
    if (item->rarity >= purple) showEquipImage(item);
}

// The tablet's equipment rows.

void ChipEquipRow::build() {
    addFrame(this, "webBlueRect", {0, 0, webRow.width, webRow.height});
    icon_ = add(make<ChipEquip>(webEquipIcon), {10, 10});
    name_ = addLabel(this, "", webRowName, {.size = webRowTextSize});
    level_ = addLabel(this, "", webRowLevel, {.size = webRowTextSize, .color = 0xFFFFFF});
    // The red outline with its glow is made once and merely shown or hidden, over the row's other
    // parts because it is added last.
    box_ = add(make<Shape>());
    box_->graphics().lineStyle(1, 0xFF2400).drawRect(0, 0, webRow.width, webRow.height);
    box_->setFilters(FilterUtil::getTargetSelectedFilterArray());
    box_->setVisible(false);
}

// The list reuses rows, so the row remembers which position it shows now; select() compares
// against it. Null blanks the icon and both texts.
void ChipEquipRow::setData(const CommonItem* item, int position) {
    position_ = position;
    icon_->setData(item);
    name_->setMarkup(item ? inQualityColor(item->name, item->rarity) : "");
    level_->setText(item ? StringUtil::getEquipLevelName(item->enhanceLevel) : "");
}

void ChipEquipRow::setSelected(bool selected) { box_->setVisible(selected); }

void WebChipXiangQianSprite::build() {
    ChipXiangQianBase::build();
    addFrame(this, "webEmployeeListborder", webEquipFrame);
    rows_ = add(RowList<ChipEquipRow>::create({.step = {0, webRow.height}, .view = webEquipList.size()},
                                              {.make = {this, &WebChipXiangQianSprite::makeRow},
                                               .fill = {this, &WebChipXiangQianSprite::fillRow}}),
                webEquipList.topLeft());
    raiseMenus();
}

Ref<ChipEquipRow> WebChipXiangQianSprite::makeRow() {
    auto row = make<ChipEquipRow>();
    row->tapped = {this, &WebChipXiangQianSprite::select};
    return row;
}

void WebChipXiangQianSprite::fillRow(ChipEquipRow& row, int position) {
    row.setData(shown_.at(std::size_t(position)), position);
    // A row scrolled into view may have been marked for another position, so its mark is set at
    // each filling.
    row.setSelected(boxed_ == position);
}

void WebChipXiangQianSprite::showEquipList() {
    shown_ = equipment();
    // boxed_ is the position marked now, kept_ the one to return to. Clearing boxed_ first keeps
    // rows filled by setCount() from being marked before select() has chosen.
    boxed_.reset();
    rows_->setCount(int(shown_.size()));
    if (shown_.empty()) return setNoEquip();
    // Unlike the phone's, this kept_ is a position in the whole list. If the list has shrunk to or
    // below it, the first row is chosen: position 5 in a list of 5 falls back to 0.
    select(kept_ && *kept_ < std::ssize(shown_) ? *kept_ : 0);
}

void WebChipXiangQianSprite::select(int position) {
    // Set before the loop, so that rows filled later by scrolling agree with those marked here.
    kept_ = boxed_ = position;
    for (const auto& row : rows_->rows()) row->setSelected(row->position() == position);
    chooseEquipment(shown_.at(std::size_t(position)));
}

void WebChipXiangQianSprite::unmarkEquipment() {
    boxed_.reset();
    for (const auto& row : rows_->rows()) row->setSelected(false);
}

void WebChipXiangQianSprite::redrawSelectedEquipment() {
    // The list may have grown shorter than the kept position, so that is checked before indexing.
    if (!kept_ || *kept_ >= std::ssize(shown_)) return;
    const auto item = fromModel(*shown_[std::size_t(*kept_)], owner());
    if (!item) return;
    // The list's own entry is replaced too, so that the row draws the new object when it is
    // scrolled out and back. The row itself may not exist just now, hence the check below.
    shown_[std::size_t(*kept_)] = item;
    if (ChipEquipRow* row = rows_->row(*kept_)) row->setData(item, *kept_);
    if (item->rarity >= purple) showEquipImage(item);
}
