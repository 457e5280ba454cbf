// in handler
// builds
// What a handler may do with the screen that the server's answer opens: take it as its contract, through its door by
// its key or by its name, or as a prompt, and hand it the answer's data; or only open it.
#include "net/message/data/ForgeData.h"
#include "view/bag/IEquipMake.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/prompts/ICostPanel.h"
#include "view/contracts/IBagPanel.h"

namespace {

[[maybe_unused]] void showRecipe(const std::vector<SynthesisInfo>& recipe) {
    if (const auto forge = Doors::shown<IEquipMake>(PanelType::PANEL_EQUIP_MAKE))
        forge->setData(recipe, IEquipMake::Craft::Forge);
}

[[maybe_unused]] void refreshTheBag() {
    if (const auto bag = Doors::shown<BagDoor, IBagPanel>(BagDoor::Way::AsItIs)) bag->refreshEnhancing();
}

[[maybe_unused]] bool askThePrice() {
    return bool(PanelManager::getInstance()->showPromptPanel<ICostPanel>(PanelType::PANEL_COMMON_COST_MONEY_SHOW));
}

[[maybe_unused]] void openTheCostPrompt() {
    PanelManager::getInstance()->showPromptPanel(PanelType::PANEL_COMMON_COST_MONEY_SHOW);
}

}  // namespace
