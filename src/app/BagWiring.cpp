/*
 * Joins the bag and the enhancement window to the game: their screens, guide names, HUD buttons,
 * links and messages. The two HUD buttons and the four links all go through BagDoor::open(), which
 * turns the wanted page into calls on the one window PANEL_BAG_EQUIP_UPGRADE. Apart from that,
 * connectBag() listens to the model and lets a running guide on the phone go on when an item
 * leaves the bag.
 */
#include "app/BagWiring.h"

#include "app/Feature.h"
#include "components/Button.h"
#include "components/Pick.h"
#include "handler/ItemHandler.h"
#include "model/BagModelLocator.h"
#include "model/ModelWriter.h"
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

namespace {

/// The phone's guide waits for an item that it had the player use; the tablet's steps do not.
struct Look {
    void (*itemUsed)();
};
// DATA_GOT is sent only while a guide step runs. Without that test, each item removed in ordinary
// play would send it as well.
constexpr Look phoneLook{.itemUsed = [] {
    if (GuideManager::getInstance()->currentGuideStep()) NResponder::dispatch(ApplicationCMD::DATA_GOT);
}};
// An empty function and not a null pointer, since connectBag() calls itemUsed without a test.
constexpr Look tabletLook{.itemUsed = [] {}};
// The choice is made at each call, so the listener asks for the tree when an item goes and not
// when it is connected.
const Look& look() { return pickByTree(phoneLook, tabletLook); }

}  // namespace

void connectBag() {
    // The argument of the signal is ignored: any removal counts, whichever item the guide had in
    // mind.
    BagModelLocator::getInstance()->itemRemoved.connect(forever, [](int) { look().itemUsed(); });
}

namespace {

using namespace MainFuncButtonType;
using enum PanelType;

void addScreens(const ScreenRows& add) {
    add.panel<BagAndEquipUpgradePanel, WebBagAndEquipUpgradePanel>(PANEL_BAG_EQUIP_UPGRADE);
    add.panel<EquipMakePanel, WebEquipMakePanel>(PANEL_EQUIP_MAKE);
    // This one is added as a prompt, the two above as panels, in both trees alike.
    add.prompt<EnchanceForSure, WebEnchanceForSure>(PANEL_ENCHANCE_FOR_SURE);
}
constexpr Door doors[] = {Doors::named<BagDoor>()};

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

}  // namespace

// Way says which page is wanted. AsItIs leaves the page alone, EnhanceFromHud turns it before the
// window is shown, and the others turn it afterwards. FirstLockedCell, for example, shows the
// window, fails the test for Enhance and so gets the bag page, and then moves to the first locked
// cell.
void BagDoor::open(Way page, const Opening& opening) {
    // The page is captured by value, so the lambda does not depend on the caller's variable when
    // enter() runs it.
    enter(opening, [page](const Doorway& way) {
        using enum Way;
        if (page == AsItIs) return void(way.showPanel(PANEL_BAG_EQUIP_UPGRADE));
        // The page can be turned beforehand only if the panel manager already has the window. If
        // it has none, the window is simply shown, with the page that it opens on by itself.
        if (page == EnhanceFromHud) {
            if (const auto panel = PanelManager::getInstance()->getPanelByType<IBagPanel>(PANEL_BAG_EQUIP_UPGRADE))
                panel->showEquipUpgradePanel();
            return void(way.showPanel(PANEL_BAG_EQUIP_UPGRADE));
        }
        const auto panel = way.showPanel<IBagPanel>(PANEL_BAG_EQUIP_UPGRADE);
        // showPanel() may give no window, and the page calls below need one.
        if (!panel) return;
        page == Enhance ? panel->showEquipUpgradePanel() : panel->showBagPanel();
        // This has to come after showBagPanel(), as the locked cell belongs to the bag page.
        if (page == FirstLockedCell) panel->toFirstLockedItem();
    });
}

namespace {

using namespace MainFuncButtonType;
using enum PanelType;
constexpr FunctionRow functions[] = {
    {.bar = Bar::Lower,
     .id = BAG,
     .index = 8,
     .phoneSkin = "ipadMainsceneBag",
     .tabletSkin = "webMainsceneBag",
     .traits = FunctionRow::guide | FunctionRow::badge,
     .open = [](const Opening& opening) { BagDoor::open(BagDoor::Way::Bag, opening); }},
    {.bar = Bar::Lower,
     .id = EQUIP_UPGRADE,
     .index = 9,
     .phoneSkin = "ipadMainsceneEquip",
     .tabletSkin = "webMainsceneEquip",
     .traits = FunctionRow::guide,
     .open = [](const Opening& opening) { BagDoor::open(BagDoor::Way::EnhanceFromHud, opening); }},
};

// Makes a plain function for each pair of page and guide, which the constexpr table can point to.
// A guide of 0 is the default for links that name no HUD button.
template <BagDoor::Way page, int guide = 0>
void followLink(const LinkManager::Arguments&) {
    BagDoor::open(page, {.guide = guide});
}

// Codes 6, 32 and 41 all open the bag page; only 6 passes on the BAG button as its guide. Code 17
// uses Enhance, which turns the page after the window is shown, and not the HUD's way.
constexpr LinkManager::Row links[] = {
    {.code = 6, .follow = &followLink<BagDoor::Way::Bag, BAG>},
    {.code = 17, .follow = &followLink<BagDoor::Way::Enhance, EQUIP_UPGRADE>},
    {.code = 32, .follow = &followLink<BagDoor::Way::Bag>},
    {.code = 41, .follow = &followLink<BagDoor::Way::Bag>},
};

// The bag is emptied whenever the role is forgotten: the flag that the callback gets is ignored,
// so the same role starts with an empty model too.
const Feature bag{"bag",
                  {
                      .screens = &addScreens,
                      .doors = doors,
                      .functions = functions,
                      .anchors = &addAnchors,
                      .messages = [](const MessageRows& add) { add.family<ItemGCMessage, ItemHandler>(); },
                      .links = links,
                      .prepare = &connectBag,
                      .forgetRole = [](bool) { BagModelLocator::edit(ModelWriter())->clear(); },
                  }};

}  // namespace
