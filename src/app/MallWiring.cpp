#include "app/Feature.h"
#include "view/contracts/IMallPanel.h"

// The mall's link code; its screens come with their feature.

namespace {

constexpr LinkManager::Row links[] = {
    {22,
     [](const LinkManager::Arguments&) {
         if (const auto panel = LinkManager::open<IMallPanel>(PanelType::PANEL_CHARGE)) panel->showVipPanel();
     }},
};

const Feature mall{"mall", {.links = links}};

}  // namespace
