/*
 * Passes the server's message to the skill swap panel without exposing the panel's class.
 */
#pragma once

namespace gc {
struct GC_CAR_SKILL_ITEM_PANAL;
}  // namespace gc

/// `PANEL_RIDE_SKILL_SWAP`
class IRideSkillSwapPanel {
public:
    virtual ~IRideSkillSwapPanel() = default;
    virtual void setData(const gc::GC_CAR_SKILL_ITEM_PANAL& message) = 0;
};
