/*
 * Leads the client from the login reply into the game world. The role list picks the path: no role
 * asks for the creation templates, one role enters at once, several bring up the choice scene.
 * GC_SCENE_INFO then asks to enter the scene, and GC_ENTER_SCENE makes the game world current.
 * GameConfig::firstEnterGameScene links these steps: the creation and choice scenes raise it, and
 * GC_ENTER_SCENE consumes it. The remaining handlers keep account values, show errors or pass
 * events on.
 */
#include "handler/PlayerHandler.h"

#include "lang/Texts.h"
#include "model/CompanyModelLocator.h"
#include "model/ModelWriter.h"
#include "model/PlayerDataLocator.h"
#include "net/message/c2s/PlayerCGMessage.h"
#include "shell/GameConfig.h"
#include "shell/GameSceneManager.h"
#include "shell/LogManager.h"
#include "shell/StageManager.h"
#include "shell/events/LoginEvents.h"
#include "utils/Joins.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/prompts/PromptInfo.h"
#include "view/contracts/RoleScenes.h"
#include "view/login/RoleScene.h"

namespace {

// The exception code that GC_NOTIFY_EXCEPTION passes over without a prompt.
constexpr int antiAddictionStop = 1008;

}  // namespace

void PlayerHandler::GC_LOGIN_SUCCESS(const gc::GC_LOGIN_SUCCESS&) { logDebug("Login accepted"); }

void PlayerHandler::GC_LOGIN_FAILED(const gc::GC_LOGIN_FAILED&) { logDebug("Login refused"); }

void PlayerHandler::GC_ROLE_LIST(const gc::GC_ROLE_LIST& message) {
    // The empty list has to be ruled out before front() is used below. With 0 roles the templates
    // are requested, with 1 that role enters, and from 2 on the player chooses.
    if (message.roles.empty()) return PlayerCGMessage::CG_ROLE_TEMPLATE();
    if (message.roles.size() == 1) return enterGameAs(message.roles.front().roleUUID);
    // The game world is left, so the entry of the role chosen here builds it anew.
    GameConfig::firstEnterGameScene = true;
    // The cast may yield nothing, and then the roles are not shown; the login progress is hidden
    // in either case.
    if (const auto choice = cast<IHeFuScene>(GameSceneManager::enterScene(GameSceneType::HE_FU_SCENE)))
        choice->showMsg(message.roles);
    MaskLoading::hide(MaskLoadingType::LOGIN_PROGRESS);
}

void PlayerHandler::GC_ROLE_TEMPLATE(const gc::GC_ROLE_TEMPLATE& message) {
    // The model is filled before the event and the scene, as the event carries no data and its
    // listeners have to read the templates from there.
    PlayerDataLocator::edit(ModelWriter())->setCreateRoleModel(message.templates, message.professions);
    NResponder::dispatch(ApplicationCMD::ROLE_TEMPLATES);
    GameConfig::firstEnterGameScene = true;
    GameSceneManager::enterScene(GameSceneType::CREATE_ROLE_SCENE);
    MaskLoading::hide(MaskLoadingType::LOGIN_PROGRESS);
}

void PlayerHandler::GC_ROLE_RANDOM_NAME(const gc::GC_ROLE_RANDOM_NAME& message) {
    NResponder::dispatch(ApplicationCMD::CREATE_ROLE_RANDOM_NAME, message.name);
}

void PlayerHandler::GC_ROLE_DETAIL_INFO(const gc::GC_ROLE_DETAIL_INFO& message) {
    // Details matter only where there is a choice: GC_ROLE_LIST enters a single role without
    // showing the choice scene.
    if (message.roles.size() <= 1) return;
    CompanyModelLocator::edit(ModelWriter())->heFuInfo = message.roles;
    NResponder::dispatch(ApplicationCMD::ROLE_DETAILS, message.roles);
}

void PlayerHandler::GC_FAILED_MSG(const gc::GC_FAILED_MSG& message) {
    PromptInfo::showContent(message.text);
    // A mask raised for the refused request could otherwise stay over the scene.
    MaskLoading::closeAllShow();
    NResponder::dispatch(ApplicationCMD::UPDATE_CREATE_ROLE_SCENE_CURSOR);
}

void PlayerHandler::GC_SCENE_INFO(const gc::GC_SCENE_INFO&) {
    NResponder::dispatch(ApplicationCMD::SCENE_ANNOUNCED);
    PlayerCGMessage::CG_ENTER_SCENE();
}

void PlayerHandler::GC_ENTER_SCENE(const gc::GC_ENTER_SCENE&) {
    // Reads the flag and clears it in one step. The first message after it was raised goes on; a
    // second one finds false and returns, so a later change of scene does not run the login steps
    // again.
    if (!std::exchange(GameConfig::firstEnterGameScene, false)) return;
    // A login that the server asked for during the game enters the game world again, with or without a new entry of
    // the role: its home is built anew on the models filled again.
    const bool again = GameSceneManager::isCurrent(GameSceneType::GAMEWORLD_SCENE);
    // The old home goes before LOGIN_SUCCESS is sent, so that the event does not meet it.
    if (again) leaveHome();
    NResponder::dispatch(ApplicationCMD::LOGIN_SUCCESS);
    // The login scene leads into the game world; after a choice of roles that came during the game, it is gone.
    GameSceneManager::setCurrentScence(GameSceneType::GAMEWORLD_SCENE);
    // Relies on the answer taken above: asked here, after setCurrentScence, the game world would
    // count as current on a first login too.
    if (again) GameSceneManager::showAgain(GameSceneType::GAMEWORLD_SCENE);
    StageManager::SystemGC();
}

// The server's text wins; without one the number is shown. An empty text with code 12 gives the
// caption for a mistake joined with "12".
void PlayerHandler::GC_NOTIFY_EXCEPTION(const gc::GC_NOTIFY_EXCEPTION& message) {
    if (message.code == antiAddictionStop) return;
    // Error
    PromptInfo::showContent(message.text.empty() ? Joins::captioned(tr("mistake"), std::to_string(message.code))
                                                 : message.text);
}

void PlayerHandler::GC_BROWSER_URL(const gc::GC_BROWSER_URL& message) {
    PlayerDataLocator::edit(ModelWriter())->browser_url = message.url;
}

void PlayerHandler::GC_LOCAL_EXAM(const gc::GC_LOCAL_EXAM& message) {
    PlayerDataLocator::edit(ModelWriter())->wenJuan_url = message.surveyUrl;
}

void PlayerHandler::GC_PASSPORT_ID(const gc::GC_PASSPORT_ID& message) {
    // Stored first, because the event brings no id along and a listener has to look it up in the
    // model.
    PlayerDataLocator::edit(ModelWriter())->passportId = message.passportId;
    NResponder::dispatch(ApplicationCMD::REPORTLOGINEVENT);
}

void PlayerHandler::GC_PASSPORT_ID_STR(const gc::GC_PASSPORT_ID_STR& message) {
    // Kept in a field apart from the numeric handler's passportId, and no event is sent for it.
    PlayerDataLocator::edit(ModelWriter())->passportIdStr = message.passportId;
    logDebug("Passport id " + message.passportId);
}

void PlayerHandler::GC_COOKIE_VALUE(const gc::GC_COOKIE_VALUE& message) { GameConfig::cookieValue = message.cookie; }

void PlayerHandler::GC_REPORT_USER_ACTION_INFO(const gc::GC_REPORT_USER_ACTION_INFO& message) {
    logDebug("The server reports a player action");
    NResponder::dispatch(ApplicationCMD::REPORT_USER_ACTION_INFO, message.action);
}
