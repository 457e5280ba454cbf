// in handler
// does not build: variable has incomplete type 'const void'
// A handler that opens the prompt of a price and keeps it without naming what it takes it as: without its type the
// opener hands out nothing.
#include "view/common/frame/PanelManager.h"

namespace {

[[maybe_unused]] bool askThePrice() {
    const auto prompt = PanelManager::getInstance()->showPromptPanel(PanelType::PANEL_COMMON_COST_MONEY_SHOW);
    return bool(prompt);
}

}  // namespace
