/*
 * Lets callers pass an expansion offer on without knowing which layout shows it.
 */
#pragma once

namespace gc {
struct GC_BRANCH_EXPANSION_PNAL;
}  // namespace gc

/// `PANEL_SUBCOMPANY_DIMENSION`
class IDimensionPanel {
public:
    virtual ~IDimensionPanel() = default;
    virtual void setData(const gc::GC_BRANCH_EXPANSION_PNAL& offer) = 0;
};
