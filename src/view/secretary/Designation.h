#pragma once

#include "components/TipsHost.h"
#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

/// Holds a secretary's certificate, and explains it when pressed.
class Designation final : public Sprite, public ITips {
public:
    void showTips(Event& event) override { TipsHost::show({tip, event.stagePoint, tipWidth}); }

    std::string tip;
    int tipWidth = 0;
};
