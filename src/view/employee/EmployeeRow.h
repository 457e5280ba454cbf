#pragma once

#include "components/DeviceLook.h"
#include "components/RadioItemGroup.h"
#include "platform/Timer.h"
#include "platform/display/Sprite.h"
#include "shell/Long.h"
#include "shell/touch/TouchContracts.h"
#include "utils/TextStyle.h"

class EmployeeHead;
class TextField;
struct EmployeeModel;

/// An employee in a list: head, name, degree, workplace, and whether an upgrade is due or no longer possible.
class EmployeeRow : public Sprite, public IComponentTouch {
public:
    using Tap = Callback<void(Long)>;

    void setData(const Ref<const EmployeeModel>& employee);
    Long employeeId() const;
    void updateEmployeeStatus();

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override { setFilters({}); }
    void tapItem(Event& event) override;

    struct Look {
        const char *ground, *plate;  // no plate: the name stands on the row's ground
        Point head;
        double headScale;
        TextStyle::TextSize textSize;
        Rect name, degree, serving;
        double nameInset = 0;   // of the name within its plate, clear of the plate's faded ends
        int degreeCaption = 0;  // a text id; none for a row that shows only the degree
        const char *canUpgrade = nullptr, *fullLevel = nullptr;  // null for a row without badges
        Point badge;
        bool edgedName = true;  // the name gets a thin dark edge
        Align nameAlign = Align::Center;
    };

protected:
    EmployeeRow(Look&&, Tap onTap) = delete;
    EmployeeRow(const Look& look, Tap onTap);
    void build() override;

    void brighten();

private:
    Tap onTap_;
    std::string degreeCaption_;
    Ref<const EmployeeModel> employee_;
    Ref<EmployeeHead> head_;
    Ref<TextField> name_, degree_, serving_;
    Ref<Node> canUpgrade_, fullLevel_;
    const Look& look_;
};

/// The phone's row. It lights up only under a finger that rests, so that scrolling does not flicker.
class EmployeeInfoBarRender final : public EmployeeRow {
public:
    explicit EmployeeInfoBarRender(Tap onTap);

    void touchOnItem(Event& event) override;
    void touchOutItem(Event& event) override;

private:
    void build() override;

    Timer press_;
};

/// The tablet's row, which stays marked while its employee is on show.
class WebEmployeeInfoBar final : public EmployeeRow, public IRadioItem {
public:
    explicit WebEmployeeInfoBar(Tap onTap);

    bool selected() const { return frame_->parent() == this; }
    void setSelected(bool selected) override;
    void tapItem(Event& event) override;

private:
    void build() override;
    Ref<Shape> frame_;
};

/// A row of the tablet's list of idle employees.
class IdleEmployeeRow final : public EmployeeRow {
public:
    explicit IdleEmployeeRow(Tap onTap);

    void touchOnItem(Event&) override { brighten(); }
};
