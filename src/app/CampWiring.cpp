/*
 * Joins the camp war to the game: one screen for each tree, its messages, and what happens when
 * one of its battles is over. The battle returns reopen the war's panel, go on with the next
 * battle if the automatic mode is on, and then report the end to the server. The model is emptied
 * when the war ends and when the role is forgotten.
 */
#include "app/Feature.h"
#include "handler/CampwarHandler.h"
#include "model/ActivityModelLocator.h"
#include "model/CampWarModel.h"
#include "model/ModelWriter.h"
#include "net/message/c2s/CampwarCGMessage.h"
#include "shell/NResponder.h"
#include "shell/constants/BattleType.h"
#include "shell/events/ActivityEvents.h"
#include "view/camp/CampBattleFace.h"
#include "view/camp/WebCampBattlePanel.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/contracts/ICampBattle.h"

// The camp war's screens, its messages and where its battles return.

namespace {

/// The war's end empties what it showed; the face and the window follow the end themselves.
void followTheWar() {
    // ACTIVITY_CHANGED tells of every activity, so both the id and the state are tested. The start
    // of the camp war, or the end of another activity, leaves the model as it is.
    NResponder::add(ApplicationCMD::ACTIVITY_CHANGED, forever, [](int activityId, int state) {
        if (activityId == ActivityId::CAMP_WAR && state == ActivityState::ENDED)
            CampWarModel::edit(ModelWriter())->clearAllInfo();
    });
}

bool autoBattle() { return ActivityModelLocator::getInstance()->isAutoBattle(); }

/// The camp war goes on: the phone joins again itself, the tablet's window starts the next battle.
constexpr BattleReturns::Row returns[] = {
    {.battleType = BattleType::CAMPBATTLE,
     .phone =
         [] {
             // The phone sends its requests in this order: open, join if automatic, report the
             // end. The end is sent in either mode.
             CampwarCGMessage::CG_OPEN_CAMPWAR_PANEL();
             if (autoBattle()) CampwarCGMessage::CG_CAMPWAR_JOIN();
             CampwarCGMessage::CG_CAMPWAR_REPORT_END();
         },
     .tablet =
         [] {
             // The tablet's war is a window and not a face, so the company map has to come back
             // first to lie beneath it.
             BattleReturns::back(FaceType::FACE_SubCompanyMap);
             CampwarCGMessage::CG_OPEN_CAMPWAR_PANEL();
             if (autoBattle()) {
                 // The window may not be there yet, as the line above only sends a request. Then
                 // no battle is started from here, but the end of the report is still sent.
                 if (const auto camp =
                         PanelManager::getInstance()->getPanelByType<ICampBattle>(PanelType::PANEL_CAMP_BATTLE))
                     camp->startCampBattle();
             }
             CampwarCGMessage::CG_CAMPWAR_REPORT_END();
         }},
};

// The flag of forgetRole is ignored, so a return of the same role clears the war's data too.
const Feature camp{"camp",
                   {
                       .screens =
                           [](const ScreenRows& add) {
                               // A pair and not a face or a panel: the phone shows the war as a
                               // face, the tablet as a panel, and each goes by a key of its own
                               // kind.
                               add.pair<CampBattleFace, WebCampBattlePanel>(FaceType::FACE_CAMP_BATTLE,
                                                                            PanelType::PANEL_CAMP_BATTLE);
                           },
                       .messages = [](const MessageRows& add) { add.family<CampwarGCMessage, CampwarHandler>(); },
                       .battleReturns = returns,
                       .prepare = &followTheWar,
                       .forgetRole = [](bool) { CampWarModel::edit(ModelWriter())->clear(); },
                   }};

}  // namespace
