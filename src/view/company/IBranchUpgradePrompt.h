/*
 * Lets callers give the upgrade prompt its branch and terms without including a concrete window.
 */
#pragma once

#include "shell/Long.h"

namespace gc {
struct GC_BRANCH_CAN_UPGRADE;
}

/// `PANEL_SUBCOMPANY_UPGRADE`
class IBranchUpgradePrompt {
public:
    virtual ~IBranchUpgradePrompt() = default;
    virtual void setCurrentBranchCompanyId(Long id) = 0;
    virtual void setData(const gc::GC_BRANCH_CAN_UPGRADE& terms) = 0;
};
