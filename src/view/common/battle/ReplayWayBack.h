#pragma once

#include "view/contracts/IBattleResultPanel.h"

/// A replay that the server sends as the answer to a screen's request returns to that screen. The screen hands the
/// result window its way back as the request goes, a callback that ends with the screen, so that the close shows the
/// asker again, and leads as the battle's type does once the asker has gone:
///
///     ReplayWayBack::expect({.battleType = BattleType::CEO_BATTLE_TAO_TAI, .reopen = {this, &Screen::reopen}});
///     CeowarCGMessage::CG_CEOWAR_READ_REPORT(reportId, 0);
namespace ReplayWayBack {

/// Before a request that the server answers with a battle. It holds until the next one, for the role that asked.
void expect(IBattleResultPanel::WayBack back);

}  // namespace ReplayWayBack
