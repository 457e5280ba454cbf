/*
 * Lets a caller fill the upgrade prompt without knowing its concrete class.
 */
#pragma once

/// `PANEL_ZHENXING_UPGRADE`
class IZhenxingUpgrade {
public:
    virtual ~IZhenxingUpgrade() = default;
    virtual void setData(int formationId, int nextLevel, int members, int companyLevel, int practice) = 0;
};
