#pragma once

#include "platform/Callback.h"

/// `PANEL_ENCHANCE_FOR_SURE`
class IEnchanceForSure {
public:
    virtual ~IEnchanceForSure() = default;
    /// Called once for each opening, after the prompt has closed.
    virtual void setCallBackFunc(Callback<void(bool)> answer) = 0;
};
