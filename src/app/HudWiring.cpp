/*
 * Registers the HUD feature and fills the hooks through which other code reaches the HUD without
 * knowing its classes. What differs by device, such as the HUD class, the way a newly opened
 * function is presented, the company tip's size and the place where pages open, sits in one Look
 * table per platform, and look() picks the table at each use. The feature also lists the HUD's
 * prompts, tutorial anchors, message handlers and three function buttons, two of which open pages
 * whose addresses are kept in the player data.
 */
#include "app/HudWiring.h"

#include "app/Feature.h"
#include "bridge/WebNavigateToURLManager.h"
#include "components/Button.h"
#include "components/CompanyImage.h"
#include "components/Pick.h"
#include "components/SecretaryImageItem.h"
#include "components/VipButton.h"
#include "handler/ChatHandler.h"
#include "handler/HumanHandler.h"
#include "model/PlayerDataLocator.h"
#include "net/message/c2s/HumanCGMessage.h"
#include "net/message/c2s/PlayerCGMessage.h"
#include "platform/io/Url.h"
#include "shell/NResponder.h"
#include "shell/constants/MainFuncButtonType.h"
#include "shell/events/HudEvents.h"
#include "view/common/StageHtmlViewManager.h"
#include "view/common/links/Doors.h"
#include "view/common/links/LinkManager.h"
#include "view/common/prompts/PromptInfo.h"
#include "view/common/tips/TipsContent.h"
#include "view/common/tips/TipsPanel.h"
#include "view/hud/GameSceneUI.h"
#include "view/hud/IpadGameSceneUI.h"
#include "view/hud/chat/ChatSiliaoInputNamePanel.h"
#include "view/hud/cooldown/CDQueneModule.h"
#include "view/hud/functions/FunctionBar.h"
#include "view/hud/functions/MainSceneBottomButtonUI.h"
#include "view/hud/functions/MainSceneUpButtonUI.h"
#include "view/hud/functions/WebMainSceneDownButtonList.h"
#include "view/hud/functions/WebMainSceneUpButtonList.h"
#include "view/hud/notices/SmallMessagePackage.h"
#include "view/hud/notices/SystemNoticeInfo.h"

namespace {

// Declared ahead because the look tables take its address before the definition comes.
void presentQueued(int id, bool reopened);
// Takes the id and the reopened flag only to match the functionQueued pointer; neither changes
// what happens.
void openAtOnce(int, bool) { FunctionBar::openWithoutBars(); }

/// The HUD of each platform (the web's page has its own, outside the client), who presents a function that opens, the
/// size of the company's tip, and where the server's pages open: in the view over the stage, or in the web's browser.
struct Look {
    Ref<IGameSceneUI> (*createHud)(Sprite* container);
    void (*functionQueued)(int id, bool reopened);
    int companyTipWidth, companyTipMargin, companyTipExtraHeight;
    void (*openPage)(const std::string& address);
};
void openOverStage(const std::string& address) {
    StageHtmlViewManager::getInstance()->loadURL(address);
    StageHtmlViewManager::getInstance()->show();
}
// Gives each HUD class a plain function of the same signature, returning the interface, so that
// its address fits createHud.
template <class Hud>
Ref<IGameSceneUI> hudOf(Sprite* container) {
    return make<Hud>(container);
}
constexpr Look phoneLook{.createHud = &hudOf<GameSceneUI>,
                         .functionQueued = &presentQueued,
                         .companyTipWidth = CompanyImage::tipWidth,
                         .companyTipMargin = CompanyImage::tipHorizontalMargin,
                         .companyTipExtraHeight = CompanyImage::tipVerticalMargin,
                         .openPage = &openOverStage};
constexpr Look ipadLook{.createHud = &hudOf<IpadGameSceneUI>,
                        .functionQueued = &presentQueued,
                        .companyTipWidth = 115,
                        .companyTipMargin = 10,
                        .companyTipExtraHeight = 10,
                        .openPage = &openOverStage};
// There is no HUD to build here, so createHud answers an empty Ref, and callers of
// IGameSceneUI::create must allow for that. The tip's sizes are read from ipadLook: a change to
// the tablet's 115 or 10 changes the web as well, and ipadLook has to stand first.
constexpr Look webLook{.createHud = [](Sprite*) { return Ref<IGameSceneUI>(); },
                       .functionQueued = &openAtOnce,
                       .companyTipWidth = ipadLook.companyTipWidth,
                       .companyTipMargin = ipadLook.companyTipMargin,
                       .companyTipExtraHeight = ipadLook.companyTipExtraHeight,
                       .openPage = &WebNavigateToURLManager::linkTo};
// Four device slots share three looks, the first two both taking the phone's. The device is asked
// at each call, so nothing is fixed when the hooks are connected.
const Look& look() { return pickByDevice(phoneLook, phoneLook, ipadLook, webLook); }

Ref<IGameSceneUI> createHud(Sprite* container) { return look().createHud(container); }

Ref<INoticeTicker> createTicker(INoticeTicker::Use use) { return make<SystemNoticeInfo>(use); }

void showCompanyTip(Point at) {
    TipsPanel::getInstance()->show(TipsContent::getCompanyInfo(), at,
                                   {.width = look().companyTipWidth,
                                    .margin = look().companyTipMargin,
                                    .extraHeight = look().companyTipExtraHeight});
}

/// A function that has just joined the queue waits there while the player is on the campaign map, which presents it as
/// the player leaves; elsewhere the first in the queue is presented at once, and the jewel alliance and the gate
/// challenge take their place without the new-function panel.
void presentQueued(int id, bool reopened) {
    using namespace MainFuncButtonType;
    // This comes before any dispatch: on the campaign map the function stays in the queue, even a
    // reopened one or one of the two special ids.
    if (Screens::shows(FaceType::FACE_MISSION_MAP)) return;
    // The id must already be in the queue when this runs. A length of 1 means that it is alone
    // there; with another still waiting the length is 2, and this one is left for later.
    const bool first = PlayerDataLocator::getInstance()->getAddMainButtonLen() == 1;
    if (reopened) {
        // A function that reopens goes straight to its button, without the new-function panel or
        // the move to the home map, but only if nothing waits ahead of it.
        if (first) NResponder::dispatch(ApplicationCMD::GAMESCENE_ADD_FUNCTIONBUTTON, true);
    } else if (id == JEWEL_UNION || id == CHALLENGE_GUI_GU) {
        // These two do not look at first, so they are dispatched even when others are in the
        // queue.
        NResponder::dispatch(ApplicationCMD::GAMESCENE_ADD_FUNCTIONBUTTON, true);
    } else if (first) {
        // The company map is called up before the new-function command goes out, so the
        // presentation starts from the home screen.
        Doors::home();
        NResponder::dispatch(ApplicationCMD::GAMESCENE_ADD_NEW_FUNCTION);
    }
}

}  // namespace

// Stands outside the unnamed namespaces so that other files can call it; the feature below also
// runs it as its prepare step.
void connectHud() {
    // The lambda calls look() when a function is queued, not when the hook is set.
    NResponder::add(ApplicationCMD::FUNCTION_QUEUED, forever,
                    [](int id, bool reopened) { look().functionQueued(id, reopened); });
    IGameSceneUI::create = {forever, &createHud};
    INoticeTicker::create = {forever, &createTicker};
    // PromptInfo asks for a ticker without naming a use, so the lambda fills in the default one.
    PromptInfo::makeTicker = {forever, [] { return createTicker(INoticeTicker::Use::Default); }};
    CompanyImage::tipRequested.connect(forever, &showCompanyTip);
    SecretaryImageItem::questPanelRequested.connect(forever, &LinkManager::linkToQuestPanel);
}

namespace {

void addScreens(const ScreenRows& add) {
    using enum PanelType;
    add.prompt<ChatSiliaoInputNamePanel, WebChatSiliaoInputNamePanel>(PANEL_CHAT_SILIAO_INPUT_NAME);
    // The void in second place means that the cool-down panel has no class for the other screen
    // tree.
    add.panel<CDQueneModule, void>(PANEL_CD_QUEUEMODULE);
}

void addAnchors() {
    // The anchors cover both trees, and matching buttons keep the same member names. The owner can
    // differ: onLinePresent and checkInPresent belong to GameSceneUI here, but to
    // WebMainSceneUpButtonList further down.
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
    anchor<WebMainSceneUpButtonList>("WebMainSceneUpButtonList")
        .member("signInBtn", &WebMainSceneUpButtonList::signInBtn)
        .member("normBattleBtn", &WebMainSceneUpButtonList::normBattleBtn)
        .member("onLinePresent", &WebMainSceneUpButtonList::onLinePresent)
        .member("checkInPresent", &WebMainSceneUpButtonList::checkInPresent);
    anchor<WebMainSceneDownButtonList>("WebMainSceneDownButtonList")
        .member("bagBtn", &WebMainSceneDownButtonList::bagBtn);
}

void addMessages(const MessageRows& add) {
    add.family<ChatGCMessage, ChatHandler>();
    add.family<HumanGCMessage, HumanHandler>();
}

void openPage(const std::string& address) {
    // An address that Url::isWeb refuses is dropped silently: the tap then opens nothing and shows
    // no message.
    if (Url::isWeb(address)) look().openPage(address);
}

// Sends the gift request first and opens the collect panel straight after, without waiting for the
// reply.
void collectBookmarkGift(const Opening&) {
    HumanCGMessage::CG_BOOKMARK_GIFT();
    Doors::open(PanelType::PANEL_COLLECT);
}

void openSurvey(const Opening&) {
    // Uses the address already held, so a change that the request below brings in shows only at a
    // later tap.
    openPage(PlayerDataLocator::getInstance()->wenJuan_url);
    PlayerCGMessage::CG_LOCAL_EXAM();  // the answer holds the address for the next tap
}

// The prize and activity buttons carry keepsHint, while the survey row leaves its traits at the
// default. Each row names a skin for either tree, so a new button needs both.
constexpr FunctionRow functions[] = {
    {.bar = Bar::Upper,
     .id = MainFuncButtonType::COLLECT_PRIZE,
     .index = 33,
     .phoneSkin = "ipadMainSceneCollect",
     .tabletSkin = "webMainSceneCollect",
     .traits = FunctionRow::keepsHint,
     .open = &collectBookmarkGift},
    {.bar = Bar::Upper,
     .id = MainFuncButtonType::YUN_YING_ACTIVE,
     .index = 54,
     .phoneSkin = "ipadMainsceneYunYingActive",
     .tabletSkin = "webMainSceneYunYingActive",
     .traits = FunctionRow::keepsHint,
     .open = [](const Opening&) { openPage(PlayerDataLocator::getInstance()->browser_url); }},
    {.bar = Bar::Upper,
     .id = MainFuncButtonType::WEN_JUAN_DIAO_CHA,
     .index = 58,
     .phoneSkin = "ipadMainSecneWenJuanDiaoCha",
     .tabletSkin = "webMainSecneWenJuanDiaoCha",
     .open = &openSurvey},
};

// The rows are only listed here; the hooks are set when the prepare step calls connectHud.
const Feature hud{"hud",
                  {.screens = &addScreens,
                   .functions = functions,
                   .anchors = &addAnchors,
                   .messages = &addMessages,
                   .prepare = &connectHud}};

}  // namespace
