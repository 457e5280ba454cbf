#pragma once

#include <array>

#include "components/DeviceLook.h"
#include "platform/display/Sprite.h"
#include "utils/TextStyle.h"

class Button;
class MoneyItem;
class TextField;
namespace gc {
struct GC_COMPANY_CAN_UPGRADE;
}

/// The Upgrade tab of the company window: what the next level allows, and its two conditions.
class CompanyUpgradeInfoBase : public Sprite {
public:
    void setData(const gc::GC_COMPANY_CAN_UPGRADE& terms);

    struct Look {
        const char *line, *buttonSkin;
        TextStyle::TextSize textSize, titleSize;
        Rect firstRow;  // the rows follow one another at its height
        double buttonY;
        int mapTextSize = 0;  // of the map's condition; none: the text size
    };

protected:
    explicit CompanyUpgradeInfoBase(Look&&) = delete;
    explicit CompanyUpgradeInfoBase(const Look& look);
    void build() override;

private:
    Ref<Sprite> terms_;  // hidden until they arrive, and at the top level
    std::array<Ref<TextField>, 3> allowances_;
    Ref<MoneyItem> requiredIncome_;
    Ref<TextField> mapCondition_, congratulation_;
    Ref<Button> upgrade_;
    const Look& look_;
};

class CompanyUpgradeInfo final : public CompanyUpgradeInfoBase {
public:
    CompanyUpgradeInfo();
};

class WebCompanyUpgradeInfo final : public CompanyUpgradeInfoBase {
public:
    WebCompanyUpgradeInfo();
};
