/*
 * Draws a slot and places its cell and its lock. The slot's kind and the running tree choose the
 * pictures, and the background, once built, gives the centre from which both positions are worked
 * out. A kind without a background uses a square of the icon's side instead. The lock is made at
 * the first `setEnable`, and while the slot is disabled `setItem` changes nothing.
 */
#include "view/common/items/ItemGrid.h"

#include "components/Pick.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "view/common/Labels.h"

namespace {

/// Picture keys; null for none.
struct Pictures {
    const char *background = nullptr, *lock = nullptr;
};

/// What the trees draw differently.
struct Look {
    const char *soulBackground, *embedGemBackground, *gemBackground;
    double iconSide;
};
constexpr Look phoneGridLook{.soulBackground = "minggeItemBg",
                             .embedGemBackground = "itemBlackBg",
                             .gemBackground = "minggeItemBg",
                             .iconSide = 80};
constexpr Look tabletGridLook{.soulBackground = "webshanghunEquipBg",
                              .embedGemBackground = "webgemEmbedBg",
                              .gemBackground = "webgemBg",
                              .iconSide = 50};

const Look& look() { return pickByTree(phoneGridLook, tabletGridLook); }

Pictures picturesOf(ItemGridType kind) {
    using enum ItemGridType;
    const Look& tree = look();
    switch (kind) {
        case SECRETARY_INFO_FACE_BAG:
        case SECRETARY_INFO_FACE_EQUIP:
        case BUZHEN_ZHENXING:
        case BUZHEN_Secretary_list:
        case SECRETARY_EQUIP_UPGRADE: return {"itemBlackBg", "grid_lock"};
        case SHANGHUN_SECRETARY_EQUIP: return {tree.soulBackground, "minggeBagLock"};
        case SHANGHUN_BAG: return {tree.soulBackground, "minggeEquipLock"};
        case WEB_SECRETARY_ITEM: return {"webItemIconBg", "webGridLock"};
        case WEB_EMBED_GEM_ITEM: return {tree.embedGemBackground, "minggeBagLock"};
        // Only the background is given, so `lock` stays null and a disabled slot of this kind gets
        // no lock picture.
        case WEB_GEM_ITEM: return {tree.gemBackground};
        case HUNTITEM_BAG:
        case SHANG_HUN_CHANGE_ITEM: break;
    }
    // A kind without pictures ends here with both keys null.
    return {};
}

double iconSide() { return look().iconSide; }

}  // namespace

ItemGrid::ItemGrid(ItemGridType type) : type_(type) {}

void ItemGrid::build() {
    if (const char* key = picturesOf(type_).background) background_ = addPicture(this, key);
}

Point ItemGrid::centre() const {
    return background_ ? background_->boundsIn(this).center() : Point{iconSide() / 2, iconSide() / 2};
}

// Steps back half an icon from the centre, in whole pixels and never below 0. On the phone, a
// background 101 wide that starts at 0 gives 50.5 - 40 = 10.5, so 10; one 60 wide gives -10, so 0.
Point ItemGrid::inset() const {
    const Point corner = centre() - Point{iconSide() / 2, iconSide() / 2};
    return {std::max(0.0, std::floor(corner.x)), std::max(0.0, std::floor(corner.y))};
}

void ItemGrid::setEnable(bool enabled) {
    enabled_ = enabled;
    if (!lock_) lock_ = add(make<Bitmap>(), inset());
    lock_->setVisible(!enabled);
    const char* key = picturesOf(type_).lock;
    if (enabled || !key) return;
    lock_->setImage(EmbedResource::getEmbedResource(key));
    // The picture has to be set first, since its bounds give the offset that centres it. A
    // position from `resetLockPosition` is kept.
    if (!lockPlaced_) lock_->setPosition(centre() - lock_->localBounds().center());
}

void ItemGrid::resetLockPosition(double x, double y) {
    // Before the first `setEnable` there is no lock to move, and the position is not remembered
    // for later.
    if (!lock_) return;
    lock_->setPosition(x, y);
    lockPlaced_ = true;
}

void ItemGrid::setItem(IItem* cell) {
    // This comes before everything else, so a disabled slot also ignores null and keeps the cell
    // it already shows.
    if (!enabled_) return;
    // The former cell only leaves the screen; it is not disposed here, unlike in `dispose`.
    if (item_) removeChild(item_->self());
    if (!cell) return;
    item_ = cell;
    cell->self()->setPosition(inset());
    addChild(cell->self());
}

void ItemGrid::clear() {
    // The exchange empties the slot first, and the reference it returns holds the cell until it is
    // off the screen.
    if (item_) removeChild(std::exchange(item_, nullptr)->self());
}

void ItemGrid::dispose() {
    if (background_) std::exchange(background_, nullptr)->removeFromParent();
    if (item_) std::exchange(item_, nullptr)->dispose();
}

void ItemGrid::setBgVisible(bool visible) {
    if (background_) background_->setVisible(visible);
}

void ItemGrid::setBgBitmap(const std::string& key) {
    if (background_) background_->setImage(EmbedResource::getEmbedResource(key));
}

void ItemGrid::setBgBitmapData(Image* picture) {
    // Null is ignored, and the former picture stays.
    if (background_ && picture) background_->setImage(picture);
}
