/*
 * Registers the group battle feature: its screens, its message family, the scene behind its face
 * and a hook for the loading overlay. The hook is set in the prepare step, so that BattleScreens
 * can start the overlay without knowing its class.
 */
#include "app/Feature.h"
#include "handler/MultimissionHandler.h"
#include "utils/DisplayUtils.h"
#include "view/common/prompts/PromptInfo.h"
#include "view/contracts/BattleScreens.h"
#include "view/groupbattle/GroupBattleFace.h"
#include "view/groupbattle/GroupBattleResult.h"
#include "view/groupbattle/GroupBattleWarFace.h"
#include "view/groupbattle/WebGroupBattleLoadingUI.h"
#include "view/groupbattle/WebGroupBattlePanel.h"

namespace {

/// The overlay goes into the layer of the prompts, over every screen.
void showLoading() {
    WebGroupBattleLoadingUI* loading = WebGroupBattleLoadingUI::getInstance();
    DisplayUtils::addChild(loading, PromptInfo::holder.lock());
    // Called once the overlay has been added to the prompt layer, since it concerns an overlay
    // already shown.
    loading->afterShow();
}

void connectGroupBattle() { BattleScreens::showGroupBattleLoading = {forever, &showLoading}; }

constexpr FaceScene scenes[] = {{.face = FaceType::FACE_GROUP_BATTLE, .scene = UnitManager::Scene::Figures}};

const Feature groupBattle{
    "groupbattle",
    {
        .screens =
            [](const ScreenRows& add) {
                add.face<GroupBattleWarFace, WebGroupBattleFace>(FaceType::FACE_GROUP_BATTLE);
                add.panel<GroupBattleResult, WebGroupBattleResultPanel>(PanelType::GROUP_BATTLE_RESULT);
                // pair takes two keys because this screen is a face in one tree and a panel in the
                // other.
                add.pair<GroupBattleFace, WebGroupBattlePanel>(FaceType::FACE_GROUP_BATTLE_PHONE,
                                                               PanelType::PANEL_GROUP_BATTLE);
            },
        .messages = [](const MessageRows& add) { add.family<MultimissionGCMessage, MultimissionHandler>(); },
        .faceScenes = scenes,
        .prepare = &connectGroupBattle,
    }};

}  // namespace
