#pragma once

#include "model/SecretaryModelLocator.h"
#include "shell/Long.h"

/// What the learning screen keeps in the secretaries' model of the player's step: the proposal that it drops.
class SecretaryModelLocator::TrainingChoice {
public:
    void delSecretaryProportion(Long id) { instance()->delSecretaryProportion(id); }

private:
    friend class CultivationSheet;
    TrainingChoice() = default;
};
