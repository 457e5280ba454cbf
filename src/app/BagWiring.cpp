#include "app/BagWiring.h"

#include "app/Feature.h"
#include "components/Button.h"
#include "handler/ItemHandler.h"
#include "model/BagModelLocator.h"
#include "model/ModelWriter.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "shell/events/TutorialEvents.h"
#include "view/bag/BagAndEquipUpgradePanel.h"
#include "view/bag/BagGrid.h"
#include "view/bag/EnchanceForSure.h"
#include "view/bag/EquipMakePanel.h"
#include "view/bag/EquipUpgradeInfo.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/items/CDButton.h"
#include "view/common/items/ItemPage.h"
#include "view/common/tutorial/GuideManager.h"
#include "view/contracts/IBagPanel.h"

void connectBag() {
    // The phone's guide waits for an item that it had the player use.
    BagModelLocator::getInstance()->itemRemoved.connect(forever, [](int) {
        if (GameConfig::isPhone() && GuideManager::getInstance()->currentGuideStep())
            NResponder::dispatch(ApplicationCMD::DATA_GOT);
    });
}

namespace {

void addScreens(const ScreenRows& add) {
    using enum PanelType;
    add.panel<BagAndEquipUpgradePanel, WebBagAndEquipUpgradePanel>(PANEL_BAG_EQUIP_UPGRADE);
    add.panel<EquipMakePanel, WebEquipMakePanel>(PANEL_EQUIP_MAKE);
    add.prompt<EnchanceForSure, WebEnchanceForSure>(PANEL_ENCHANCE_FOR_SURE);
}

void addAnchors() {
    anchor<BagAndEquipUpgradePanel>("BagAndEquipUpgradePanel");
    anchor<WebBagAndEquipUpgradePanel>("WebBagAndEquipUpgradePanel");
    anchor<BagInfo>("BagInfo")
        .member("firstPageItems", &BagGrid::firstPageItems)
        .member("firstEquip", &BagGrid::firstEquip);
    anchor<WebBagInfo>("WebBagInfo")
        .member("firstPageItems", &BagGrid::firstPageItems)
        .member("firstEquip", &BagGrid::firstEquip);
    anchor<EquipUpgradeInfo>("EquipUpgradeInfo").member("enhanceButton", &EquipUpgradeInfo::enhanceButton);
}

void openBag(const LinkManager::Arguments& = {}) {
    if (const auto panel = LinkManager::open<IBagPanel>(PanelType::PANEL_BAG_EQUIP_UPGRADE)) panel->showBagPanel();
}

constexpr LinkManager::Row links[] = {
    {6,
     [](const LinkManager::Arguments&) {
         openBag();
         LinkManager::checkGuide(MainFuncButtonType::BAG);
     }},
    {17,
     [](const LinkManager::Arguments&) {
         if (const auto panel = LinkManager::open<IBagPanel>(PanelType::PANEL_BAG_EQUIP_UPGRADE))
             panel->showEquipUpgradePanel();
         LinkManager::checkGuide(MainFuncButtonType::EQUIP_UPGRADE);
     }},
    {32, &openBag},
    {41, &openBag},
};

const Feature bag{"bag",
                  {
                      .screens = &addScreens,
                      .anchors = &addAnchors,
                      .messages = [](const MessageRows& add) { add.family<ItemGCMessage, ItemHandler>(); },
                      .links = links,
                      .prepare = &connectBag,
                      .forgetRole = [](bool) { BagModelLocator::edit(ModelWriter())->clear(); },
                  }};

}  // namespace
