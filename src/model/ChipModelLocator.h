#pragma once

#include <optional>

#include "model/IModel.h"
#include "shell/Long.h"

/// What the chip screen keeps of the player's choices. It outlives a new login: the inlay tab opens again on the
/// owner chosen last.
class ChipModelLocator final : public Model<ChipModelLocator> {
public:
    /// The owner chosen last in the inlay tab's menu.
    struct Owner {
        std::optional<Long> secretaryId;  // none, with `itemBag` false, before the first choice
        bool itemBag = false;             // "Unequipped": the equipment that nobody wears
    };

    /// The player's choice in the inlay tab's menu.
    void chooseOwner(Owner owner) { selectedSecId_ = owner; }
    const Owner& selectedSecId() const { return selectedSecId_; }

    /// What the inlay tab keeps here of the player's choice, defined beside it (`view/chips/ChipChoices.h`).
    class Choices;

private:
    Owner selectedSecId_;  // the player's, through `Choices`
};
