#pragma once

#include "platform/text/InputField.h"
#include "shell/Long.h"

struct EmployeeModel;

/// An employee's name. It takes typing from `edit` until it loses the focus, and then asks for the new name.
class EmployeeNameField final : public InputField {
public:
    EmployeeNameField(Size box, int textSize);

    void show(const EmployeeModel& employee);
    void edit();

private:
    void build() override;
    void setEditing(bool editing);
    void showKeptName();
    void cutToWidth();
    void commit();
    /// Tells the player when it has not.
    bool hasFittingLength();

    Long employeeId_;
    std::string keptName_;
    int quality_ = 0;
};
