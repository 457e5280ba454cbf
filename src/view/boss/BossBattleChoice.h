#pragma once

#include "model/ActivityModelLocator.h"

/// What the boss battle's window keeps in the activities' model of the player's choice on its box: the boss is
/// attacked again without replays.
class ActivityModelLocator::BossBattleChoice {
public:
    void chooseAutoBossBattle(bool on) { instance()->chooseAutoBossBattle(on); }

private:
    friend class BossBattlePanelBase;
    BossBattleChoice() = default;
};
