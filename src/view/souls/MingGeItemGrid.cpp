/*
 * Draws a soul's cell: the base grid with an optional name plate, a line each for name and level,
 * and a selection ring, all placed by a Look. The three constructors differ only in the look they
 * pass on. The texts are made in build, so setNameLevel and clear need a built cell. Setting an
 * item does not write its name or level; the caller does that with setNameLevel, and clear empties
 * both along with the ring. Taps and drops leave through the selected and moved callbacks.
 */
#include "view/souls/MingGeItemGrid.h"

#include "components/Pictures.h"
#include "model/PlayerDataLocator.h"
#include "platform/display/Bitmap.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "shell/touch/CursorManager.h"
#include "utils/FilterUtil.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"

namespace {

// The plate and the lines centred under the cell, so that a cell at the screen's edge keeps its plate on the screen;
// the lines outlined, so that a level in the colour of its soul reads over an icon of that colour.
constexpr MingGeItemGridBase::Look phoneCellLook{.plate = "minggeItemName",
                                                 .plateAt = {-23, 90},
                                                 .levelLine = {-8, 64, 100, 28},
                                                 .nameLine = {-8, 90, 100, 28},
                                                 .textSize = 22,
                                                 .levelWord = "lv.",
                                                 .hardEdge = false,
                                                 .itemAt = {2, 2},
                                                 .lockAt = {24, 21},
                                                 .ring = "minggeEquipChoose",
                                                 .ringAt = {-18, -15}};
constexpr MingGeItemGridBase::Look webCellLook{.plate = nullptr,
                                               .plateAt = {},
                                               .levelLine = {3, 26, 52, 30},
                                               .nameLine = {0, 42, 57, 30},
                                               .textSize = 12,
                                               .levelWord = "lv.",
                                               .hardEdge = true,
                                               .itemAt = {4, 0},
                                               .lockAt = {18, 10},
                                               .ring = "webshanghunSelected",
                                               .ringAt = {-5, -7}};

// The exchange writes its soul's level under the icon and its name on the plate below, at the size of the row's other
// lines.
constexpr MingGeItemGridBase::Look ofOffer(MingGeItemGridBase::Look look) {
    // Plate and name line share one place, 22 below the phone cell's, and the level moves down by
    // 20 to 84.
    look.plateAt = {-23, 112};
    look.levelLine = {-8, 84, 100, 28};
    look.nameLine = {-8, 112, 100, 28};
    look.textSize = 24;
    look.levelWord = "Lv.";
    return look;
}
constexpr MingGeItemGridBase::Look offerCellLook = ofOffer(phoneCellLook);

constexpr Color lockRed = 0xFE0000;

}  // namespace

MingGeItemGrid::MingGeItemGrid(ItemGridType type) : MingGeItemGridBase(type, phoneCellLook) {}
MingGeItemGrid::MingGeItemGrid(ItemGridType type, OfOffer) : MingGeItemGridBase(type, offerCellLook) {}
WebMingGeItemGrid::WebMingGeItemGrid(ItemGridType type) : MingGeItemGridBase(type, webCellLook) {}

// The base builds first, so the plate lies over its background, and the texts are added after the
// plate to stay readable on it.
void MingGeItemGridBase::build() {
    ItemGrid::build();
    const Look& look = look_;
    if (look.plate) addPicture(this, look.plate, look.plateAt);
    const Label line{
        .size = look.textSize, .color = 0xFFFFFF, .align = Align::Center, .outline = 0x000000, .markup = true};
    level_ = addLabel(this, "", look.levelLine, line);
    name_ = addLabel(this, "", look.nameLine, line);
    if (look.hardEdge)
        for (TextField* text : {name_.get(), level_.get()}) text->setFilters(FilterUtil::getPureEdgeFilter(0x000000));
}

// A locked cell shows the level that opens it in place of a name: index 3 reads the constant
// firstSoulSlotLevel + 3. An index outside the slots, or a constant that is not there, leaves the
// name as it was. Enabling does not erase that text; setNameLevel or clear does.
void MingGeItemGridBase::setEnable(bool enabled) {
    if (!enabled && index >= 0 && index < slots) {
        if (const auto opensAt = PlayerDataLocator::getInstance()->getConstantValue(firstSoulSlotLevel + index))
            name_->setMarkup(colored("Lv." + escapeMarkup(*opensAt), lockRed, {.size = look_.textSize}));
    }
    ItemGrid::setEnable(enabled);
    resetLockPosition(look_.lockAt.x, look_.lockAt.y);
    if (ring_) addChild(ring_);  // over the lock
}

// A locked cell or a null item changes nothing, so what the cell held stays. The item is moved to
// just above the background, or to the bottom without one, which keeps the plate, the texts and
// the ring over it.
void MingGeItemGridBase::setItem(IItem* cell) {
    if (!enable() || !cell) return;
    ItemGrid::setItem(cell);
    setChildIndex(cell->self(), getBg() ? 1 : 0);
}

void MingGeItemGridBase::clear() {
    name_->setMarkup("");
    level_->setMarkup("");
    setIsSelected(false);
    ItemGrid::clear();
}

// The name is escaped because it goes into markup, where its own special characters would be read
// as tags. That happens inside the callback, on the text showName hands over. The level needs no
// escaping, being the look's word and a number, such as "lv.5".
void MingGeItemGridBase::setNameLevel(int rarity, const std::string& name, int level) {
    showName(name_, name, [&](const std::string& shown) {
        return StringUtil::getMingGeQualityName(rarity, escapeMarkup(shown), look_.textSize);
    });
    level_->setMarkup(
        StringUtil::getMingGeQualityName(rarity, look_.levelWord + std::to_string(level), look_.textSize));
}

void MingGeItemGridBase::setIsSelected(bool selected) {
    selected_ = selected;
    if (!selected) {
        if (ring_) ring_->setVisible(false);
        return;
    }
    // The ring is made at the first selection, so a cell that is never selected has none. Adding
    // it again on each selection brings it above children that came later.
    if (!ring_) ring_ = addPicture(this, look_.ring, look_.ringAt);
    ring_->setVisible(true);
    addChild(ring_);
}

void MingGeItemGridBase::tapItem(Event&) { selected(bagId, index, enable()); }

// A release counts only while something is dragged and a moved callback is set. An item let go
// over its own place is treated as a tap; otherwise moved receives the source bag and index first,
// then this cell's.
void MingGeItemGridBase::touchUp(Event&) {
    const IItem* dragged = CursorManager::getInstance()->item;
    if (!moved || !dragged) return;
    if (isPlaceOf(*dragged)) return selected(bagId, index, enable());
    moved(dragged->getbagId(), dragged->itemBagIndex, bagId, index);
}
