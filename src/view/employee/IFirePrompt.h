/*
 * Lets callers hand an employee to the firing prompt through an interface alone.
 */
#pragma once

struct EmployeeModel;

/// `PANEL_EMPLOYEE_FIRE`
class IFirePrompt {
public:
    virtual ~IFirePrompt() = default;
    virtual void setData(const EmployeeModel& employee) = 0;
};
