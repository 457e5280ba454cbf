/*
 * Builds the tablet's HUD at fixed places of the design canvas, with no measuring from the
 * screen's edges. `build` makes the status parts and the two function lists, subscribes, and then
 * adds the tray, the channel icon, the chat and the cooldown queue. Of the reveal of new functions
 * it handles only the hints, clearing that of the list whose turn it is not.
 */
#include "view/hud/IpadGameSceneUI.h"

#include "components/SecretaryImageItem.h"
#include "model/CompanyModelLocator.h"
#include "model/PlayerDataLocator.h"
#include "resource/PathProxy.h"
#include "shell/CDManager.h"
#include "shell/events/HudEvents.h"
#include "view/common/links/ChatManager.h"
#include "view/common/tutorial/WebCoredGuideManager.h"
#include "view/hud/PopEffect.h"
#include "view/hud/chat/WebChatPanel.h"
#include "view/hud/cooldown/CDQueneModule.h"
#include "view/hud/functions/WebMainSceneDownButtonList.h"
#include "view/hud/functions/WebMainSceneUpButtonList.h"
#include "view/hud/notices/SmallMessagePackage.h"

// The fields left out keep their defaults: not every channel icon, no wait for VIP before the
// packs, and no count on the VIP button.
const IpadGameSceneUI::Look IpadGameSceneUI::look{
    .strip = {"webMainSceneBorderTopWeb", {0, 0}},
    .vip = {"webmainvip", {19, 86}},
    .shop = {"webMainsceneShopping", {264, 2}},
    .rank = {"webMainsceneCup", {310, 2}},
    .settings = {"webMainsceneSystemSet", {356, 2}},
    .addPower = {"webAddBtn", {218, 77}},
    .addPowerHitFactor = 1,
    .head = {8, 5},
    .headScale = 0.5,
    .headPath = &PathProxy::getSecretaryBigHeadPath,
    .name = {102, 9, 158, 27},
    .level = {252, 77, 70, 27},
    .textSize = 18,
    .levelColor = 0xFFE08A,
    .outline = 0x14213D,
    .amounts = {.offset = {26, -1}, .size = 16, .bold = true, .tip = true},
    .power = {108, 79},
    .gold = {108, 47},
    .diamonds = {258, 47},
    .questFlag = "webQuestFinishFlag",
};

namespace {

// The flag's corner is 30 left of the secretary's and 45 above it, so the two places have to be
// moved together.
constexpr Point secretaryPlace{830, 420}, questFlagPlace{800, 375}, bottomFramePlace{352, 722};
constexpr double secretaryScale = 0.72;
constexpr Point upperListPlace{420, 4}, trayPlace{0, 572}, channelPlace{6, 240};
constexpr WebMainSceneUpButtonList::Grid upperGrid{.conWidth = 600, .gapsWidth = 65, .gapsHeight = 85};
constexpr Point queuePlace{0, 129};

}  // namespace

IpadGameSceneUI::IpadGameSceneUI(Sprite* container) : GameSceneBase(container, look) {}
IpadGameSceneUI::~IpadGameSceneUI() = default;

// At a device scale of 1 the secretary's frame reaches down to 420 + 466 * 0.72, about 755.5, past
// the bottom frame's top at 722, so the bottom frame is added later to lie over it. Both lists are
// made before `followPlayer`, since `isCurrent` compares against the upper one.
void IpadGameSceneUI::build() {
    addStatus();
    secretaryBodyImage->setPosition(secretaryPlace);
    secretaryBodyImage->setScale(secretaryScale);
    addPicture({"webMainSceneBorderButtomWeb", bottomFramePlace});
    mainUp = add(make<WebMainSceneUpButtonList>(upperGrid), upperListPlace);
    mainUp->showUpMainButton();
    mainDown = add(make<WebMainSceneDownButtonList>());
    mainDown->showDownMainButton();
    followPlayer();
    smallMessage = add(make<WebSmallMessagePackage>(), trayPlace);
    loadChannelIcon();
    const auto chat = make<WebChatPanel>(container_);
    chat->show();
    ChatManager::getInstance()->chatPanel = chat;
    CDManager::cdQueneModule = add(make<WebCDQueneModule>(container_), queuePlace).get();
    // Comes after both lists exist, because the handler calls into them.
    NResponder::add(ApplicationCMD::GAMESCENE_ADD_NEW_FUNCTION, this, &IpadGameSceneUI::dropOtherHint);
}

// The upper list stands in for the HUD: once `ins` holds another list, this HUD no longer counts
// as current.
bool IpadGameSceneUI::isCurrent() const { return WebMainSceneUpButtonList::ins.get() == mainUp.get(); }
void IpadGameSceneUI::placeQuestFlag() { add(questFlag_, questFlagPlace); }
void IpadGameSceneUI::addChannelButton(Button* button) { add(Ref<Button>(button), channelPlace); }

/// A new company is pointed at one thing at a time.
void IpadGameSceneUI::questFlagToggled(bool shown) {
    const Ref<const CompanyModel> company = CompanyModelLocator::getInstance()->getCompanyModel();
    // Only at level 1, with a company loaded, does the guide give way to the flag and come back
    // when the flag goes.
    if (!company || company->level != 1) return;
    WebCoredGuideManager* guide = WebCoredGuideManager::getInstance();
    shown ? guide->hideCoredGuideTemporary() : guide->showCoredGuideTemporary();
}

/// Only the list that gets the next function keeps a hint.
void IpadGameSceneUI::dropOtherHint() {
    // Looks at the front of the queue without taking it. An empty queue leaves both hints alone,
    // and so does a function in neither range.
    const auto& waiting = PlayerDataLocator::getInstance()->addOneMainButton();
    if (waiting.empty()) return;
    if (inRangeOf(Bar::Upper, waiting.front()->num)) mainDown->removeNewButtonInfo();
    if (inRangeOf(Bar::Lower, waiting.front()->num)) mainUp->removeNewButtonInfo();
}
