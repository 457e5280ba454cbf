// in view/bag
// builds
// What a screen may do: open another screen through its door, and read a model.
#include "model/PlayerDataLocator.h"
#include "view/common/links/Doors.h"

namespace {

[[maybe_unused]] void openTheSecretaries() { Doors::open(PanelType::PANEL_SECRETARY, {.by = Opening::By::Screen}); }

[[maybe_unused]] int goldOnHand() { return PlayerDataLocator::getInstance()->humanInfo->gold.get(); }

}  // namespace
