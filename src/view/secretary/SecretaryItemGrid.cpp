#include "view/secretary/SecretaryItemGrid.h"

#include "components/TipsHost.h"
#include "lang/Texts.h"
#include "shell/touch/CursorManager.h"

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

void SecretaryItemGrid::showAsSlot(int slot) {
    tipsMsg = tr(slots.at(slot).nameId);
    setBgBitmap(slots.at(slot).phonePicture);
}

WebSecretaryItemGrid::WebSecretaryItemGrid(int slot, OnDrop onDrop)
    : EquipGridBase(ItemGridType::WEB_SECRETARY_ITEM, std::move(onDrop)), slot_(slot) {
    tipsMsg = tr(slots.at(slot).nameId);
}

void WebSecretaryItemGrid::build() {
    ItemGrid::build();
    setBgBitmap(slots.at(slot_).tabletPicture);
    getBg()->setPosition(2, 2);
}
