/*
 * Joins the common prompts, the busy mask and the faces to the rest of the program, in two stages.
 * As the program loads, the feature "frame" registers the shared screens, guide anchors and common
 * messages. Later `connectScreenFrame` takes the layers from the application and hangs callbacks
 * on the stage, the figures, the login and the connection, so that those classes can reach the
 * views without naming them.
 */
#include "app/FrameWiring.h"

#include "app/CommandCtroler.h"
#include "app/Feature.h"
#include "app/GameHelper.h"
#include "app/brevo_as_android.h"
#include "components/Button.h"
#include "handler/CommonHandler.h"
#include "net/MessageManager.h"
#include "platform/display/Stage.h"
#include "resource/UnitManager.h"
#include "shell/events/LoginEvents.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/prompts/CommonCostMoneyShowPanel.h"
#include "view/common/prompts/InfoSurePanel.h"
#include "view/common/prompts/PromptInfo.h"
#include "view/common/prompts/SmallMessagePanel.h"
#include "view/common/prompts/TipPanels.h"
#include "view/common/tutorial/NewFunctionBtnPanel.h"

namespace {

/// The prompts that every feature opens.
void addScreens(const ScreenRows& add) {
    using enum PanelType;
    add.prompt<SmallMessagePanel, WebSmallMessagePanel>(PANEL_SMALL_MESSAGE_SHOW);
    add.prompt<CommonCostMoneyShowPanel, WebCommonCostMoneyShowPanel>(PANEL_COMMON_COST_MONEY_SHOW);
    add.prompt<InfoSurePanel, WebInfoSurePanel>(PANEL_INFO_SURE);
    // A panel and not a prompt like the three above, so it is registered through `registerPanel`
    // instead of `registerPromptPanel`.
    add.panel<NewFunctionBtnPanel, WebNewFuncBtnPanel>(PANEL_NEWFUNCBTN);
}

void addAnchors() {
    // Given no anchor, so a guide's path may pass through a BasePanel but not start at one. The
    // lambda hands out the plain pointer, while the window keeps the button.
    ReflectUtil::Addressable<BasePanel>("BasePanel").member("closeBtn", [](BasePanel& window) {
        return window.closeBtn.get();
    });
    anchor<PanelManager>("PanelManager");
    anchor<CommonCostMoneyShowPanel>("CommonCostMoneyShowPanel")
        .member("okButton", &PromptPanel::okButton)
        .member("cancelButton", &PromptPanel::cancelButton);
    anchor<NewFunctionBtnPanel>("NewFunctionBtnPanel").member("sureBtn", &NewFunctionBtnPanel::sureBtn);
}

const Feature frame{"frame",
                    {
                        .screens = &addScreens,
                        .anchors = &addAnchors,
                        .messages = [](const MessageRows& add) { add.family<CommonGCMessage, CommonHandler>(); },
                    }};

}  // namespace

// Call it once the application has made its layers, since they are read here a single time.
void connectScreenFrame(brevo_as_android& application) {
    AutoTipPanel::holder = application.tipContainer;
    // Message tips and prompt texts share one layer, while the automatic tips have their own.
    MessageTipPanel::holder = PromptInfo::holder = application.info;
    MaskLoading::holder = application.maskHolder;

    // The face is looked up at each question, so the answer follows the face now shown; one that
    // no feature lists in its `faceScenes` gives `Still`.
    UnitManager::getInstance()->shownScene = {
        forever, [] { return Feature::sceneOf(FaceManager::getInstance()->currentShowFaceType()); }};
    BaseFace::arrived.connect(forever, [] { GameHelper::getInstance()->menusDismissed.emit(); });
    Stage::instance()->deactivated.connect(forever, &MaskLoading::closeAllShow);
    CommandCtroler::hideLoginProgress = {forever, [] { MaskLoading::hide(MaskLoadingType::LOGIN_PROGRESS); }};

    MessageManager* connection = MessageManager::getInstance();
    connection->promptWanted.connect(forever, [](const std::string& text) { PromptInfo::showContent(text); });
    connection->waitMaskWanted.connect(forever, [] { MaskLoading::show(MaskLoadingType::LOSSCONNECT_WAIT); });
    // A mask may be waiting for a reply, as the formation's does, and a lost connection can no
    // longer bring it; without this the mask could stay over the screen.
    connection->connectionLost.connect(forever, &MaskLoading::closeAllShow);
    // The windows and faces of the game world go with the connection, and tell the new one nothing: the entry that
    // follows starts at home, for this role as for another, and a face left from before follows none of its news.
    connection->connectionLost.connect(forever, [] {
        PanelManager::getInstance()->closeForTheClient();
        FaceManager::getInstance()->clearAllFace();
    });
}
