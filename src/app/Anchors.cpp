/*
 * Builds the table by which a guide's path, given as text, finds a screen and then goes from
 * member to member to a button or an item. registerAnchors() runs the functions above it, and each
 * of them ties names to a class and to its members. The quoted names are what a path uses, so they
 * have to stay as they are when a C++ member is renamed; some differ from the member that they
 * lead to. Phone classes and their Web twins for the tablet have entries of their own, as the two
 * trees do not offer the same members.
 */
#include "app/Anchors.h"

#include "components/Button.h"
#include "components/MissionGoEffect.h"
#include "components/PopUpDownEffect.h"
#include "components/Scroller.h"
#include "components/SecretaryImageItem.h"
#include "components/TapBar.h"
#include "components/VipButton.h"
#include "net/message/data/CompanyData.h"
#include "shell/ReflectUtil.h"
#include "view/bag/BagAndEquipUpgradePanel.h"
#include "view/bag/BagGrid.h"
#include "view/bag/EquipUpgradeInfo.h"
#include "view/battle/BattleResultPanel.h"
#include "view/campaign/MapPoint.h"
#include "view/campaign/MissionMap.h"
#include "view/campaign/MissionMapFace.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/items/CDButton.h"
#include "view/common/items/ItemPage.h"
#include "view/common/prompts/CommonCostMoneyShowPanel.h"
#include "view/common/tutorial/NewFunctionBtnPanel.h"
#include "view/company/HeadImage.h"
#include "view/company/JiaJiLingQuePanel.h"
#include "view/company/SubCompanyInfo.h"
#include "view/company/SubCompanyPanel.h"
#include "view/company/SubCompanyUpgradePanel.h"
#include "view/cultivation/SecretaryTrainFace.h"
#include "view/cultivation/WebSecretaryTrainPanel.h"
#include "view/employee/CandidateCard.h"
#include "view/employee/EmployeeHireInfo.h"
#include "view/employee/EmployeeListInfo.h"
#include "view/employee/EmployeePanel.h"
#include "view/employee/EmployeeRow.h"
#include "view/employee/WebEmployeeListPanel.h"
#include "view/home/SubCompanyItem.h"
#include "view/home/SubcompanyMap.h"
#include "view/home/TakeGoldEffect.h"
#include "view/hud/GameSceneUI.h"
#include "view/hud/functions/MainSceneBottomButtonUI.h"
#include "view/hud/functions/MainSceneUpButtonUI.h"
#include "view/hud/functions/WebMainSceneDownButtonList.h"
#include "view/hud/functions/WebMainSceneUpButtonList.h"
#include "view/hud/notices/SmallMessagePackage.h"
#include "view/quest/QuestInfo.h"
#include "view/quest/QuestList.h"
#include "view/quest/QuestPanel.h"
#include "view/secretary/SecretaryHireInfo.h"
#include "view/secretary/SecretaryHirePanel.h"
#include "view/secretary/SecretaryInfoFace.h"
#include "view/secretary/SecretaryListInfo.h"
#include "view/secretary/SecretaryPanel.h"
#include "view/secretary/WebSecretaryHireBar.h"
#include "view/secretary/WebSecretaryInfo.h"
#include "view/training/SecretaryLearnFace.h"
#include "view/training/WebSecretaryLearn.h"
#include "view/training/zones/LearningZone.h"
#include "view/training/zones/PreLearnZone.h"

using ReflectUtil::Addressable;

namespace {

/// A class that a path may start from, at its newest instance. One that is only passed through is plain `Addressable`.
template <class Screen>
Addressable<Screen> anchor(std::string_view name) {
    // The name and the class are given separately, and nothing here checks that they agree: the
    // text is what a path uses, the type decides whose ins is taken. Screen needs a static ins, or
    // the call does not compile; a class without one can only be listed as plain Addressable.
    return Addressable<Screen>(name).anchor(Screen::ins);
}

// The map is the one start in this group. Its two first... members pick a branch by its state, so
// that a guide can ask for a branch to upgrade or to staff without knowing which one it is.
void addHome() {
    anchor<SubcompanyMap>("SubcompanyMap")
        .member("goldEffect", &SubcompanyMap::goldEffect)
        .member("firstUpgradableSubCompany", &SubcompanyMap::firstUpgradableSubCompany)
        .member("firstNeedEmployeeSubCompany", &SubcompanyMap::firstNeedEmployeeSubCompany);
    // Without an anchor no path can begin here; a path comes to an item through another object's
    // member and goes on from it to one of these three.
    Addressable<SubCompanyItem>("SubCompanyItem")
        .member("upgradeBtn", &SubCompanyItem::upgradeBtn)
        .member("sendInBtn", &SubCompanyItem::sendInBtn)
        .member("branchData", &SubCompanyItem::branchData);
    // A lambda takes the place of the member pointer, because what effect() returns is wrapped in
    // a Ref<Effect> before the path goes on with it.
    Addressable<TakeGoldEffect>("TakeGoldEffect").member("effect", [](TakeGoldEffect& sparkle) {
        return Ref<Effect>(sparkle.effect());
    });
}

// The face is listed without members, so here it serves as a start alone, and the steps into the
// map begin at MissionMap.
void addCampaign() {
    anchor<MissionMapFace>("MissionMapFace");
    // Three of the members are named through MissionMapBase, while firstDoneMap is taken from
    // MissionMap itself. A member that moves between the two classes needs its pointer changed
    // here, but not its quoted name.
    anchor<MissionMap>("MissionMap")
        .member("mapPoints", &MissionMapBase::mapPoints)
        .member("startBar", &MissionMapBase::startBar)
        .member("goEffect", &MissionMapBase::goEffect)
        .member("firstDoneMap", &MissionMap::firstDoneMap);
}

// Both trees' windows are plain starts; the grids and the enhancement page inside them have their
// own anchors, so a path need not pass through the window.
void addBag() {
    anchor<BagAndEquipUpgradePanel>("BagAndEquipUpgradePanel");
    anchor<WebBagAndEquipUpgradePanel>("WebBagAndEquipUpgradePanel");
    // The pointers name BagGrid, the part that the phone's and the tablet's bag share, so both
    // entries give the same two members under the same names.
    anchor<BagInfo>("BagInfo")
        .member("firstPageItems", &BagGrid::firstPageItems)
        .member("firstEquip", &BagGrid::firstEquip);
    anchor<WebBagInfo>("WebBagInfo")
        .member("firstPageItems", &BagGrid::firstPageItems)
        .member("firstEquip", &BagGrid::firstEquip);
    // The enhancement page has one entry for both trees, unlike the bag grid, which has one for
    // each.
    anchor<EquipUpgradeInfo>("EquipUpgradeInfo").member("enhanceButton", &EquipUpgradeInfo::enhanceButton);
}

// Gathers what belongs to no single feature: the base of the panels, their manager, the cost
// prompt and the panel for a new function.
void addFrame() {
    // BasePanel is no start, since a path has to say which panel it means; closeBtn is offered on
    // the base and not repeated at the panels below.
    Addressable<BasePanel>("BasePanel").member("closeBtn", &BasePanel::closeBtn);
    anchor<PanelManager>("PanelManager");
    // Both buttons come from PromptPanel, and here they keep their C++ names. Other prompts below
    // give the same okButton a name that tells what it does there.
    anchor<CommonCostMoneyShowPanel>("CommonCostMoneyShowPanel")
        .member("okButton", &PromptPanel::okButton)
        .member("cancelButton", &PromptPanel::cancelButton);
    anchor<NewFunctionBtnPanel>("NewFunctionBtnPanel").member("sureBtn", &NewFunctionBtnPanel::sureBtn);
}

// The phone's list and info panels are starts of their own, while the tablet has one window whose
// questList leads on to the list.
void addQuests() {
    anchor<QuestMainPanel>("QuestMainPanel");
    anchor<QuestListPanel>("QuestListPanel").member("firstItem", &QuestListPanel::firstItem);
    // A single quest row is reached through a list, for example by QuestListPanel's firstItem, and
    // then offers its reward button.
    Addressable<QuestItem>("QuestItem").member("getRewardBtn", &QuestItem::getRewardBtn);
    // The name here is getRewardButton, but getRewardBtn on a QuestItem. The two are not
    // interchangeable in a path.
    anchor<QuestInfoPanel>("QuestInfoPanel").member("getRewardButton", &QuestInfoPanel::getRewardButton);
    anchor<WebQuestPanel>("WebQuestPanel").member("questList", &WebQuestPanel::questList);
    anchor<WebQuestInfo>("WebQuestInfo").member("getRewardButton", &WebQuestInfo::getRewardButton);
}

// The phone and the tablet split hiring differently, so a guide needs another path for each tree.
void addSecretaries() {
    anchor<SecretaryPanel>("SecretaryPanel");
    anchor<WebSecretaryPanel>("WebSecretaryPanel");
    // The firstItem of SecretaryRows serves this list and both hire lists, so a change to it is
    // felt in all three entries.
    anchor<SecretaryListInfo>("SecretaryListInfo").member("firstItem", &SecretaryRows::firstItem);
    anchor<SecretaryHireInfo>("SecretaryHireInfo")
        .member("firstItem", &SecretaryRows::firstItem)
        .member("hireBtn", &SecretaryHireInfo::hireBtn);
    anchor<WebSecretaryHireInfo>("WebSecretaryHireInfo").member("firstItem", &SecretaryRows::firstItem);
    // On the tablet the hire button sits on a bar with its own anchor; on the phone it is a member
    // of SecretaryHireInfo. A path that ends in hireBtn therefore starts at a different class in
    // each tree.
    anchor<WebSecretaryHireBar>("WebSecretaryHireBar").member("hireBtn", &WebSecretaryHireBar::hireBtn);
    // The prompt's okButton goes by the name hireButton. A path that asks this panel for okButton
    // finds no such entry here.
    anchor<SecretaryHirePanel>("SecretaryHirePanel").member("hireButton", &PromptPanel::okButton);
    anchor<WebSecretaryHirePanel>("WebSecretaryHirePanel").member("hireButton", &PromptPanel::okButton);
    // The phone's screen also offers bagItemGrids, which the tablet's WebSecretaryInfo does not
    // list, so a step that picks an item from the bag grids has no twin there.
    anchor<SecretaryInfoFace>("SecretaryInfoFace")
        .member("trainBtn", &SecretaryInfoFace::trainBtn)
        .member("equipItemGrids", &SecretaryInfoFace::equipItemGrids)
        .member("bagItemGrids", &SecretaryInfoFace::bagItemGrids);
    // The members are named through SecretarySheet and not through the phone's SecretaryInfoFace,
    // though the quoted names are the same.
    anchor<WebSecretaryInfo>("WebSecretaryInfo")
        .member("trainBtn", &SecretarySheet::trainBtn)
        .member("equipItemGrids", &SecretarySheet::equipItemGrids);
}

// Covers the branch screens and the panel whose getBtn both trees share through JiaJiLingQuePanel.
void addCompany() {
    anchor<JiaJiLingQuePanel>("JiaJiLingQuePanel").member("getBtn", &JiaJiLingQuePanel::getBtn);
    anchor<WebJiaJiLingQuePanel>("WebJiaJiLingQuePanel").member("getBtn", &JiaJiLingQuePanel::getBtn);
    // As with the map's first... members, the screen finds the place itself, and the path holds no
    // index.
    anchor<SubCompanyInfo>("SubCompanyInfo").member("firstEmptyPlace", &SubCompanyInfo::firstEmptyPlace);
    anchor<SubCompanyPanel>("SubCompanyPanel");
    // One prompt, two renamed buttons: okButton becomes upgradeButton and cancelButton becomes
    // backButton. The tablet's entry lists upgradeButton only, so a path to backButton works for
    // the phone's class alone.
    anchor<SubCompanyUpgradePanel>("SubCompanyUpgradePanel")
        .member("upgradeButton", &PromptPanel::okButton)
        .member("backButton", &PromptPanel::cancelButton);
    anchor<WebSubCompanyUpgradePanel>("WebSubCompanyUpgradePanel").member("upgradeButton", &PromptPanel::okButton);
}

// These are the outer screens; the zones with the buttons to press are added by
// addLearningZones().
void addTrainingScreens() {
    // The back button is taken from BaseFace, the common base of the face, and not from the
    // learning screen itself.
    anchor<SecretaryLearnFace>("SecretaryLearnFace").member("backBtn", &BaseFace::backBtn);
    anchor<WebSecretaryLearn>("WebSecretaryLearn");
}

// A template, because the two training screens are asked for members of the same name and not
// through a shared base. Each Screen must have its own or inherited peiyangButton and
// tihuanButton, or its call in registerAnchors() does not compile.
template <class Screen>
void addCultivation(std::string_view name) {
    anchor<Screen>(name).member("peiyangButton", &Screen::peiyangButton).member("tihuanButton", &Screen::tihuanButton);
}

// Each zone has a shared base for its button and one class for each tree, so the four entries need
// only two member pointers.
void addLearningZones() {
    anchor<PreLearnZone>("PreLearnZone").member("learnBtn", &PreLearnZoneBase::learnBtn);
    anchor<WebPreLearnZone>("WebPreLearnZone").member("learnBtn", &PreLearnZoneBase::learnBtn);
    anchor<LearningZone>("LearningZone").member("tufeiBtn", &LearningZoneBase::tufeiBtn);
    anchor<WebLearningZone>("WebLearningZone").member("tufeiBtn", &LearningZoneBase::tufeiBtn);
}

// The HUD is the widest start: it gives its own buttons and also the bars, which are anchored
// again below so that a path may begin at a bar directly.
void addHud() {
    anchor<GameSceneUI>("GameSceneUI")
        .member("secretaryBodyImage", &GameSceneUI::secretaryBodyImage)
        .member("shopBtn", &GameSceneUI::shopBtn)
        .member("vipButton", &GameSceneUI::vipButton)
        .member("moneyItem", &GameSceneUI::moneyItem)
        .member("diamondItem", &GameSceneUI::diamondItem)
        .member("companyJingYing", &GameSceneUI::companyJingYing)
        .member("upButtonUI", &GameSceneUI::upButtonUI)
        .member("bottomButton", &GameSceneUI::bottomButton)
        .member("smallMessage", &GameSceneUI::smallMessage)
        .member("onLinePresent", &GameSceneUI::onLinePresent)
        .member("checkInPresent", &GameSceneUI::checkInPresent);
    anchor<MainSceneUpButtonUI>("MainSceneUpButtonUI")
        .member("signInBtn", &MainSceneUpButtonUI::signInBtn)
        .member("normBattleBtn", &MainSceneUpButtonUI::normBattleBtn);
    anchor<MainSceneBottomButtonUI>("MainSceneBottomButtonUI").member("bagBtn", &MainSceneBottomButtonUI::bagBtn);
    // The tablet's upper bar lists onLinePresent and checkInPresent itself, whereas for the
    // phone's bar they are found on GameSceneUI. A guide to either reward therefore starts at
    // another class in each tree.
    anchor<WebMainSceneUpButtonList>("WebMainSceneUpButtonList")
        .member("signInBtn", &WebMainSceneUpButtonList::signInBtn)
        .member("normBattleBtn", &WebMainSceneUpButtonList::normBattleBtn)
        .member("onLinePresent", &WebMainSceneUpButtonList::onLinePresent)
        .member("checkInPresent", &WebMainSceneUpButtonList::checkInPresent);
    anchor<WebMainSceneDownButtonList>("WebMainSceneDownButtonList")
        .member("bagBtn", &WebMainSceneDownButtonList::bagBtn);
}

// The two result panels share confirmButton through BattleResultPanelBase, so a guide's step
// differs only in the class that it names.
void addBattle() {
    anchor<BattleResultPanel>("BattleResultPanel").member("confirmButton", &BattleResultPanelBase::confirmButton);
    anchor<WebBattleResultPanel>("WebBattleResultPanel").member("confirmButton", &BattleResultPanelBase::confirmButton);
}

void addEmployees() {
    // Tab bars and scrollers are parts that occur in many places, so they have no anchor; the
    // entry lets a path that has come to one go on to its contents.
    Addressable<TapBar>("TapBar").member("itemList", &TapBar::itemList);
    Addressable<Scroller>("Scroller").member("viewport", &Scroller::viewport);
    // A path can go from here through tapBar to the bar's itemList, or through employeeListInfo to
    // the list, which is also a start of its own.
    anchor<EmployeePanel>("EmployeePanel")
        .member("tapBar", &EmployeePanel::tapBar)
        .member("employeeListInfo", &EmployeePanel::employeeListInfo);
    anchor<EmployeeListInfo>("EmployeeListInfo").member("list", &EmployeeListInfo::list);
    anchor<EmployeeHireInfo>("EmployeeHireInfo")
        .member("items", &EmployeeHireInfo::items)
        .member("hireButton", &EmployeeHireInfo::hireButton);
    // The tablet's list is reached by way of its scroller, whose viewport is listed above.
    anchor<WebEmployeeListPanel>("WebEmployeeListPanel").member("scroller", &WebEmployeeListPanel::scroller);
}

}  // namespace

// One function a feature.
void registerAnchors() {
    // A feature's function has to be called here, or its names stay unknown to the guide.
    addFrame();
    addBag();
    addHome();
    addCampaign();
    addQuests();
    addSecretaries();
    addCompany();
    addTrainingScreens();
    addLearningZones();
    // The template gives no name of its own, so the text has to be spelled like the class in each
    // of the two calls.
    addCultivation<SecretaryTrainFace>("SecretaryTrainFace");
    addCultivation<WebSecretaryTrainPanel>("WebSecretaryTrainPanel");
    addEmployees();
    addBattle();
    addHud();
}
