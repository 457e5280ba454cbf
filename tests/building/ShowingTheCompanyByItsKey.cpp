// in view/home
// does not build: 'showPanel' is a private member of 'PanelManager'
// A screen that shows the company's window by its key, for its data, around its door.
#include "view/common/frame/PanelManager.h"
#include "view/contracts/CompanyScreens.h"

namespace {

[[maybe_unused]] void openTheCompany() {
    if (const auto company = PanelManager::getInstance()->showPanel<ICompanyPanel>(PanelType::PANEL_COMPANY))
        company->showCompanyUpgradeinfo();
}

}  // namespace
