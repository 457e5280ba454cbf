/*
 * Turns server messages of general use into prompts, bus signals, model writes and sound settings,
 * and keeps no state of its own. Texts are routed by their push type, and a full list of notices
 * reaches both the player's model and the bus. System messages and option dialogs also take down
 * the loading masks.
 */
#include "handler/CommonHandler.h"

#include "bridge/login/LoginManager.h"
#include "model/ModelWriter.h"
#include "model/PlayerDataLocator.h"
#include "resource/SoundManager.h"
#include "shell/GameConfig.h"
#include "shell/LogManager.h"
#include "shell/StageManager.h"
#include "shell/constants/MessageKinds.h"
#include "shell/events/ChatEvents.h"
#include "shell/events/CompanyEvents.h"
#include "shell/events/HudEvents.h"
#include "shell/events/SettingsEvents.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/prompts/ICostPanel.h"
#include "view/common/prompts/PromptInfo.h"

namespace {

constexpr int tipSeconds = 2;
constexpr int urgentNotice = 1;  // a priority of the ticker

}  // namespace

// A push type without a case of its own, unknown ones included, becomes a short tip as wide as the
// stage.
void CommonHandler::GC_SYSTEM_MESSAGE(const gc::GC_SYSTEM_MESSAGE& message) {
    using namespace ServerPushMessageType;
    // Stands before the switch so that the masks close whatever the push type is.
    MaskLoading::closeAllShow();
    switch (message.pushType) {
        case CHAT_CHANNEL: NResponder::dispatch(ApplicationCMD::CHAT_NOTICE, message.text); break;
        // Falls into the ticker case below, so one message gives two outputs; HSCROLL has to stay
        // the next case.
        case HSCROLL_AND_CHAT: NResponder::dispatch(ApplicationCMD::CHAT_NOTICE, message.text); [[fallthrough]];
        case HSCROLL: PromptInfo::showSystemMessage(message.text); break;
        case COMMERCE_NOTICE: NResponder::dispatch(ApplicationCMD::CHAT_CHAMBER_NOTICE, message.text); break;
        default: PromptInfo::showContent(message.text, tipSeconds, StageManager::stageWidth());
    }
}

void CommonHandler::GC_SYSTEM_NOTICE(const gc::GC_SYSTEM_NOTICE& message) {
    PromptInfo::showSystemMessage(message.text, urgentNotice);
}

void CommonHandler::GC_PAY_SHOW(const gc::GC_PAY_SHOW& message) {
    NResponder::dispatch(ApplicationCMD::SPENDING_CONFIRMATIONS, message.confirmations);
}

void CommonHandler::GC_SHOW_OPTION_DLG(const gc::GC_SHOW_OPTION_DLG& message) {
    const auto prompt =
        PanelManager::getInstance()->showPromptPanel<ICostPanel>(PanelType::PANEL_COMMON_COST_MONEY_SHOW);
    // The prompt may be null. The masks close on both paths, so a missing prompt does not leave
    // them up.
    if (prompt) prompt->setData(message);
    MaskLoading::closeAllShow();
}

void CommonHandler::GC_NOTICE_TIPS_INFO_LIST(const gc::GC_NOTICE_TIPS_INFO_LIST& message) {
    // Replaces the whole stored list, so an empty message clears it. The signal follows, and a
    // listener that reads the model finds the new list.
    PlayerDataLocator::edit(ModelWriter())->smallMessageArr.assign(message.notices.begin(), message.notices.end());
    NResponder::dispatch(ApplicationCMD::SMALL_MESSAGE_RECEIVE, SmallMessages::List, message.notices);
}

void CommonHandler::GC_NOTICE_TIPS_INFO_ADD(const gc::GC_NOTICE_TIPS_INFO_ADD& message) {
    // The braces make a list of one, the payload shape that List uses as well. The stored notices
    // are not changed here.
    NResponder::dispatch(ApplicationCMD::SMALL_MESSAGE_RECEIVE, SmallMessages::AddOne, {message.notice});
}

void CommonHandler::GC_CONSTANTS_LIST(const gc::GC_CONSTANTS_LIST& message) {
    PlayerDataLocator::edit(ModelWriter())->setConstantDic(message.constants);
}

void CommonHandler::GC_SOUND_CONFIG(const gc::GC_SOUND_CONFIG& message) {
    // Only 1 mutes; 0, 2 or another value gives false.
    SoundConfig::isMute = message.mute == 1;
    SoundManager::setMusicOff(SoundConfig::isMute);
}

// When login() returns false, firstEnterGameScene keeps the value it had.
void CommonHandler::GC_HANDSHAKE2(const gc::GC_HANDSHAKE2& message) {
    logDebug("GC_HandShake2 收到：" + message.text);
    // The answer leads into the game world again, as after a login of the player's own.
    if (LoginManager::login()) GameConfig::firstEnterGameScene = true;
}

void CommonHandler::GC_BRANCH_QUALITY_CONFIG(const gc::GC_BRANCH_QUALITY_CONFIG& message) {
    // The flag serves later readers, the signal those that already listen.
    SoundManager::isOpenMapColor = message.showColor;
    NResponder::dispatch(ApplicationCMD::COMPANY_LEVEL_COLOR_CHANGE, message.showColor);
}
