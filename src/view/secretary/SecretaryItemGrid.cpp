#include "view/secretary/SecretaryItemGrid.h"

#include "lang/Texts.h"
#include "model/BagModelLocator.h"
#include "shell/touch/CursorManager.h"
#include "view/common/tips/TipsContent.h"
#include "view/common/tips/TipsPanel.h"

namespace {

struct Slot {
    int nameId;
    const char *phonePicture, *tabletPicture;
};
constexpr std::array<Slot, 6> slots{{
    {10072, "xianglianbg", "webSecretaryXianglian"},  // Necklace
    {10073, "yifubg", "webSecretaryYifu"},            // Coat
    {10074, "shoubiaobg", "webSecretaryShoubiao"},    // Watch
    {10075, "yaodaibg", "webSecretaryYaodai"},        // Belt
    {10076, "jiezhibg", "webSecretaryJiezhi"},        // Ring
    {10077, "xiezibg", "webSecretaryXie"},            // Boots
}};

}  // namespace

void EquipGridBase::touchUp(Event&) {
    const IItem* dragged = CursorManager::getInstance()->item;
    if (!dragged) return releasedWithoutDrag();
    if (!isPlaceOf(*dragged)) onDrop_(dragged->getbagId(), dragged->itemBagIndex, bagId, index);
}

void EquipGridBase::showTips(Event& event) { TipsHost::show({tipsMsg, event.stagePoint}); }

void EquipGridBase::dispose() {
    onDrop_ = nullptr;
    ItemGrid::dispose();
}

void SecretaryItemGrid::showAsSlot(int slot) {
    tipsMsg = tr(slots.at(slot).nameId);
    setBgBitmap(slots.at(slot).phonePicture);
}

WebSecretaryItemGrid::WebSecretaryItemGrid(int slot, OnDrop onDrop)
    : EquipGridBase(ItemGridType::WEB_SECRETARY_ITEM, std::move(onDrop)), slot_(slot) {
    tipsMsg = tr(slots.at(slot).nameId);
}

void WebSecretaryItemGrid::initUI() {
    ItemGrid::initUI();
    setBgBitmap(slots.at(slot_).tabletPicture);
    getBg()->setPosition(2, 2);
}

void SecretaryEquipItem::showIn(ItemGrid* place, CommonItem* piece, ItemGridType kind) {
    setData(piece, kind);
    piece ? place->setItem(this) : place->clear();
}

void SecretaryEquipItem::showTips(Event& event) {
    if (commonItem()) onTips(this, event);
}

void compareWithWorn(const CommonItem& piece, Long secretaryId, int width) {
    const auto worn =
        BagModelLocator::getInstance()->getSecretaryEquip(secretaryId, BagModelLocator::getIndexByPos(piece.position));
    TipsPanel::getInstance()->setOtherTips(TipsContent::getEquipTipsHtmlString(worn, -1, true), {.width = width});
}
