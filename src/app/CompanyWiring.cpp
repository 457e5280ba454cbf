/*
 * Builds the company feature and defines how its two main windows open. CompanyDoor and
 * BranchesDoor turn a requested way into steps on a window, and text links, doors and other code
 * go through them. The phone and tablet differences sit in two Look constants chosen at run time.
 * The branch link reads its id from CompanyModelLocator, which the feature clears when the role is
 * forgotten.
 */
#include "app/Feature.h"
#include "components/Button.h"
#include "components/Pick.h"
#include "handler/CompanyHandler.h"
#include "model/CompanyModelLocator.h"
#include "model/ModelWriter.h"
#include "net/message/c2s/CompanyCGMessage.h"
#include "shell/constants/MainFuncButtonType.h"
#include "view/company/CompanyPanel.h"
#include "view/company/DimensionPanel.h"
#include "view/company/EmergencyPanel.h"
#include "view/company/HeadImage.h"
#include "view/company/JiaJiLingQuePanel.h"
#include "view/company/PiLiangLingQue.h"
#include "view/company/SubCompanyInfo.h"
#include "view/company/SubCompanyPanel.h"
#include "view/company/SubCompanyUpgradePanel.h"
#include "view/company/UpgradeSurePanel.h"
#include "view/contracts/CompanyScreens.h"

namespace {

void addScreens(const ScreenRows& add) {
    using enum PanelType;
    add.panel<CompanyPanel, WebCompanyPanel>(PANEL_COMPANY);
    add.panel<SubCompanyPanel, WebSubCompanyPanel>(PANEL_SUBCOMPANY);
    add.panel<EmergencyPanel, WebEmergencyPanel>(PANEL_EMERGENCY);
    add.panel<JiaJiLingQuePanel, WebJiaJiLingQuePanel>(PANEL_JIA_JI_LING_QUE);
    add.panel<DimensionPanel, WebSubcompanyDimensionPanel>(PANEL_SUBCOMPANY_DIMENSION);
    // The upgrade, its confirmation and the batch collection are prompts; the panels above are
    // ordinary windows.
    add.prompt<SubCompanyUpgradePanel, WebSubCompanyUpgradePanel>(PANEL_SUBCOMPANY_UPGRADE);
    add.prompt<UpgradeSurePanel, WebUpgradeSurePanel>(PANEL_UPGRADE_FOR_SURE);
    add.prompt<PiLiangLingQue, WebPiLiangLingQue>(PANEL_PI_LIANG_LING_QUE);
}

void addAnchors() {
    anchor<JiaJiLingQuePanel>("JiaJiLingQuePanel").member("getBtn", &JiaJiLingQuePanel::getBtn);
    // The tablet's anchor uses the member pointer of JiaJiLingQuePanel, so the button has to stay
    // declared there for both names to work.
    anchor<WebJiaJiLingQuePanel>("WebJiaJiLingQuePanel").member("getBtn", &JiaJiLingQuePanel::getBtn);
    anchor<SubCompanyInfo>("SubCompanyInfo").member("firstEmptyPlace", &SubCompanyInfo::firstEmptyPlace);
    anchor<SubCompanyPanel>("SubCompanyPanel");
    // The two names point at the prompt's general ok and cancel buttons, so anything looking for
    // upgradeButton gets okButton.
    anchor<SubCompanyUpgradePanel>("SubCompanyUpgradePanel")
        .member("upgradeButton", &PromptPanel::okButton)
        .member("backButton", &PromptPanel::cancelButton);
    // The tablet's name offers upgradeButton but no backButton.
    anchor<WebSubCompanyUpgradePanel>("WebSubCompanyUpgradePanel").member("upgradeButton", &PromptPanel::okButton);
}

/// The phone's window opens over the company's map, the tablet's at its current tab, refreshed.
struct Look {
    void (*before)();
    void (*after)(ICompanyPanel& panel);
};
// The phone's after step is an empty function, not a null pointer, so the caller can run both
// steps unchecked. The tablet's before step is empty for the same reason.
constexpr Look phoneLook{.before = [] { Doors::home(Opening::Move::SlideOn); }, .after = [](ICompanyPanel&) {}};
constexpr Look tabletLook{.before = [] {}, .after = [](ICompanyPanel& panel) { panel.refreshCurrentTapInfo(); }};
// Chosen anew at each call, so the look follows the tree in use at that moment.
const Look& look() { return pickByTree(phoneLook, tabletLook); }

}  // namespace

/// A text's link 2 renews the window; link 25 shows the upgrade tab.
void CompanyDoor::open(Way page, const Opening& opening) {
    // The way is captured by value, so the step does not depend on this call's arguments still
    // existing. The upgrade way returns early and never runs the Look steps: on the phone it does
    // not slide home first.
    enter(opening, [page](const Doorway& way) {
        if (page == Way::Upgrade) {
            if (const auto panel = way.showPanel<ICompanyPanel>(PanelType::PANEL_COMPANY))
                panel->showCompanyUpgradeinfo();
            return;
        }
        // Shows the window with no slide home and no refresh, leaving its contents alone.
        if (page == Way::AsItIs) return void(way.showPanel(PanelType::PANEL_COMPANY));
        // Must come before showPanel, so that the phone's window lands on the map and not on the
        // screen being left.
        look().before();
        // If no window comes back, the after step is skipped.
        if (const auto panel = way.showPanel<ICompanyPanel>(PanelType::PANEL_COMPANY)) look().after(*panel);
    });
}

/// A text's link 4 selects the branch tab before the window shows.
void BranchesDoor::open(Way tab, const Opening& opening) {
    // For the branch tab, the window is fetched without being shown so its tab can be set first;
    // the player then does not see the earlier tab. Without a window the tab step is skipped, and
    // showPanel is still called.
    enter(opening, [tab](const Doorway& way) {
        if (tab == Way::BranchTab) {
            if (const auto panel =
                    PanelManager::getInstance()->getPanelByType<ISubCompanyPanel>(PanelType::PANEL_SUBCOMPANY))
                panel->showSubCompanyInfoTap();
        }
        way.showPanel(PanelType::PANEL_SUBCOMPANY);
    });
}

namespace {

constexpr Door doors[] = {
    Doors::named<CompanyDoor>(),
    Doors::named<BranchesDoor>(),
};

/// The argument counts the branches from 1; one outside the list does nothing.
void openBranch(const LinkManager::Arguments& arguments) {
    // Clamping before subtracting keeps a very negative argument from overflowing. Argument 3
    // gives position 2, the third branch; 0 or -7 gives -1 and is refused below. With three
    // branches, argument 4 gives 3 and is refused too.
    const int position = std::max(LinkManager::number(arguments, 0), 0) - 1;
    const auto& branches = CompanyModelLocator::getInstance()->getSubCompanyIdList();
    if (position < 0 || position >= int(branches.size())) return;
    // The id is taken out of the list before the window opens, so the request below does not
    // depend on the list staying unchanged meanwhile.
    const Long branchId = branches[position];
    // The window opens on its branch tab first, and the branch's details are requested afterwards.
    BranchesDoor::open(BranchesDoor::Way::BranchTab);
    CompanyCGMessage::CG_BRANCH_INFO(branchId);
}

// Code 39 sends the same request as the bar button below; the other three open windows.
constexpr LinkManager::Row links[] = {
    {.code = 2, .follow = [](const LinkManager::Arguments&) { CompanyDoor::open(CompanyDoor::Way::Renewed); }},
    {.code = 4, .follow = &openBranch},
    {.code = 25, .follow = [](const LinkManager::Arguments&) { CompanyDoor::open(CompanyDoor::Way::Upgrade); }},
    {.code = 39, .follow = [](const LinkManager::Arguments&) { CompanyCGMessage::CG_WITHDRAW_SPECIAL_PNAL(); }},
};

constexpr FunctionRow functions[] = {
    {.bar = Bar::Upper,
     .id = MainFuncButtonType::JIA_JI_LING_QUE,
     .index = 44,
     .phoneSkin = "ipadMainsceneEmergencyGet",
     .tabletSkin = "webMainsceneEmergencyGet",
     .traits = FunctionRow::guide | FunctionRow::badge,
     .open = &Doors::request<&CompanyCGMessage::CG_WITHDRAW_SPECIAL_PNAL>},
};

// The flag is ignored: the company model is cleared whether or not another role is coming.
const Feature company{"company",
                      {
                          .screens = &addScreens,
                          .doors = doors,
                          .functions = functions,
                          .anchors = &addAnchors,
                          .messages = [](const MessageRows& add) { add.family<CompanyGCMessage, CompanyHandler>(); },
                          .links = links,
                          .forgetRole = [](bool) { CompanyModelLocator::edit(ModelWriter())->clear(); },
                      }};

}  // namespace
