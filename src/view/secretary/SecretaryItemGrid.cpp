/*
 * Turns the end of a touch on an equipment place into a drop report, and gives slots their picture
 * and name. The shared touchUp asks the cursor for a dragged item and hands both places to
 * onDrop_, while a release without one goes to a hook that the tablet slot overrides to report a
 * tap.
 */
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
    {.nameId = 10072, .phonePicture = "xianglianbg", .tabletPicture = "webSecretaryXianglian"},  // Necklace
    {.nameId = 10073, .phonePicture = "yifubg", .tabletPicture = "webSecretaryYifu"},            // Coat
    {.nameId = 10074, .phonePicture = "shoubiaobg", .tabletPicture = "webSecretaryShoubiao"},    // Watch
    {.nameId = 10075, .phonePicture = "yaodaibg", .tabletPicture = "webSecretaryYaodai"},        // Belt
    {.nameId = 10076, .phonePicture = "jiezhibg", .tabletPicture = "webSecretaryJiezhi"},        // Ring
    {.nameId = 10077, .phonePicture = "xiezibg", .tabletPicture = "webSecretaryXie"},            // Boots
}};

}  // namespace

void EquipGridBase::touchUp(Event&) {
    const IItem* dragged = CursorManager::getInstance()->item;
    // No dragged item means a plain tap, which does nothing on the phone.
    if (!dragged) return releasedWithoutDrag();
    // A piece let go over the place it came from is not reported, so it causes no move.
    if (!isPlaceOf(*dragged)) onDrop_(dragged->getbagId(), dragged->itemBagIndex, bagId, index);
}

void EquipGridBase::showTips(Event& event) { TipsHost::show({tipsMsg, event.stagePoint}); }

void SecretaryItemGrid::showAsSlot(int slot) {
    tipsMsg = tr(slots.at(slot).nameId);
    // Slot numbers outside 0 to 5 throw from at().
    setBgBitmap(slots.at(slot).phonePicture);
}

WebSecretaryItemGrid::WebSecretaryItemGrid(int slot, OnDrop onDrop)
    : EquipGridBase(ItemGridType::WEB_SECRETARY_ITEM, std::move(onDrop)), slot_(slot) {
    tipsMsg = tr(slots.at(slot).nameId);
}

// The tablet's picture waits for the base build, whereas its name is already set in the
// constructor.
void WebSecretaryItemGrid::build() {
    ItemGrid::build();
    setBgBitmap(slots.at(slot_).tabletPicture);
    getBg()->setPosition(2, 2);
}
