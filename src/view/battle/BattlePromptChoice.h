#pragma once

#include "model/GuideModelLocator.h"

/// What the battle advice keeps in the guide's model as the player reads it.
class GuideModelLocator::BattlePromptChoice {
public:
    void chooseBattlePromptRead() { instance()->chooseBattlePromptRead(); }

private:
    friend class WebBattlePromptPanel;
    BattlePromptChoice() = default;
};
