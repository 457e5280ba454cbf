#pragma once

namespace gc {
struct GC_SHOW_SILVERORE_DLG;
}  // namespace gc

/// `PANEL_TRADE_INFO`: the window of a trade centre, for the disputes' face.
class ITradePointPanel {
public:
    virtual ~ITradePointPanel() = default;
    virtual void setData(const gc::GC_SHOW_SILVERORE_DLG& centre) = 0;
};
