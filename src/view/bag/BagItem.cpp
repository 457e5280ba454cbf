/*
 * Draws one cell of a bag and carries out what the player does with it. setData gives the cell its
 * item and tells whether it is open, and taps, tooltips, use and sale all work from those two. A
 * tap on a filled cell rings it and reports it through onPicked_, while the tooltip's two buttons
 * lead to clickUse and clickSell. The kind of the item picks the tooltip and what use and sale do;
 * the cell itself changes its picture only when setData is called again.
 */
#include "view/bag/BagItem.h"

#include "components/GameImage.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "model/PlayerDataLocator.h"
#include "net/MessageType.h"
#include "net/message/c2s/ChipCGMessage.h"
#include "net/message/c2s/ItemCGMessage.h"
#include "net/message/data/CommonItem.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "shell/constants/ConstantType.h"
#include "shell/constants/ItemTypes.h"
#include "utils/ColorUtil.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/links/Doors.h"
#include "view/common/prompts/InfoSurePanel.h"
#include "view/common/prompts/PromptInfo.h"
#include "view/common/tips/AskedTips.h"
#include "view/common/tips/TipsContent.h"
#include "view/common/tips/TipsPanel.h"
#include "view/contracts/StaffScreens.h"

namespace {

using namespace WeapopPropType;

struct Look {
    const char *ground, *lock;
    Point icon;
    Rect count;
    int countSize;
    Point tip;
    int tipWidth, equipTipWidth;
    bool doubleClickUses;  // a double click on the cell is its Use
    bool cardCount;        // a card outside the chip bag shows its count
    int chipLockedText;    // what Use of a chip outside the chip bag says while chips are locked
};
constexpr Look phoneLook{
    .ground = "itemBlackBg",
    .lock = "grid_lock",
    .icon = {0, 10},
    .count = {4, 60, 75, 30},  // ends at 79 as 39 from 40 would; a four-digit count needs more than 39
    .countSize = 24,
    .tip = {80, 80},
    .tipWidth = 260,
    .equipTipWidth = 300,
    .doubleClickUses = false,
    .cardCount = false,
    .chipLockedText = 20073};  // Chip will unlock after you pass more stages!
// The right-aligned count ends at 30 + 24 = 54.
constexpr Look tabletLook{.ground = "webItemIconBg",
                          .lock = "webGridLock",
                          .icon = {2, 12},
                          .count = {30, 43, 24, 19},
                          .countSize = 12,
                          .tip = {50, 60},
                          .tipWidth = 210,
                          .equipTipWidth = 210,
                          .doubleClickUses = true,
                          .cardCount = true,
                          .chipLockedText = 20075};  // Can be used after Chip system unlocks
const Look& look() { return pickByTree(phoneLook, tabletLook); }

constexpr Point groundPlace{0, 10};

}  // namespace

// While the chip bag cannot be used this shows the given text and opens nothing, so callers need
// no check of their own.
void openChipScreen(int lockedTextId) {
    if (!PlayerDataLocator::getInstance()->chipBagCanUsed()) return PromptInfo::showContent(tr(lockedTextId));
    Doors::open(PanelType::PANEL_CHIP);
}

BagItem::BagItem(int bagId, int slot, Callback<void(BagItem*)> onPicked)
    : bagId_(bagId), slot_(slot), onPicked_(std::move(onPicked)) {}

BagItem::~BagItem() = default;

void BagItem::build() {
    const auto ground = addPicture(this, look().ground, groundPlace);
    lock_ = addPicture(this, look().lock);
    // Centres the lock on the ground: a lock 30 wide on a ground 80 wide is moved right by (80 -
    // 30) / 2 = 25. Both pictures must exist before this.
    lock_->setPosition(groundPlace +
                       Point{(ground->width() - lock_->width()) / 2, (ground->height() - lock_->height()) / 2});
    icon_ = add(make<GameImage>(GameImageType::GAME_COMMON), look().icon);
    count_ = addLabel(this, "", look().count, {.size = look().countSize, .color = 0xFFFFFF, .align = Align::Right});
    if (look().doubleClickUses) on(EventType::DoubleClick).connect(this, &BagItem::clickUse);
}

void BagItem::setData(const CommonItem* item, bool open) {
    item_ = item;
    open_ = open;
    lock_->setVisible(!open);
    icon_->setVisible(item != nullptr);
    // An empty cell keeps its old image path; the icon is merely hidden until an item comes.
    if (item) icon_->setImagePath(PathProxy::getItemIcon(item->icon));
    // The item is tested first because showsCount reads it without a test.
    count_->setText(item && showsCount() ? std::to_string(item->count) : "");
}

bool BagItem::inChipBag() const { return bagId_ == ConstantType::BAGID_7; }

// Gives 0 for an empty cell, and also for anything but a chip in the chip bag. Equipment lying
// there would thus get no tooltip, no use and no sale.
int BagItem::kind() const {
    const int own = item_ ? StringUtil::getItemTypeByCatalog(item_->itemCatalogue) : 0;
    return inChipBag() && own != CHIP ? 0 : own;
}

// Needs an item. It goes by the item's own type and not by kind, so the chip bag matters only for
// cards; equipment shows no count.
bool BagItem::showsCount() const {
    const int own = StringUtil::getItemTypeByCatalog(item_->itemCatalogue);
    if (own == CARD) return look().cardCount && !inChipBag();
    return own == MATERIAL || own == JUANZHOU || own == LIBAO || own == CHIP;
}

void BagItem::showTips(Event&) {
    TipsPanel* tips = TipsPanel::getInstance();
    const Point at = localToGlobal(look().tip);
    TipsOptions options{
        .width = look().tipWidth, .left = {this, &BagItem::clickUse}, .right = {this, &BagItem::clickSell}};
    // An empty cell has kind 0 and matches no case, so the cases can rely on item_.
    switch (kind()) {
        case EQUIP:
            options.width = look().equipTipWidth;
            return tips->showXuanYaoTips(TipsContent::getEquipTipsHtmlString(item_), at, options);
        case MATERIAL:
            // A material gets no use button, as clickUse could only tell the player that it needs
            // a blueprint.
            options.left = nullptr;
            tips->show(TipsContent::getPropTipsHtmlString(item_), at, options);
            return tips->setCenterPosition(TipsPanel::Which::Right);
        case JUANZHOU:
            // The server composes this tooltip; its buttons act on the cell.
            AskedTips::ask(MessageType::GC_SYNTHETIC_TIPS, this, at, {options.left, options.right});
            // Sent after the place and the buttons have been handed over, so that they are ready
            // when the answer comes.
            return ItemCGMessage::CG_SYNTHETIC_TIPS(item_->uuid);
        case LIBAO: return tips->show(TipsContent::getLiBaoHtmlString(item_), at, options);
        case CHIP:
        case CARD: return tips->show(TipsContent::getChipHtmlString(item_), at, options);
    }
}

void BagItem::tapItem(Event&) {
    // A locked cell ends here: the tap only asks for it to be opened, and the grid is not told.
    if (!open_)
        return inChipBag() ? ChipCGMessage::CG_OPEN_CHIP_BAG(s16(slot_)) : ItemCGMessage::CG_OPEN_BAG_ITEM(s16(slot_));
    if (!item_) return;
    // The ring has to go on before the grid is told. The grid then clears the ring of the cell
    // selected before, and on the phone a second tap on the same cell ends without a ring; the
    // other way round the ring would stay.
    ColorUtil::addColorRing(this);
    onPicked_(this);
}

void BagItem::clickUse() {
    // A double click can also hit an empty cell, whose kind of 0 does nothing here.
    switch (kind()) {
        case EQUIP: return SecretaryDoor::open(SecretaryDoor::Way::ToEquip);
        case MATERIAL: return PromptInfo::showContent(tr(402));  // Only able to synth with Blueprint (BP)
        case JUANZHOU:
        case LIBAO:
        case CARD: return ItemCGMessage::CG_USE_ITEM(item_->bagId, s16(slot_), Long());
        // Inside the chip bag the default text serves while chips are locked; elsewhere the look
        // chooses it, 20073 on the phone and 20075 on the tablet.
        case CHIP: return inChipBag() ? openChipScreen() : openChipScreen(look().chipLockedText);
    }
}

void BagItem::clickSell() {
    // The tooltip can outlast the item, since setData may empty the cell before the button is
    // pressed.
    if (!item_) return PromptInfo::showContent(tr(238));  // Choose the item to be sold!
    if (kind() == 0 || kind() == MINGGE) return;
    const auto prompt = InfoSurePanelBase::open();
    // No prompt may come back, and then nothing is sold.
    if (!prompt) return;
    // Bag and index are copied now, so a later setData on this cell does not change which place
    // the confirmed sale names. The quantity comes from the prompt.
    const InfoSurePanelBase::Quantity sell{this, [bag = s16(item_->bagId), cell = s16(item_->index)](int quantity) {
                                               ItemCGMessage::CG_SELL_ITEM(bag, cell, quantity);
                                           }};
    switch (kind()) {
        case EQUIP: return prompt->askSellEquip(*item_, sell);
        case LIBAO: return prompt->askSellGiftPack(*item_, sell);
        // Kinds that are neither equipment nor a gift pack, such as materials, chips and cards,
        // share the plain question.
        default: return prompt->askSellProp(*item_, sell);
    }
}
