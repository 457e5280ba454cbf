/*
 * Brings the 3v3 war's messages to the screens. Lobby data goes to the face that lobby() returns,
 * the deployment, the score rank and the secretary choice go to panels of their own, and the
 * reward flag goes into Battle3v3Model. Several messages also raise a command on NResponder, which
 * reaches listeners even when no face took the data. Where Doors::shown returns nothing, the
 * direct update is skipped.
 */
#include "handler/TvtwarHandler.h"

#include "model/Battle3v3Model.h"
#include "model/ModelWriter.h"
#include "shell/NResponder.h"
#include "shell/events/HudEvents.h"
#include "shell/events/TvtwarEvents.h"
#include "view/common/frame/Screens.h"
#include "view/common/links/Doors.h"
#include "view/tvtwar/IBattle3v3OutFace.h"
#include "view/tvtwar/IBattle3v3ScoreRankPanel.h"
#include "view/tvtwar/IBuZhenPanel.h"
#include "view/tvtwar/ISelectSecPanel.h"

namespace {

// Fixes in one place how the lobby is asked for, so that its callers all use the same opening
// move. The result can be empty and must be tested.
Ref<IBattle3v3OutFace> lobby() {
    return Doors::shown<IBattle3v3OutFace>(FaceType::FACE_3V3_OUT, Opening::answered(Opening::Move::JumpOn));
}

}  // namespace

void TvtwarHandler::GC_SHOW_TEAM_LIST_PANEL(const gc::GC_SHOW_TEAM_LIST_PANEL& message) {
    if (const auto face = lobby()) face->setArmyList(message);
    // Carries no data: listeners learn only that a team list came, whether or not the lobby took
    // it.
    NResponder::dispatch(ApplicationCMD::TVT_TEAM_LIST);
}

void TvtwarHandler::GC_SHOW_MY_TEAM_PANEL(const gc::GC_SHOW_MY_TEAM_PANEL& message) {
    if (const auto face = lobby()) face->setMyArmyList(message);
}

void TvtwarHandler::GC_TEAM_ARRAY_PANNEL(const gc::GC_TEAM_ARRAY_PANNEL& message) {
    if (const auto grid = Doors::shown<IBuZhenPanel>(PanelType::PANEL_3V3_BU_ZHEN, Opening::answered()))
        grid->setPanelData(message.firstStrike, message.cells);
}

void TvtwarHandler::GC_TVT_SCORE_RANK(const gc::GC_TVT_SCORE_RANK& message) {
    if (const auto rank = Doors::shown<IBattle3v3ScoreRankPanel>(PanelType::PANEL_3V3_SCORE_RANK, Opening::answered()))
        rank->setPanelData(message);
}

/// Matching begins or ends on the lobby; the windows of the team close either way.
void TvtwarHandler::GC_TVT_MATCH_DIALOG(const gc::GC_TVT_MATCH_DIALOG& message) {
    if (const auto face = lobby()) face->setLoadingData(message);
    // The same command as for GC_LEAVE_TEAM_NOTICE, so listeners cannot tell the two causes apart.
    NResponder::dispatch(ApplicationCMD::TVT_LEAVE_TEAM);
}

void TvtwarHandler::GC_SEC_PANNEL(const gc::GC_SEC_PANNEL& message) {
    if (const auto choice = Doors::shown<ISelectSecPanel>(PanelType::PANEL_3V3_SELECT_SEC, Opening::answered()))
        choice->setPanelData(message.mainSecretaryId, message.minorSecretaryId);
}

void TvtwarHandler::GC_TVT_PRIZE(const gc::GC_TVT_PRIZE& message) {
    // Set before the dispatch, which carries no value: a listener has to read the flag from the
    // model.
    Battle3v3Model::edit(ModelWriter()).canGetPresent = message.hasReward;
    NResponder::dispatch(ApplicationCMD::BATTLE_3V3_PRESENT_BUTTON);
}

void TvtwarHandler::GC_LEAVE_TEAM_NOTICE(const gc::GC_LEAVE_TEAM_NOTICE&) {
    NResponder::dispatch(ApplicationCMD::TVT_LEAVE_TEAM);
}
