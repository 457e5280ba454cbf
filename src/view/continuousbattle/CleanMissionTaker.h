#pragma once

#include "model/CleanMissionModel.h"

/// What the continuous battle's log takes as it writes a round: the round's blessing.
class CleanMissionModel::Taker {
public:
    int takeBlessing(int round) { return instance()->takeBlessing(round); }

private:
    friend class ContinuousBattlePanelBase;
    Taker() = default;
};
