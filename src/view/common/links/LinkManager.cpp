#include "view/common/links/LinkManager.h"

#include "model/CompanyModelLocator.h"
#include "model/EmployeeModelLocator.h"
#include "model/FriendModelLocator.h"
#include "model/GuideModelLocator.h"
#include "model/HuHangModelLocator.h"
#include "net/MessageType.h"
#include "net/message/c2s/ActivityCGMessage.h"
#include "net/message/c2s/ArrayCGMessage.h"
#include "net/message/c2s/BattleCGMessage.h"
#include "net/message/c2s/CommerceactivityCGMessage.h"
#include "net/message/c2s/CompanyCGMessage.h"
#include "net/message/c2s/DistrictCGMessage.h"
#include "net/message/c2s/EscortCGMessage.h"
#include "net/message/c2s/HeritageCGMessage.h"
#include "net/message/c2s/HuntCGMessage.h"
#include "net/message/c2s/JewelryallanceCGMessage.h"
#include "net/message/c2s/MycarCGMessage.h"
#include "net/message/c2s/QuestCGMessage.h"
#include "shell/GameConfig.h"
#include "shell/constants/MainFuncButtonType.h"
#include "utils/StringUtil.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/tutorial/GuideManager.h"
#include "view/contracts/CompanyScreens.h"
#include "view/contracts/IBagPanel.h"
#include "view/contracts/IFriendPanel.h"
#include "view/contracts/IMallPanel.h"
#include "view/contracts/IQuestPanel.h"
#include "view/contracts/IShanghunPanel.h"
#include "view/contracts/StaffScreens.h"

namespace LinkManager {
namespace {

using enum FaceType;
using GameConfig::isPhone;

void slideTo(FaceType face, FaceType backTo = NONE) {
    FaceManager::getInstance()->showFace(face, true, false, int(backTo));
}
void jumpTo(FaceType face) { FaceManager::getInstance()->showFace(face, true, true); }

/// Empty when this tree has no such panel.
template <class Contract = BasePanel>
Ref<Contract> open(PanelType panel) {
    return PanelManager::getInstance()->showPanel<Contract>(panel);
}

void checkGuide(int functionId) {
    isPhone() ? GuideManager::getInstance()->checkAndSendGuide(functionId)
              : GuideModelLocator::getInstance()->checkAndSendGuide(functionId);
}

/// The phone turns to the page only while nobody is employed.
void openEmployees(StaffPage pageWithoutStaff) {
    const auto panel = open<IEmployeePanel>(PanelType::PANEL_EMPLOYEE);
    if (!panel) return;
    if (!isPhone()) return panel->updatePanelData();
    if (EmployeeModelLocator::getInstance()->employeeIdList().empty()) panel->showMsgPanel(pageWithoutStaff);
}

void openEmployeeHiring() {
    const auto panel = open<IEmployeePanel>(PanelType::PANEL_EMPLOYEE);
    if (!panel) return;
    if (isPhone()) return panel->showMsgPanel(StaffPage::Hire);
    panel->updatePanelData();
    panel->updateHireInfo();
}

/// With the whole staff, rather than the choice that a branch last asked for.
void openAllEmployees() {
    const auto panel = PanelManager::getInstance()->getPanelByType<IEmployeePanel>(PanelType::PANEL_EMPLOYEE);
    if (isPhone() && panel && panel->openFromSubcompany) {
        panel->setListRefreshed(true);
        panel->showMsgPanel(StaffPage::List);
        panel->openFromSubcompany = false;
    }
    openEmployees(StaffPage::Hire);
}

void openSecretaries(StaffPage page) {
    const auto panel = open<ISecretaryPanel>(PanelType::PANEL_SECRETARY);
    if (!panel) return;
    panel->showMsgPanel(page);
    if (!isPhone()) panel->refreshSecretaryData();
}

void openSecretaryList() {
    openSecretaries(StaffPage::List);
    if (isPhone()) HeritageCGMessage::CG_HERITAGE_BUTTON();
}

void openLearning() {
    if (isPhone()) slideTo(FACE_SECRETARY_LEARN);
    const auto screen = isPhone() ? FaceManager::getInstance()->getFaceByType<ISecretaryLearn>(FACE_SECRETARY_LEARN)
                                  : open<ISecretaryLearn>(PanelType::PANEL_SECRETARY_LEARN);
    if (screen) screen->updateData();
}

void openBag() {
    if (const auto panel = open<IBagPanel>(PanelType::PANEL_BAG_EQUIP_UPGRADE)) panel->showBagPanel();
}

void openGemInlay() { isPhone() ? jumpTo(FACE_GEM_EMBED) : void(open(PanelType::PANEL_GEM_EMBED)); }

void openHuntPanel() {
    HuntCGMessage::CG_OPEN_HUNT();
    open(PanelType::PANEL_HUNTITEM);
}

void openSouls() {
    if (isPhone()) return slideTo(FACE_SHANGHUN);
    if (const auto panel = open<IShanghunPanel>(PanelType::PANEL_SHANGHUN)) panel->afterShow();
}

void openUnreadChat() {
    const auto panel = open<IFriendPanel>(PanelType::PANEL_FRIEND);
    const auto sender = FriendModelLocator::getInstance()->takeUnread();
    if (panel && sender) panel->showCertainChatMsg(*sender);
}

void enterEscort() {
    HuHangModelLocator::getInstance()->isInSpeed = false;
    EscortCGMessage::CG_ENTER_ESCORT_SCENE();
}

void prepareEscort() {
    enterEscort();
    EscortCGMessage::CG_REQUEST_ESCORT_DIALOG();
}

void openArenaWithGuide() {
    linkToJingjichangFace();
    checkGuide(MainFuncButtonType::JINGJICHANG);
}

}  // namespace

void link(const std::string& code) {
    const auto parts = StringUtil::split(code, '-');
    const auto part = [&](std::size_t index) { return index < parts.size() ? parts[index] : ""; };
    const int argument = toInt(part(1));
    // clang-format off
    switch (toInt(part(0))) {
        case 2:                    return linkToCompanyPanel();
        case 3:                    return parts.size() <= 3 ? linkToZone(argument, toInt(part(2))) : void();
        case 4:                    return linkToSubcompanyInfo(std::max(argument, 0) - 1);
        case 5:                    return linkToEmployeeHireTab();
        case 6:                    return linkToBagTab();
        case 7:                    return linkToWorldMap();
        case 8:                    return linkToEmployeeListTab();
        case 11:                   return openArenaWithGuide();
        case 12: case 13:          return QuestCGMessage::CG_GET_ENEMY_ROUTE(argument);
        case 14:                   return linkToSecretaryLearnPanel();
        case 15:                   return linkToSecretaryHireTab();
        case 16:                   return linkToSecretaryListTab();
        case 17:                   return linkToEquipUpgradeTab();
        case 18:                   return linkToBuzhenPanel();
        case 20:                   return linkToJingjichangFace();
        case 21:                   return linkToHuntItemPanel();
        case 22:                   return linkToVIPPanel();
        case 23:                   return linkToMissionFace();
        case 25:                   return linkToCompanyUpgrade();
        case 27: case 47:          return openGemInlay();
        case 28:                   return isPhone() ? openSouls() : openHuntPanel();
        case 29: case 46:          return prepareEscort();
        case 30:                   return CommerceactivityCGMessage::CG_CLICK_COMMERCE_ACITVITY(argument);
        case 31:                   return openEmployeeHiring();
        case 32: case 41:          return openBag();
        case 33:                   return openUnreadChat();
        case 35: case 44: case 45: return enterEscort();
        case 36: case 50:          return openAllEmployees();
        case 39:                   return CompanyCGMessage::CG_WITHDRAW_SPECIAL_PNAL();
        case 40: case 52:          return openLearning();
        case 42:                   return openSouls();
        case 43:                   return ActivityCGMessage::CG_CLICK_ACITVITY(argument);
        case 48:                   return void(open(PanelType::PANEL_EXCHANGE_GEM));
        case 49:                   return JewelryallanceCGMessage::CG_OPEN_JEWELRYALLIANCE();
        case 51:                   return openSecretaryList();
        case 53:                   return MycarCGMessage::CG_CAR_INFO();
        case 10001:                return showZhanBaoLink(part(1));
        default:                   return;
    }
    // clang-format on
}

void linkToCompanyPanel() {
    if (isPhone()) slideTo(FACE_SubCompanyMap);
    const auto panel = open<ICompanyPanel>(PanelType::PANEL_COMPANY);
    if (panel && !isPhone()) panel->refreshCurrentTapInfo();
}

void linkToCompanyUpgrade() {
    if (const auto panel = open<ICompanyPanel>(PanelType::PANEL_COMPANY)) panel->showCompanyUpgradeinfo();
}

void linkToSubcompanyInfo(int position) {
    const auto& branches = CompanyModelLocator::getInstance()->getSubCompanyIdList();
    if (position < 0 || position >= int(branches.size())) return;
    const Long branchId = branches[position];
    if (const auto panel = PanelManager::getInstance()->getPanelByType<ISubCompanyPanel>(PanelType::PANEL_SUBCOMPANY))
        panel->showSubCompanyInfoTap();
    open(PanelType::PANEL_SUBCOMPANY);
    CompanyCGMessage::CG_BRANCH_INFO(branchId);
}

void linkToEmployeeHireTab() {
    if (isPhone()) return openEmployees(StaffPage::Hire);
    openEmployeeHiring();
    checkGuide(MainFuncButtonType::EMPLOYEE);
}

void linkToEmployeeListTab() { openEmployees(StaffPage::List); }

void linkToSecretaryHireTab() {
    openSecretaries(StaffPage::Hire);
    HeritageCGMessage::CG_HERITAGE_BUTTON();
}

void linkToSecretaryListTab() {
    openSecretaries(StaffPage::List);
    if (!isPhone()) checkGuide(MainFuncButtonType::SECRETARY);
    HeritageCGMessage::CG_HERITAGE_BUTTON();
}

void linkToSecretaryLearnPanel() {
    openLearning();
    checkGuide(MainFuncButtonType::SECRETARY_LEARN);
}

void linkToBagTab() {
    openBag();
    checkGuide(MainFuncButtonType::BAG);
}

void linkToEquipUpgradeTab() {
    if (const auto panel = open<IBagPanel>(PanelType::PANEL_BAG_EQUIP_UPGRADE)) panel->showEquipUpgradePanel();
    checkGuide(MainFuncButtonType::EQUIP_UPGRADE);
}

void linkToWorldMap() {
    slideTo(FACE_ZONE_MAP);
    checkGuide(MainFuncButtonType::ZONE_MAP);
}

void linkToZone(int sceneId, int page) {
    jumpTo(FACE_ZONE_MAP);
    DistrictCGMessage::CG_SHOW_DISTRICT(sceneId, page);
}

void linkToBuzhenPanel() {
    if (isPhone()) return slideTo(FACE_BUZHEN);
    ArrayCGMessage::CG_SHOW_ARRAY_PANEL(0);
    MaskLoading::awaitReply(MaskLoadingType::BUZHEN_INIT_DATA_PROGRESS, {MessageType::GC_SHOW_ARRAY_PANEL});
    open(PanelType::PANEL_BUZHEN);
    checkGuide(MainFuncButtonType::BUZHEN);
}

void linkToJingjichangFace() { jumpTo(FACE_JINGJICHANG); }

void linkToHuntItemPanel() {
    MaskLoading::show(MaskLoadingType::MINGGE_HUNT_FACE);
    isPhone() ? slideTo(FACE_HUNTITEM, FACE_SHANGHUN) : openHuntPanel();
}

void linkToVIPPanel() {
    if (const auto panel = open<IMallPanel>(PanelType::PANEL_CHARGE)) panel->showVipPanel();
}

void linkToMissionFace() { jumpTo(FACE_MISSION_MAP); }

void linkToQuestPanel() {
    if (const auto panel = open<IQuestPanel>(PanelType::PANEL_MAIN_QUEST)) panel->refresh();
}

void showZhanBaoLink(const std::string& reportId) {
    BattleCGMessage::CG_PLAY_BATTLE_REPORT_BY_STR_ID(reportId, int(FACE_SubCompanyMap));
}

}  // namespace LinkManager
