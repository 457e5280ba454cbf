#pragma once

struct BattleResult;

/// `PANEL_3V3_RESULT`
class IBattle3v3ResultPanel {
public:
    virtual ~IBattle3v3ResultPanel() = default;
    /// The result of the fight, and the face that the report named to go back to.
    virtual void setData(const BattleResult& result, int backFaceType) = 0;
};
