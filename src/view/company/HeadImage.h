#pragma once

#include "platform/display/Sprite.h"
#include "shell/Long.h"
#include "shell/touch/TouchContracts.h"

class GameImage;
class TextField;
struct EmployeeModel;

/// A seat in a branch. A tap recalls its employee, or leads to the idle ones when it is vacant.
class HeadImage final : public Sprite, public IComponentTouch, public ITips {
public:
    HeadImage();

    /// Null makes it vacant.
    void setData(Long branchId, const EmployeeModel* employee);
    bool isEmpty() const { return !employeeId_; }

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event& event) override;
    void showTips(Event& event) override;

private:
    void build() override;

    Ref<GameImage> head_;
    Ref<TextField> name_;
    Long branchId_;
    std::optional<Long> employeeId_;
};
