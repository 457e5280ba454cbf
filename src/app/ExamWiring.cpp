/*
 * Registers the feature "exam" as the program loads: one panel with a class for each tree, and the
 * return from KAO_ZHENG battles, which goes back to FACE_SubCompanyMap before it asks for a
 * secretary screen.
 */
#include "app/Feature.h"
#include "shell/constants/BattleType.h"
#include "shell/events/SecretaryEvents.h"
#include "view/contracts/StaffScreens.h"
#include "view/exam/SecretaryKaoZhengPanel.h"

namespace {

/// The phone goes on to the secretary's sheet, the tablet to the list of secretaries.
constexpr BattleReturns::Row returns[] = {
    {.battleType = BattleType::KAO_ZHENG,
     .phone =
         [] {
             BattleReturns::back(FaceType::FACE_SubCompanyMap);
             NResponder::dispatch(ApplicationCMD::SHOW_SECRETARY_INFO_FACE);
         },
     .tablet =
         [] {
             BattleReturns::back(FaceType::FACE_SubCompanyMap);
             SecretaryDoor::open(SecretaryDoor::Way::List);
         }},
};

// Its rows only view `returns`, which therefore has to be a namespace constant and not a local.
const Feature exam{
    "exam",
    {
        .screens =
            [](const ScreenRows& add) {
                add.panel<SecretaryKaoZhengPanel, WebSecretaryKaoZhengPanel>(PanelType::PANEL_SECRETARY_KAOZHEGN);
            },
        .battleReturns = returns,
    }};

}  // namespace
