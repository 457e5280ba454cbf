#pragma once

#include "components/DeviceLook.h"
#include "components/RadioItemGroup.h"
#include "net/message/s2c/EmployeeGCMessage.h"
#include "platform/display/Sprite.h"
#include "utils/TextStyle.h"

class ButtonWithTips;
class EmployeeHead;
class EmployeeNameField;
class StarLevel;
class TextField;

/// One employee, with the means to rename, upgrade and fire them.
class EmployeeDetail : public Sprite {
public:
    using Terms = gc::GC_EMPLOYEE_CHECK_UPDATE_STAR_NATURE;

    void setData(const Ref<const EmployeeModel>& employee);
    /// The terms of any employee but the one on show are dropped.
    void upNatureCondition(const Terms& terms);
    bool shows(Long employeeId) const { return employee_ && employee_->eid == employeeId; }

    struct Look {
        TextStyle::TextSize textSize;
        double lineHeight;
        Point head, rename;
        Rect name, figures, heading, box;
        double figureCaptionWidth, termCaptionWidth;
        Point commonKind, superKind, upgrade, fire;
        const char *upgradeSkin, *fireSkin;
        Color fireInk;
        TextStyle::TextSize kindSize = 0;     // of the upgrade kinds' labels; 0 is the check box's own
        TextStyle::TextSize headingSize = 0;  // of the terms' heading; 0 is two above the text's
        TextStyle::TextSize nameSize = 0;     // of the name on its plate; 0 is two above the text's
        bool degreeTips = true;               // a press on the degree's caption explains the degrees
    };

protected:
    explicit EmployeeDetail(Look&&) = delete;
    explicit EmployeeDetail(const Look& look);
    void build() override;

    virtual void upgradeRequested() {}

    std::string tipAtTop_;  // of the upgrade button, once the quality can rise no further

private:
    void addHeader(const Look& look);
    void addFigures(const Look& look);
    void addUpgradeBox(const Look& look);
    void addControls(const Look& look);
    void showTerms();
    void upgrade();
    void fire();

    Ref<const EmployeeModel> employee_;
    std::optional<Terms> terms_;
    RadioItemGroup kinds_;

    Ref<EmployeeHead> head_;
    Ref<EmployeeNameField> name_;
    Ref<TextField> degree_, quality_, revenue_;
    Ref<StarLevel> stars_, nextStars_;
    Ref<Sprite> conditions_;
    Ref<TextField> nextQuality_, nextRevenue_, cost_, atTop_;
    Ref<ButtonWithTips> upgradeButton_;
    const Look& look_;
};

class EmployeeSingleInfo final : public EmployeeDetail {
public:
    explicit EmployeeSingleInfo(Callback<> goBack);

private:
    void build() override;

    Callback<> goBack_;
};

class WebEmployeeInfo final : public EmployeeDetail {
public:
    WebEmployeeInfo();

private:
    void upgradeRequested() override;
};
