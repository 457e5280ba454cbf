// in view/bag
// builds
// What a screen may do: open another screen through its door, by its key or by its name with its ways, read a
// model, and place itself by the layout's scale.
#include "model/PlayerDataLocator.h"
#include "platform/Geometry.h"
#include "shell/GameConfig.h"
#include "view/common/links/Doors.h"
#include "view/contracts/CompanyScreens.h"
#include "view/contracts/StaffScreens.h"

namespace {

[[maybe_unused]] void openTheSecretaries() { Doors::open(PanelType::PANEL_SECRETARY); }

[[maybe_unused]] void hire() { SecretaryDoor::open(SecretaryDoor::Way::Hire); }

[[maybe_unused]] void branchTab() { BranchesDoor::open(BranchesDoor::Way::BranchTab); }

[[maybe_unused]] void secretaryDetails() { SecretaryDetailsDoor::open(SecretaryDetailsDoor::Way::WithHeritage); }

[[maybe_unused]] int goldOnHand() { return PlayerDataLocator::getInstance()->humanInfo->gold.get(); }

[[maybe_unused]] Point titleAt() { return Point{320, 40} * GameConfig::layoutScale(); }

[[maybe_unused]] double titleLeft() { return (640 - 200 * GameConfig::layoutScale()) / 2; }

}  // namespace
