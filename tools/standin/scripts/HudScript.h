#pragma once

#include <set>

#include "standin/Script.h"

/// The opened functions, the tooltips of the HUD, the operator's pages, and a greeting in the ticker and in the tray.
class HudScript final : public Script {
public:
    using Script::Script;

    /// Opens a function that the role does not have yet, as the server does when the player reaches it: at the end
    /// of the upper bar. False when the role has it already.
    bool open(int functionId);

private:
    void build() override;
    void pushFunctions();
    void pushTips();
    void pushPages();
    void greet();

    std::set<int> opened_;  // the functions of the role
    int lastNumber_ = 0;    // the highest button number given out
};
