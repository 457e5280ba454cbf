// in handler
// does not build: an opener hands out a screen's contract, never a class that is a node
// A handler that opens the forge for its recipe and takes the window as the forge's own class, a node that it could
// put on the stage or take off behind the frame.
#include "view/bag/EquipMakePanel.h"
#include "view/common/links/Doors.h"

namespace {

[[maybe_unused]] void showRecipe(const std::vector<SynthesisInfo>& recipe) {
    if (const auto forge = Doors::shown<EquipMakeBase>(PanelType::PANEL_EQUIP_MAKE))
        forge->setData(recipe, EquipMakeBase::Craft::Forge);
}

}  // namespace
