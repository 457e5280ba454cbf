/*
 * Declares the interface through which the gold star shop's message reaches its window.
 */
#pragma once

namespace gc {
struct GC_SKYSCRAPER_BUY_GOLD_STAR_PANNEL;
}  // namespace gc

/// `PANEL_MEDAL_EXCHANGE`
class IMedalExchangePanel {
public:
    virtual ~IMedalExchangePanel() = default;
    virtual void setData(const gc::GC_SKYSCRAPER_BUY_GOLD_STAR_PANNEL& message) = 0;
};
