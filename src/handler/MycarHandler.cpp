/*
 * Turns the server's car messages into screens and events. A message that brings a page opens its
 * screen first and then dispatches the payload on the NResponder bus; training results, a raised
 * stage and a used skill item are dispatched without opening anything. The two tips go out through
 * AskedTips, and the conversion prompt and the skill swap window get their message straight
 * through setData. Nothing is stored here, so a message that finds neither listener nor window is
 * not kept for later.
 */
#include "handler/MycarHandler.h"

#include "net/MessageType.h"
#include "shell/events/CarEvents.h"
#include "view/cars/IRideGaiZhuangPrompt.h"
#include "view/cars/IRideSkillSwapPanel.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/frame/Screens.h"
#include "view/common/links/Doors.h"
#include "view/common/tips/AskedTips.h"
#include "view/common/tips/TipsContent.h"

namespace {

// Used by the skill tip alone; the look tip brings a width of its own with its content.
constexpr int skillTipWidth = 220;

/// Brings up the screen of the running tree; its content follows the event that comes next.
void open(PanelType screen) { Doors::open(screen, Opening::answered(Opening::Move::JumpOn)); }

}  // namespace

void MycarHandler::GC_CAR_INFO(const gc::GC_CAR_INFO& message) {
    // Opening comes before the dispatch: a screen built by this call would miss an event sent
    // ahead of it.
    open(PanelType::PANEL_RIDE_MAIN);
    NResponder::dispatch(ApplicationCMD::CAR_INFO, message);
}

void MycarHandler::GC_CAR_CHANGE_PANAL(const gc::GC_CAR_CHANGE_PANAL& message) {
    open(PanelType::PANEL_RIDE_CHANGE_FACE);
    NResponder::dispatch(ApplicationCMD::CAR_LOOKS, message);
}

void MycarHandler::GC_CAR_TRAIN_CRIT(const gc::GC_CAR_TRAIN_CRIT& message) {
    // No screen is opened, so the crit reaches just those who already listen.
    NResponder::dispatch(ApplicationCMD::CAR_TRAINED, message);
}

void MycarHandler::GC_CAR_UPDATE_STAGE(const gc::GC_CAR_UPDATE_STAGE& message) {
    NResponder::dispatch(ApplicationCMD::CAR_STAGE_RAISED, message);
}

void MycarHandler::GC_CAR_MODIFY_PANAL(const gc::GC_CAR_MODIFY_PANAL& message) {
    open(PanelType::PANEL_RIDE_CHANGE_PRO);
    NResponder::dispatch(ApplicationCMD::CAR_PARTS, message);
}

void MycarHandler::GC_CAR_MODIFY_ONEKEY_PANAL(const gc::GC_CAR_MODIFY_ONEKEY_PANAL& message) {
    // The prompt bypasses the bus and takes the message directly, and is filled only if the panel
    // manager returns one.
    if (const auto prompt =
            PanelManager::getInstance()->showPromptPanel<IRideGaiZhuangPrompt>(PanelType::PANEL_RIDE_GAI_ZHUANG_TURE))
        prompt->setData(message);
}

void MycarHandler::GC_CAR_INFO_SKILL_PANAL(const gc::GC_CAR_INFO_SKILL_PANAL& message) {
    NResponder::dispatch(ApplicationCMD::CAR_SKILLS, message);
}

void MycarHandler::GC_CAR_SKILL_PANAL(const gc::GC_CAR_SKILL_PANAL& message) {
    open(PanelType::PANEL_RIDE_SKILL);
    NResponder::dispatch(ApplicationCMD::CAR_SKILL_LIST, message);
}

void MycarHandler::GC_CAR_SKILL_LEVEL_PANAL(const gc::GC_CAR_SKILL_LEVEL_PANAL& message) {
    // Three messages share this screen: level, rarity and rarity tips. The event that follows
    // tells it which of them to show.
    open(PanelType::PANEL_RIDE_SKILL_QIANGHUA);
    NResponder::dispatch(ApplicationCMD::CAR_SKILL_UPGRADE, message);
}

void MycarHandler::GC_CAR_SKILL_RARITY_PANAL(const gc::GC_CAR_SKILL_RARITY_PANAL& message) {
    open(PanelType::PANEL_RIDE_SKILL_QIANGHUA);
    NResponder::dispatch(ApplicationCMD::CAR_SKILL_RESET, message);
}

void MycarHandler::GC_CAR_SKILL_RARITY_TIPS(const gc::GC_CAR_SKILL_RARITY_TIPS& message) {
    open(PanelType::PANEL_RIDE_SKILL_QIANGHUA);
    NResponder::dispatch(ApplicationCMD::CAR_SKILL_RESET_TIPS, message);
}

void MycarHandler::GC_CAR_SKILL_TIPS(const gc::GC_CAR_SKILL_TIPS& message) {
    // The message type given here has to be that of the message being handled, as it names what is
    // being answered.
    AskedTips::answer(MessageType::GC_CAR_SKILL_TIPS, TipsContent::getRideSkillTip(message),
                      {.width = skillTipWidth, .margin = 10, .extraHeight = 20});
}

void MycarHandler::GC_CAR_SHELL_TIPS(const gc::GC_CAR_SHELL_TIPS& message) {
    // Content and width are worked out together, so the tip is held in a local and both are read
    // from the same result.
    const TipsContent::CarLookTip tip = TipsContent::getRideClothtTip(message);
    AskedTips::answer(MessageType::GC_CAR_SHELL_TIPS, tip.tipsContent,
                      {.width = tip.width, .margin = 10, .extraHeight = 20, .leading = 5});
}

void MycarHandler::GC_CAR_SKILL_ITEM_PANAL(const gc::GC_CAR_SKILL_ITEM_PANAL& message) {
    if (const auto window = Doors::shown<IRideSkillSwapPanel>(PanelType::PANEL_RIDE_SKILL_SWAP))
        window->setData(message);
}

void MycarHandler::GC_CAR_SKILL_ITEM_USE(const gc::GC_CAR_SKILL_ITEM_USE& message) {
    NResponder::dispatch(ApplicationCMD::CAR_SKILL_ITEM_USED, message);
}
