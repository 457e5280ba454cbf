#include "view/hud/functions/FunctionTable.h"

#include <span>

#include "bridge/WebNavigateToURLManager.h"
#include "components/Pick.h"
#include "model/CEOBattleModel.h"
#include "model/EmployeeModelLocator.h"
#include "model/FriendModelLocator.h"
#include "model/HuHangModelLocator.h"
#include "model/PlayerDataLocator.h"
#include "net/MessageType.h"
#include "net/message/c2s/ActivityCGMessage.h"
#include "net/message/c2s/AllactivityCGMessage.h"
#include "net/message/c2s/ArrayCGMessage.h"
#include "net/message/c2s/CeowarCGMessage.h"
#include "net/message/c2s/CommerceCGMessage.h"
#include "net/message/c2s/CommerceactivityCGMessage.h"
#include "net/message/c2s/CompanyCGMessage.h"
#include "net/message/c2s/EscortCGMessage.h"
#include "net/message/c2s/FirstrechargeCGMessage.h"
#include "net/message/c2s/FortuneCGMessage.h"
#include "net/message/c2s/HeritageCGMessage.h"
#include "net/message/c2s/HumanCGMessage.h"
#include "net/message/c2s/JewelryallanceCGMessage.h"
#include "net/message/c2s/MonthcardCGMessage.h"
#include "net/message/c2s/MycarCGMessage.h"
#include "net/message/c2s/MysteryshopCGMessage.h"
#include "net/message/c2s/NewguycostCGMessage.h"
#include "net/message/c2s/PlayerCGMessage.h"
#include "net/message/c2s/RushportCGMessage.h"
#include "net/message/c2s/SigninCGMessage.h"
#include "net/message/c2s/SiliconvalleyroadCGMessage.h"
#include "net/message/c2s/SkyscraperCGMessage.h"
#include "platform/io/Url.h"
#include "shell/GameConfig.h"
#include "shell/constants/MainFuncButtonType.h"
#include "shell/events/FormationEvents.h"
#include "shell/events/SoulsEvents.h"
#include "view/common/StageHtmlViewManager.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/frame/Screens.h"
#include "view/contracts/IActivityPanel.h"
#include "view/contracts/IBagPanel.h"
#include "view/contracts/IFriendPanel.h"
#include "view/contracts/IShanghunPanel.h"
#include "view/contracts/StaffScreens.h"

namespace {

using namespace MainFuncButtonType;
using enum PanelType;
using enum FunctionRow::Trait;

PanelManager& panels() { return *PanelManager::getInstance(); }
void slideTo(FaceType face) { FaceManager::getInstance()->showFace(face, true); }

template <FaceType face>
void jumpTo() {
    FaceManager::getInstance()->showFace(face, true, true);
}

template <PanelType panel>
void open() {
    panels().showPanel(panel);
}

/// The phone's window goes back to the whole list after a branch chose from it, and to hiring while the list is
/// empty.
void openEmployeesOnPhone(IEmployeePanel& panel) {
    if (panel.openFromSubcompany) {
        panel.setListRefreshed(true);
        panel.showMsgPanel(StaffPage::List);
        panel.openFromSubcompany = false;
    }
    open<PANEL_EMPLOYEE>();
    if (EmployeeModelLocator::getInstance()->employeeIdList().empty()) panel.showMsgPanel(StaffPage::Hire);
}

void openEmployeesOnTablet(IEmployeePanel& panel) {
    open<PANEL_EMPLOYEE>();
    panel.updatePanelData();
}

/// What the trees do differently as a function's button is tapped.
struct Look {
    const char* FunctionRow::*skin;
    bool opensPagesInBrowser;    // or in the view over the stage
    bool eventsFillAtOnce;       // the events window fills from the model as it opens
    bool showsSecretaryDetails;  // of the chosen secretary, as the secretaries' window opens
    bool hiringHasItsPanel;      // or is a page of the secretaries' window
    bool formationIsAFace;
    bool soulsAreAFace;
    void (*openEmployees)(IEmployeePanel& panel);
};
constexpr Look phoneLook{.skin = &FunctionRow::phoneSkin,
                         .opensPagesInBrowser = false,
                         .eventsFillAtOnce = true,
                         .showsSecretaryDetails = false,
                         .hiringHasItsPanel = true,
                         .formationIsAFace = true,
                         .soulsAreAFace = true,
                         .openEmployees = &openEmployeesOnPhone};
constexpr Look ipadLook{.skin = &FunctionRow::tabletSkin,
                        .opensPagesInBrowser = false,
                        .eventsFillAtOnce = false,
                        .showsSecretaryDetails = true,
                        .hiringHasItsPanel = false,
                        .formationIsAFace = false,
                        .soulsAreAFace = false,
                        .openEmployees = &openEmployeesOnTablet};
/// The web is the iPad's tablet, but opens its pages in the browser.
constexpr Look inBrowser(Look look) {
    look.opensPagesInBrowser = true;
    return look;
}
constexpr Look webLook = inBrowser(ipadLook);
const Look& look() { return pickByDevice(phoneLook, phoneLook, ipadLook, webLook); }

/// For what is a face on the phone and a window on the tablet, by the window's key.
template <PanelType screen, bool immediate = false>
void openTwin() {
    Screens::open(screen, {.immediate = immediate});
}

void openPage(const std::string& address) {
    if (!Url::isWeb(address)) return;
    if (look().opensPagesInBrowser) return WebNavigateToURLManager::linkTo(address);
    StageHtmlViewManager::getInstance()->loadURL(address);
    StageHtmlViewManager::getInstance()->show();
}

void openEventPage() { openPage(PlayerDataLocator::getInstance()->browser_url); }

void openSurvey() {
    openPage(PlayerDataLocator::getInstance()->wenJuan_url);
    PlayerCGMessage::CG_LOCAL_EXAM();  // the answer holds the address for the next tap
}

void enterEscort() {
    HuHangModelLocator::getInstance()->chooseSpeedUp(false);  // or the answer would not open the face
    EscortCGMessage::CG_ENTER_ESCORT_SCENE();
}

void openEvents() {
    ActivityCGMessage::CG_ACTIVITY_LIST();
    const auto panel = panels().showPanel<IActivityPanel>(PANEL_ACTIVITY);
    if (panel && look().eventsFillAtOnce) panel->setData();
}

void collectBookmarkGift() {
    HumanCGMessage::CG_BOOKMARK_GIFT();
    open<PANEL_COLLECT>();
}

template <bool crossServer>
void enterContest() {
    CEOBattleModel::isKuFuBtnClick = crossServer;
    CeowarCGMessage::CG_CLICK_CEOWAR_BTN();
}

void openSecretaries() {
    if (const auto panel = panels().showPanel<ISecretaryPanel>(PANEL_SECRETARY)) {
        panel->showMsgPanel(StaffPage::List);
        if (look().showsSecretaryDetails) panel->refreshSecretaryData();
    }
    HeritageCGMessage::CG_HERITAGE_BUTTON();
}

void openHiring() {
    if (const auto panel = panels().showPanel<ISecretaryPanel>(PANEL_SECRETARY)) {
        look().hiringHasItsPanel ? panel->showHirePanel() : panel->showMsgPanel(StaffPage::Hire);
    }
    HeritageCGMessage::CG_HERITAGE_BUTTON();
}

void openBag() {
    if (const auto panel = panels().showPanel<IBagPanel>(PANEL_BAG_EQUIP_UPGRADE)) panel->showBagPanel();
}

void openEnhancing() {
    if (const auto panel = panels().getPanelByType<IBagPanel>(PANEL_BAG_EQUIP_UPGRADE)) panel->showEquipUpgradePanel();
    open<PANEL_BAG_EQUIP_UPGRADE>();
}

void openTraining() {
    if (const auto screen = Screens::open<ISecretaryLearn>(PANEL_SECRETARY_LEARN)) screen->updateData();
}

void openFormation() {
    if (look().formationIsAFace) return slideTo(FaceType::FACE_BUZHEN);
    ArrayCGMessage::CG_SHOW_ARRAY_PANEL(0);
    MaskLoading::awaitReply(MaskLoadingType::BUZHEN_INIT_DATA_PROGRESS, {MessageType::GC_SHOW_ARRAY_PANEL});
    open<PANEL_BUZHEN>();
}

void openSouls() {
    if (look().soulsAreAFace) {
        MaskLoading::show(MaskLoadingType::SHANGHUN_FACE_INFO);
        slideTo(FaceType::FACE_SHANGHUN);
    } else if (const auto panel = panels().showPanel<IShanghunPanel>(PANEL_SHANGHUN)) {
        panel->afterShow();
    }
}

void openEmployees() {
    if (const auto panel = panels().getPanelByType<IEmployeePanel>(PANEL_EMPLOYEE)) look().openEmployees(*panel);
}

void openFriends() {
    const auto panel = panels().showPanel<IFriendPanel>(PANEL_FRIEND);
    const std::optional<Long> unread = FriendModelLocator::getInstance()->takeUnread();
    if (panel && unread) panel->showCertainChatMsg(*unread);
}

// clang-format off
constexpr FunctionRow upperRows[] = {
    {MISSION_MAP, 14, "ipadMainsceneTanPan", "webMainsceneTanPan", guide | badge, jumpTo<FaceType::FACE_MISSION_MAP>},
    {JINGYING_MAP, 15, "ipadMainsceneJingYingFuBen", "webMainsceneJingYingFuBen", guide,
     jumpTo<FaceType::FACE_JINGYINGMAP>},
    {JINGJICHANG, 16, "ipadMainsceneJingJiChang", "webMainsceneJingJiChang", guide | badge,
     jumpTo<FaceType::FACE_JINGJICHANG>},
    {ZONE_MAP, 17, "ipadMainsceneDiTu", "webMainsceneDiTu", guide, jumpTo<FaceType::FACE_ZONE_MAP>},
    {HUHANG, 20, "ipadMainSceneHuhang", "webMainSceneHuhang", guide, enterEscort},
    {TRADEDISPUTE, 21, "ipadMainSceneTradeDispute", "webMainSceneTradeDispute", guide,
     jumpTo<FaceType::FACE_TRADE_MAP>},
    {ACTIVITY, 22, "ipadMainSceneActivityButton", "webMainSceneActivityButton", guide, openEvents},
    {COMMERCE_ACTIVITY, 25, "ipadMainSceneTradeCongressButton", "webMainSceneCommerceButton", guide,
     CommerceactivityCGMessage::CG_COMMERCE_ACTIVITY_LIST},
    {JEWEL_UNION, 32, "ipadMainJewelUnion", "webMainsceneJewelUnion", 0,
     JewelryallanceCGMessage::CG_OPEN_JEWELRYALLIANCE},
    {COLLECT_PRIZE, 33, "ipadMainSceneCollect", "webMainSceneCollect", keepsHint, collectBookmarkGift},
    {JEWEL_INSET, 40, "webMainsceneJewelInset", "webMainsceneJewelInset", 0,
     openTwin<PANEL_GEM_EMBED, true>},
    {FIRST_RECHARGE, 41, "ipadMainsceneFirstRecharge", "webMainsceneFirstRecharge", 0,
     FirstrechargeCGMessage::CG_FIRST_RECHARGE},
    {VIP_MAIL_LIST, 42, nullptr, "webMainsceneVIPMailList", 0, open<PANEL_VIP_MAIL_LIST>},
    {DAILY_RECHARGE, 43, "ipadMainsceneDailyRecharge", "webMainsceneDailyRecharge", 0,
     openTwin<PANEL_DAILY_RECHARGE>},
    {JIA_JI_LING_QUE, 44, "ipadMainsceneEmergencyGet", "webMainsceneEmergencyGet", guide | badge,
     CompanyCGMessage::CG_WITHDRAW_SPECIAL_PNAL},
    {GAME_ANNOUNCEMENT, 45, "ipadMainsceneActivityShow", "webMainsceneActivityShow", 0, open<PANEL_GAME_ANNOUN>},
    {CEO_BATTLE, 46, "ipadMainSceneCeoBattleButton", "webMainSceneCeoBattle", 0, enterContest<false>},
    {ACTIVITY_1111, 47, "ipadMainsceneActivityZheKou", "webMainsceneZhekou", 0,
     ActivityCGMessage::CG_DISCOUNTRATE_LIST},
    {CHUANG_GUAN, 48, "ipadMainsceneChuangGuan", "webMainSceneChuangGuan", 0, RushportCGMessage::CG_RUSH_PORT_MAP},
    {KUA_FU_BATTLE, 49, "ipadMainSecneCeoBattleKuaFu", "webMainSecneCeoBattleKuaFu", 0, enterContest<true>},
    {MYSTICAL_SHOP, 50, "ipadMainsceneMysticalShop", "webMainSceneMysticalShop", 0,
     MysteryshopCGMessage::CG_ENTER_MYSTERY_SHOP},
    {RIDE, 51, "ipadMainsceneRide", "webMainSecneRide", 0, MycarCGMessage::CG_CAR_INFO},
    {RIDE_GAI_ZHUANG, 52, "ipadMainsceneRideGaiZhuang", "webMainSecneRideGaiZhuang", 0,
     MycarCGMessage::CG_CAR_MODIFY_PANAL},
    {SIGN_IN_EACHDAY, 53, "ipadMainsceneSignIn", "webMainSceneSignIn", 0, SigninCGMessage::CG_SIGNIN_PANNEL},
    {YUN_YING_ACTIVE, 54, "ipadMainsceneYunYingActive", "webMainSceneYunYingActive", keepsHint, openEventPage},
    {CHALLENGE_GUI_GU, 55, "ipadMainsceneTiaozhanguigu", "webMainsceneTiaozhanguigu", 0,
     SiliconvalleyroadCGMessage::CG_SVROAD_PANEL},
    {CHIP_INFO, 56, "ipadMainsceneChip", "webMainSceneChip", 0, openTwin<PANEL_CHIP>},
    {PERSONAL_FORTUNE, 57, "ipadMainscenePersonalTreasure", "webMainScenePersonalFortune", 0,
     FortuneCGMessage::CG_OPEN_FORTUNE_PANEL},
    {WEN_JUAN_DIAO_CHA, 58, "ipadMainSecneWenJuanDiaoCha", "webMainSecneWenJuanDiaoCha", 0, openSurvey},
    {SKYSCRAPER, 59, "mainSceneSkyscraper", "webMainSceneSkyscraper", keepsHint,
     SkyscraperCGMessage::CG_SKYSCRAPER_PANNEL},
    {EQUIP_ADD_STAR, 60, "mainSceneEquipAddStar", "webMainSceneEquipAddStar", keepsHint, open<PANEL_EQUIP_ADD_STAR>},
    {MONTH_CARD, 62, "mainSceneMonthCard", "webMainSecneMonthCard", keepsHint,
     MonthcardCGMessage::CG_OPEN_MONTH_CARD_PANEL},
    {CONSUME_GUIDE, 63, "mainSceneConsumeGuide", "webMainSceneConsumeGuide", keepsHint,
     NewguycostCGMessage::CG_NEW_GUY_COST_PANEL},
    {RECHARGE_ACTIVITY, 64, "iphoneMainsceneRechargeActivity", "webMainsceneRechargeActivity", keepsHint | badge,
     AllactivityCGMessage::CG_ALL_ACTIVITY_LIST},
};

constexpr FunctionRow lowerRows[] = {
    {SECRETARY, 7, "ipadMainsceneSecretary", "webMainsceneSecretary", guide, openSecretaries},
    {BAG, 8, "ipadMainsceneBag", "webMainsceneBag", guide | badge, openBag},
    {EQUIP_UPGRADE, 9, "ipadMainsceneEquip", "webMainsceneEquip", guide, openEnhancing},
    {SECRETARY_LEARN, 10, "ipadMainsceneTrain", "webMainsceneTrain", guide, openTraining},
    {BUZHEN, 11, "ipadMainsceneBuZhen", "webMainsceneBuZhen", guide, openFormation},
    {SHANGHUN, 12, "ipadMainsceneShangHun", "webMainsceneShangHun", guide, openSouls},
    {EMPLOYEE, 13, "ipadMainsceneEmployee", "webMainsceneEmployee", guide, openEmployees},
    {FRIEND, 19, "ipadMainSecneFriend", "webMainSecneFriend", guide, openFriends},
    {SECRETARY_HIRE, 23, "ipadMainSceneSecretaryHire", "webMainSceneSecretaryHire", guide, openHiring},
    {SHANGHUI, 24, "ipadMainSceneShangHui", "webshanghuiMainBtn", guide, CommerceCGMessage::CG_CLICK_COMMERCE_PANEL},
};
// clang-format on

}  // namespace

bool inRangeOf(Bar bar, int number) {
    if (bar == Bar::Lower) return number >= firstLowerNumber && number <= lastLowerNumber;
    return number > lastLowerNumber && number <= PlayerDataLocator::upMostBtnNum;
}

const char* FunctionRow::skin() const { return this->*look().skin; }

const FunctionRow* findFunction(Bar bar, int id) {
    using Rows = std::span<const FunctionRow>;
    for (const FunctionRow& row : bar == Bar::Upper ? Rows(upperRows) : Rows(lowerRows)) {
        if (row.id == id && row.skin()) return &row;
    }
    return nullptr;
}
