// in view/bag
// builds
// What a screen may do: open another screen through its door, by its key or by its name with its ways, and read a
// model.
#include "model/PlayerDataLocator.h"
#include "view/common/links/Doors.h"
#include "view/contracts/StaffScreens.h"

namespace {

[[maybe_unused]] void openTheSecretaries() { Doors::open(PanelType::PANEL_SECRETARY, {.by = Opening::By::Screen}); }

[[maybe_unused]] void hire() { SecretaryDoor::open(SecretaryDoor::Way::Hire); }

[[maybe_unused]] int goldOnHand() { return PlayerDataLocator::getInstance()->humanInfo->gold.get(); }

}  // namespace
