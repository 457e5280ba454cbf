#pragma once

#include <vector>

struct TvtSecInfoData;

/// `PANEL_3V3_BU_ZHEN`
class IBuZhenPanel {
public:
    virtual ~IBuZhenPanel() = default;
    /// The first-strike value, and entry i for slot i; an entry beyond the ninth is left out, and a slot without one
    /// keeps what it showed.
    virtual void setPanelData(int firstStrike, const std::vector<TvtSecInfoData>& cells) = 0;
};
