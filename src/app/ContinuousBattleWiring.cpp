/*
 * Joins one window, its message family and a clean-up step into a feature; the clean-up clears
 * CleanMissionModel whichever flag it is given, so sweep state does not survive a forgotten role,
 * even when the same one returns.
 */
#include "app/Feature.h"
#include "handler/CleanmissionHandler.h"
#include "model/CleanMissionModel.h"
#include "model/ModelWriter.h"
#include "view/continuousbattle/ContinuousBattlePanel.h"

// Repeated battles and sweeps: their window and their messages.

namespace {

const Feature continuousbattle{
    "continuousbattle",
    {
        .screens =
            [](const ScreenRows& add) {
                add.panel<ContinuousBattlePanel, WebContinuousBattlePanel>(PanelType::PANEL_CONTINUOUS_BATTLE);
            },
        .messages = [](const MessageRows& add) { add.family<CleanmissionGCMessage, CleanmissionHandler>(); },
        .forgetRole = [](bool) { CleanMissionModel::edit(ModelWriter())->clear(); },
    }};

}  // namespace
