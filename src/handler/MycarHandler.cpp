#include "handler/MycarHandler.h"

#include "net/MessageType.h"
#include "shell/GameConfig.h"
#include "shell/events/CarEvents.h"
#include "view/cars/RideGaiZhuangPrompt.h"
#include "view/cars/RideSkillSwapPanel.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/tips/AskedTips.h"
#include "view/common/tips/TipsContent.h"

namespace {

constexpr int skillTipWidth = 220;
constexpr int lookLevelTipWidth = 100, lookTipWidth = 180, tabletLookLevelTipWidth = 90, tabletLookTipWidth = 160;
constexpr int carTypeLevelOnly = 1;
constexpr s16 itemUsed = 1;

/// Brings up the screen of the running tree; its content follows the event that comes next.
void open(FaceType face, PanelType panel) {
    if (!GameConfig::isPhone()) {
        PanelManager::getInstance()->showPanel(panel);
        return;
    }
    FaceManager* faces = FaceManager::getInstance();
    if (faces->currentShowFaceType() != face) faces->showFace(face, true, true);
}

}  // namespace

void MycarHandler::GC_CAR_INFO(const gc::GC_CAR_INFO& message) {
    open(FaceType::FACE_RIDE, PanelType::PANEL_RIDE_MAIN);
    NResponder::dispatch(ApplicationCMD::CAR_INFO, message);
}

void MycarHandler::GC_CAR_CHANGE_PANAL(const gc::GC_CAR_CHANGE_PANAL& message) {
    open(FaceType::FACE_RIDE_CHANGE_FACE, PanelType::PANEL_RIDE_CHANGE_FACE);
    NResponder::dispatch(ApplicationCMD::CAR_LOOKS, message);
}

void MycarHandler::GC_CAR_TRAIN_CRIT(const gc::GC_CAR_TRAIN_CRIT& message) {
    NResponder::dispatch(ApplicationCMD::CAR_TRAINED, message);
}

void MycarHandler::GC_CAR_UPDATE_STAGE(const gc::GC_CAR_UPDATE_STAGE& message) {
    NResponder::dispatch(ApplicationCMD::CAR_STAGE_RAISED, message);
}

void MycarHandler::GC_CAR_MODIFY_PANAL(const gc::GC_CAR_MODIFY_PANAL& message) {
    open(FaceType::FACE_RIDE_CHANGE_PROP, PanelType::PANEL_RIDE_CHANGE_PRO);
    NResponder::dispatch(ApplicationCMD::CAR_PARTS, message);
}

void MycarHandler::GC_CAR_MODIFY_ONEKEY_PANAL(const gc::GC_CAR_MODIFY_ONEKEY_PANAL& message) {
    if (const auto prompt = PanelManager::getInstance()->showPromptPanel<RideGaiZhuangPromptBase>(
            PanelType::PANEL_RIDE_GAI_ZHUANG_TURE))
        prompt->setData(message);
}

void MycarHandler::GC_CAR_INFO_SKILL_PANAL(const gc::GC_CAR_INFO_SKILL_PANAL& message) {
    NResponder::dispatch(ApplicationCMD::CAR_SKILLS, message);
}

void MycarHandler::GC_CAR_SKILL_PANAL(const gc::GC_CAR_SKILL_PANAL& message) {
    open(FaceType::FACE_RIDE_SKILL, PanelType::PANEL_RIDE_SKILL);
    NResponder::dispatch(ApplicationCMD::CAR_SKILL_LIST, message);
}

void MycarHandler::GC_CAR_SKILL_LEVEL_PANAL(const gc::GC_CAR_SKILL_LEVEL_PANAL& message) {
    open(FaceType::FACE_RIDE_SKILL_STRENGTHEN, PanelType::PANEL_RIDE_SKILL_QIANGHUA);
    NResponder::dispatch(ApplicationCMD::CAR_SKILL_UPGRADE, message);
}

void MycarHandler::GC_CAR_SKILL_RARITY_PANAL(const gc::GC_CAR_SKILL_RARITY_PANAL& message) {
    open(FaceType::FACE_RIDE_SKILL_STRENGTHEN, PanelType::PANEL_RIDE_SKILL_QIANGHUA);
    NResponder::dispatch(ApplicationCMD::CAR_SKILL_RESET, message);
}

void MycarHandler::GC_CAR_SKILL_RARITY_TIPS(const gc::GC_CAR_SKILL_RARITY_TIPS& message) {
    open(FaceType::FACE_RIDE_SKILL_STRENGTHEN, PanelType::PANEL_RIDE_SKILL_QIANGHUA);
    NResponder::dispatch(ApplicationCMD::CAR_SKILL_RESET_TIPS, message);
}

void MycarHandler::GC_CAR_SKILL_TIPS(const gc::GC_CAR_SKILL_TIPS& message) {
    AskedTips::answer(MessageType::GC_CAR_SKILL_TIPS, TipsContent::getRideSkillTip(message),
                      {.width = skillTipWidth, .margin = 10, .extraHeight = 20});
}

void MycarHandler::GC_CAR_SHELL_TIPS(const gc::GC_CAR_SHELL_TIPS& message) {
    const TipsContent::CarLookTip tip = TipsContent::getRideClothtTip(message);
    const bool levelOnly = tip.carType == carTypeLevelOnly;
    const int width = GameConfig::isPhone() ? (levelOnly ? lookLevelTipWidth : lookTipWidth)
                                            : (levelOnly ? tabletLookLevelTipWidth : tabletLookTipWidth);
    AskedTips::answer(MessageType::GC_CAR_SHELL_TIPS, tip.tipsContent,
                      {.width = width, .margin = 10, .extraHeight = 20, .leading = 5});
}

void MycarHandler::GC_CAR_SKILL_ITEM_PANAL(const gc::GC_CAR_SKILL_ITEM_PANAL& message) {
    if (const auto window =
            PanelManager::getInstance()->showPanel<RideSkillSwapPanelBase>(PanelType::PANEL_RIDE_SKILL_SWAP))
        window->setData(message);
}

void MycarHandler::GC_CAR_SKILL_ITEM_USE(const gc::GC_CAR_SKILL_ITEM_USE& message) {
    if (message.result == itemUsed) PanelManager::getInstance()->closePanelByType(PanelType::PANEL_RIDE_SKILL_SWAP);
}
