/*
 * Fills one cell with a piece of equipment: setData keeps the piece, shows its icon and puts a
 * badge at the right edge when its attributes say that no level is left, and a tap is passed on
 * only while a piece is held.
 */
#include "view/bag/EquipUpgradeItem.h"

#include "components/GameImage.h"
#include "components/Pick.h"
#include "net/message/data/CommonItem.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "view/common/Labels.h"

namespace {

struct Look {
    const char *ground, *badge;
    Point icon;
};
constexpr Look phoneLook{.ground = "itemBlackBg", .badge = "equipLVMax", .icon = {0, 0}},
    tabletLook{.ground = "webItemIconBg", .badge = "webEquipLVMax", .icon = {2, 2}};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

// The first attribute with the upgradable key decides: "0" means the top level, while any other
// value, or no such attribute, leaves the badge off.
bool isAtTopLevel(const CommonItem& equipment) {
    for (const auto& attribute : equipment.specAttrs) {
        if (attribute.key == AttrDescSpecData::upgradableKey) return attribute.value == "0";
    }
    return false;
}

}  // namespace

EquipUpgradeItem::EquipUpgradeItem(Callback<void(EquipUpgradeItem*)> onTap) : onTap_(std::move(onTap)) {}

void EquipUpgradeItem::build() {
    const Look& look = ::look();
    const auto ground = addPicture(this, look.ground);
    icon_ = add(make<GameImage>(GameImageType::GAME_COMMON), look.icon);
    badge_ = addPicture(this, look.badge);
    badge_->setX(ground->width() - badge_->width());
    badge_->setVisible(false);
}

EquipUpgradeItem::~EquipUpgradeItem() = default;

// Null empties the cell: icon and badge are hidden, and tapItem then stays silent because
// equipment_ is null as well.
void EquipUpgradeItem::setData(const CommonItem* equipment) {
    equipment_ = equipment;
    icon_->setVisible(equipment != nullptr);
    if (equipment) icon_->setImagePath(PathProxy::getItemIcon(equipment->icon));
    badge_->setVisible(equipment && isAtTopLevel(*equipment));
}

bool EquipUpgradeItem::showsTopLevel() const { return badge_->visible(); }

void EquipUpgradeItem::tapItem(Event&) {
    if (equipment_) onTap_(this);
}
