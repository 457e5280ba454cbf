/*
 * Lets callers hand the ranking to its window without knowing which class shows it.
 */
#pragma once

#include <vector>

struct CeoWarPriceRankInfoData;

/// `PANEL_CEO_BATTLE_ASSETS_RANK`
class ICEOBattleAssetsRankPanel {
public:
    virtual ~ICEOBattleAssetsRankPanel() = default;
    virtual void setData(const std::vector<CeoWarPriceRankInfoData>& ranking) = 0;
};
