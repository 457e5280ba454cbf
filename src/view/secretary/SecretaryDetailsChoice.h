#pragma once

#include "model/SecretaryModelLocator.h"
#include "shell/Long.h"

/// What the secretary's details keep in the secretaries' model of the player's pick: the secretary shown first.
class SecretaryModelLocator::DetailsChoice {
public:
    void swapWithFirst(Long id) { instance()->swapWithFirst(id); }

private:
    friend class SecretaryInfoFace;
    DetailsChoice() = default;
};
