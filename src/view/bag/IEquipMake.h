#pragma once

#include <vector>

struct SynthesisInfo;

/// `PANEL_EQUIP_MAKE`
class IEquipMake {
public:
    enum class Craft { Forge, Synthesis };  // differ only in the title

    virtual ~IEquipMake() = default;
    /// The product first, then its materials.
    virtual void setData(std::vector<SynthesisInfo> recipe, Craft craft) = 0;
};
