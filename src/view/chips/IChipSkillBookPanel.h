#pragma once

#include <vector>

struct ChipCompsitBooks;

/// `PANEL_CHIP_SKILL_BOOK`
class IChipSkillBookPanel {
public:
    virtual ~IChipSkillBookPanel() = default;
    /// Rebuilds the list from the groups, in the order received, with at most `mostRecipes` recipes in all.
    virtual void setData(const std::vector<ChipCompsitBooks>& groups) = 0;
};
