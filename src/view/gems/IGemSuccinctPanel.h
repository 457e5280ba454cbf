#pragma once

#include "shell/Long.h"

/// `PANEL_SUCCINCT_GEM`
class IGemSuccinctPanel {
public:
    virtual ~IGemSuccinctPanel() = default;
    /// Asks for that gem; the previous one stays until it comes.
    virtual void setData(Long secretaryId, int position) = 0;
};
