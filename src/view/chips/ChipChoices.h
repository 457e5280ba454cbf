#pragma once

#include "model/ChipModelLocator.h"

/// What the chips' inlay tab keeps in the chips' model of the player's choice: whose chips it shows.
class ChipModelLocator::Choices {
public:
    void chooseOwner(Owner owner) { instance()->chooseOwner(owner); }

private:
    friend class ChipXiangQianBase;
    Choices() = default;
};
