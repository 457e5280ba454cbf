/*
 * Copies the server's escort messages into the state that the screens read. Scene and bonus
 * updates are stored first and signalled afterwards, so listeners see the new values; the panel's
 * update raises no signal.
 */
#include "model/HuHangModelLocator.h"

#include "net/message/s2c/EscortGCMessage.h"

namespace {

// Serves both escort messages, which name these four fields alike.
template <class Message>
HuHangModelLocator::Counters countersOf(const Message& message) {
    return {message.canAttackCount, message.canEscortCount, message.canHelpCount, message.escortRemainTime};
}

}  // namespace

void HuHangModelLocator::setHuhangInfo(const gc::GC_ESCORT_SCENE_INFO& scene) {
    scene_ = SceneInfo{countersOf(scene), scene.selfId};
    feijiArr.assign(scene.convoys.begin(), scene.convoys.end());
    sceneChanged.emit();
}

// `hasNavigate` is fixed from the time as told: 1000 ms rounds to 1 and gives false, 1001 ms
// rounds up to 2 and gives true.
void HuHangModelLocator::setNavigate(Navigate navigate) {
    // More than a second left, rounded up, makes the HUD's button glow.
    hasNavigate = (navigate.remainTime + 999) / 1000 > 1;
    navigate_ = std::move(navigate);
    navigateChanged.emit();
}

void HuHangModelLocator::setHuhangPanelInfo(const gc::GC_SHOW_ESCORT_DIALOG& dialog) {
    panel_ = PanelInfo{countersOf(dialog),       dialog.currentMessengerId, dialog.refreshCost,
                       dialog.invitedFriendName, dialog.remainTime,         dialog.invitedSucc};
    jixingArr = dialog.messengers;
    friendArr = dialog.friends;
    zhaoMsgArr = dialog.calls;
}
