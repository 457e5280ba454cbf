#pragma once

#include "model/CoolDownModel.h"

/// What the HUD's revenue row keeps in the cool-down model: it holds the revenue slot's wait while the day's
/// collections are used up.
class CoolDownModel::HudSteps {
public:
    void hold(const CoolDownSlot* slot, bool held) { instance()->hold(slot, held); }

private:
    friend class CDItemBase;
    HudSteps() = default;
};
